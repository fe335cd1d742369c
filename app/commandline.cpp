#include "app/commandline.h"

#include <QCoreApplication>

namespace {

std::filesystem::path toPath(const QString &text)
{
    return std::filesystem::path(text.toStdU16String());
}

QString fromPath(const std::filesystem::path &path)
{
    return QString::fromStdU16String(path.u16string());
}

} // namespace

CommandLine::CommandLine()
    : m_help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
             QStringLiteral("この説明を表示して終わります。")),
      m_version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                QStringLiteral("版と履歴ファイルの場所を表示して終わります。")),
      m_history(QStringLiteral("history"), QStringLiteral("履歴ファイルとして FILE を使います。"),
                QStringLiteral("FILE"))
{
    m_parser.setApplicationDescription(
        QStringLiteral("スウヨミ　予想支援ソフト — ロト６の予想と抽選結果の記録"));
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_history);
}

bool CommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments)) {
        return false;
    }
    if (!m_parser.positionalArguments().isEmpty()) {
        return false;
    }
    return !(m_parser.isSet(m_history) && m_parser.value(m_history).isEmpty());
}

QString CommandLine::errorText() const
{
    if (!m_parser.errorText().isEmpty()) {
        return m_parser.errorText();
    }
    if (!m_parser.positionalArguments().isEmpty()) {
        return QStringLiteral("不明な引数です: %1").arg(m_parser.positionalArguments().first());
    }
    return QStringLiteral("--history には履歴ファイルを指定して下さい。");
}

bool CommandLine::wantsHelp() const
{
    return m_parser.isSet(m_help);
}

bool CommandLine::wantsVersion() const
{
    return m_parser.isSet(m_version);
}

bool CommandLine::isAction() const
{
    return false;
}

std::filesystem::path CommandLine::historyOverride() const
{
    return m_parser.isSet(m_history) ? toPath(m_parser.value(m_history)) : std::filesystem::path();
}

QString CommandLine::helpText() const
{
    return m_parser.helpText();
}

QString CommandLine::versionText(const std::filesystem::path &historyFile) const
{
    return QStringLiteral("%1 %2\n%3\n")
        .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
             fromPath(historyFile));
}

int CommandLine::runAction(const std::filesystem::path &historyFile, QTextStream &out,
                           QTextStream &err) const
{
    Q_UNUSED(historyFile);
    Q_UNUSED(out);
    Q_UNUSED(err);
    return static_cast<int>(Status::Ok);
}
