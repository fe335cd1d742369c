#include "ui/historymessages.h"

namespace historymessages {

QString unreadable(const QString &file)
{
    return QStringLiteral("履歴ファイルを読み込めませんでした。\n%1").arg(file);
}

QString unreadableLine(const QString &file)
{
    return QStringLiteral("履歴ファイルを読み込めませんでした: %1").arg(file);
}

QString unreadableShort()
{
    return QStringLiteral("履歴ファイルを読み込めませんでした。");
}

QString unreadableGoingOn(const QString &file)
{
    return unreadable(file) + QStringLiteral("\n抽選結果のない状態で続けます。");
}

QString missingCreateQuestion()
{
    return QStringLiteral("履歴ファイルが見つかりません。新しい履歴ファイルを作って保存しますか？");
}

// The caller supplies the advice, as the next step depends on what was being done.
QString busy(const QString &retry)
{
    return QStringLiteral("履歴ファイルは、別に起動しているこのプログラムが使っています。\n") +
           retry;
}

QString busyRetryLater()
{
    return busy(QStringLiteral("しばらくしてから、もう一度やり直して下さい。"));
}

QString saveFailed(const QString &file, const QString &retry)
{
    return QStringLiteral("抽選結果を保存できませんでした。\n%1\n%2").arg(file, retry);
}

QString undoFailed(const QString &file)
{
    return QStringLiteral("抽選結果を取り消せませんでした。\n%1\n保存先を確かめて下さい。")
        .arg(file);
}

QString changedBeforeUndo()
{
    return QStringLiteral("履歴ファイルが変わったため、取り消しませんでした。\n"
                          "もう一度やり直して下さい。");
}

} // namespace historymessages
