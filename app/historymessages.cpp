#include "app/historymessages.h"

#include "texts/historytexts.h"

#include <QFile>

namespace historymessages {

QString fileText(const std::filesystem::path &file)
{
    return QString::fromUtf8(file.c_str());
}

std::filesystem::path filePath(const QString &name)
{
    return {QFile::encodeName(name).toStdString()};
}

QString unreadableShort(loto6::ReadStatus status, const std::filesystem::path &file)
{
    return QString::fromStdString(loto6::historyUnreadableText(status, file)) +
           QStringLiteral("。");
}

QString unreadable(loto6::ReadStatus status, const std::filesystem::path &file)
{
    return unreadableShort(status, file) + QLatin1Char('\n') + fileText(file);
}

QString unreadableLine(loto6::ReadStatus status, const std::filesystem::path &file)
{
    return QStringLiteral("%1: %2").arg(
        QString::fromStdString(loto6::historyUnreadableText(status, file)), fileText(file));
}

QString unreadableGoingOn(loto6::ReadStatus status, const std::filesystem::path &file)
{
    return unreadable(status, file) + QStringLiteral("\n抽選結果のない状態で続けます。");
}

QString missingCreateQuestion()
{
    return QStringLiteral("履歴ファイルが見つかりません。新しい履歴ファイルを作って保存しますか？");
}

QString busy(const QString &retry)
{
    return QString::fromStdString(loto6::busyText()) + QLatin1Char('\n') + retry;
}

QString busyRetryLater()
{
    return busy(QStringLiteral("しばらくしてから、もう一度やり直して下さい。"));
}

QString changedBeforeSave(int newestDraw)
{
    return QString::fromStdString(loto6::changedElsewhereText(newestDraw)) +
           QStringLiteral("\n入力した抽選結果は、まだ保存していません。このまま"
                          "保存するときは、もう一度「データー入力」を押して下さい。");
}

QString changedBeforeUndo(int newestDraw)
{
    return QString::fromStdString(loto6::changedElsewhereText(newestDraw)) +
           QStringLiteral("\n何も取り消していません。確かめてから、もう一度やり直して下さい。");
}

QString saveFailed(const std::filesystem::path &file, const std::string &cause,
                   const QString &retry)
{
    return QStringLiteral("抽選結果を保存できませんでした。\n%1\n%2\n%3")
        .arg(fileText(file), QString::fromStdString(cause), retry);
}

QString undoFailed(const std::filesystem::path &file, const std::string &cause)
{
    return QStringLiteral("抽選結果を取り消せませんでした。\n%1\n%2")
        .arg(fileText(file), QString::fromStdString(cause));
}

} // namespace historymessages
