#include "app/optiontable.h"

#include <algorithm>

namespace loto6 {

namespace {

QString nameOf(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString dashed(std::string_view name)
{
    return QStringLiteral("--") + nameOf(name);
}

class Check
{
public:
    Check(const QCommandLineParser &parser, const QStringList &registered)
        : m_parser(parser), m_registered(registered)
    {
    }

    bool isSet(std::string_view name) const
    {
        return m_registered.contains(nameOf(name)) && m_parser.isSet(nameOf(name));
    }

    // The actions given, in the order of the command line.
    QStringList actionsGiven() const
    {
        QStringList given;
        for (const QString &name : m_parser.optionNames()) {
            const bool action = std::any_of(kOptionRules.begin(), kOptionRules.end(),
                                            [&name](const OptionRule &rule) {
                                                return rule.isAction && nameOf(rule.name) == name;
                                            });
            if (action && !given.contains(name)) {
                given << name;
            }
        }
        return given;
    }

    QString withoutItsAction(const OptionRule &rule) const
    {
        QStringList owners;
        for (const std::string_view action : rule.actions) {
            if (action.empty() || !m_registered.contains(nameOf(action))) {
                continue;
            }
            if (isSet(action)) {
                return {};
            }
            owners << dashed(action);
        }
        if (owners.isEmpty()) {
            return {};
        }
        return QStringLiteral("%1 は %2 と一緒に使って下さい。")
            .arg(dashed(rule.name), owners.join(QStringLiteral(" か ")));
    }

    QString repeated(const OptionRule &rule) const
    {
        if (rule.repeatable || m_parser.optionNames().count(nameOf(rule.name)) < 2) {
            return {};
        }
        return QStringLiteral("%1 は一度だけ指定して下さい。").arg(dashed(rule.name));
    }

    QString notDigits(const OptionRule &rule) const
    {
        if (rule.value != OptionValue::Digits) {
            return {};
        }
        const QString value = m_parser.value(nameOf(rule.name));
        if (isPlainDigits(value)) {
            return {};
        }
        return QStringLiteral("%1 には%2を半角の数字だけで指定して下さい: %3")
            .arg(dashed(rule.name), nameOf(rule.meaning), value);
    }

private:
    const QCommandLineParser &m_parser;
    const QStringList &m_registered;
};

} // namespace

bool isPlainDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

QString optionConflict(const QCommandLineParser &parser, const QStringList &registered)
{
    const Check check(parser, registered);
    if (const QStringList actions = check.actionsGiven(); actions.size() > 1) {
        return QStringLiteral("--%1 と --%2 は一緒に指定できません。").arg(actions[0], actions[1]);
    }
    for (const OptionRule &rule : kOptionRules) {
        if (!check.isSet(rule.name)) {
            continue;
        }
        for (const QString &problem :
             {check.repeated(rule), check.withoutItsAction(rule), check.notDigits(rule)}) {
            if (!problem.isEmpty()) {
                return problem;
            }
        }
    }
    return {};
}

} // namespace loto6
