#include "app/commandline.h"

#include "analysis/numberstats.h"
#include "history/draw.h"
#include "history/drawhistory.h"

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
                QStringLiteral("FILE")),
      m_stats(QStringLiteral("stats"),
              QStringLiteral("数字ごとの出現回数、前回からの回数、最長間隔とカイ二乗検定を"
                             "タブ区切りで表示します。")),
      m_span(QStringLiteral("span"),
             QStringLiteral("--stats で数える範囲: 最新の 50、100、601 回か all（全て、既定）。"),
             QStringLiteral("SPAN"), QStringLiteral("all"))
{
    m_parser.setApplicationDescription(
        QStringLiteral("スウヨミ　予想支援ソフト — ロト６の予想と抽選結果の記録"));
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_history);
    m_parser.addOption(m_stats);
    m_parser.addOption(m_span);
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
    // --span alone is an action too, so that it is refused rather than ignored.
    return m_parser.isSet(m_stats) || m_parser.isSet(m_span);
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
    if (m_parser.isSet(m_stats) || m_parser.isSet(m_span)) {
        return runStats(historyFile, out, err);
    }
    return static_cast<int>(Status::Ok);
}

int CommandLine::runStats(const std::filesystem::path &historyFile, QTextStream &out,
                          QTextStream &err) const
{
    if (!m_parser.isSet(m_stats)) {
        err << QStringLiteral("--span は --stats と一緒に使って下さい。\n");
        return static_cast<int>(Status::UsageError);
    }
    const std::optional<int> span = loto6::spanFromText(m_parser.value(m_span).toStdString());
    if (!span) {
        err << QStringLiteral("--span には 50、100、601、all のどれかを指定して下さい: %1\n")
                   .arg(m_parser.value(m_span));
        return static_cast<int>(Status::UsageError);
    }
    const loto6::HistoryLines history = loto6::readHistoryLines(historyFile);
    if (history.status != loto6::ReadStatus::Ok) {
        err << QStringLiteral("履歴ファイルを読み込めませんでした: %1\n")
                   .arg(fromPath(historyFile));
        return static_cast<int>(Status::Refused);
    }
    const loto6::NumberStatistics statistics =
        loto6::numberStatistics(loto6::drawsFromLines(history.lines), *span);
    out << QString::fromStdString(loto6::statisticsReport(statistics));
    return static_cast<int>(Status::Ok);
}
