#include "ui/sessionoutcome.h"

#include "analysis/keptticketsfile.h"
#include "app/historymessages.h"
#include "history/recordundo.h"
#include "history/resultimport.h"
#include "texts/historytexts.h"
#include "texts/importtexts.h"
#include "texts/tickettexts.h"
#include "ui/historysession.h"

namespace {

using Result = SessionOutcome::Result;

// After a save or an import: what the tickets kept for the new draws won.
QString withKeptResults(const QString &text, const HistorySession &session, int fromDraw,
                        int toDraw)
{
    const QString kept = session.keptResultsText(fromDraw, toDraw);
    return kept.isEmpty() ? text : text + QStringLiteral("\n\n") + kept;
}

std::string failureText(loto6::WriteCause cause, int error, bool atLock,
                        const HistorySession &session)
{
    return loto6::writeFailureText(cause, error, atLock, session.historyFile());
}

} // namespace

SessionOutcome SessionOutcome::ofSave(const loto6::WriteOutcome &written,
                                      const HistorySession &session)
{
    switch (written.result) {
    case loto6::WriteResult::Ok: {
        // The draw just appended is the history's last line.
        const int saved = session.drawCount();
        const QString kept = session.keptResultsText(saved, saved);
        if (kept.isEmpty()) {
            return {Result::Done, {}, Prompter::Icon::None};
        }
        return {Result::Done,
                QStringLiteral("第%1回の抽選結果を保存しました。\n%2").arg(saved).arg(kept),
                Prompter::Icon::None};
    }
    case loto6::WriteResult::Busy:
        return {Result::Busy, historymessages::busy(QStringLiteral(
                                  "しばらくしてから、もう一度「データー入力」を押して下さい。"))};
    case loto6::WriteResult::Changed:
        return {Result::Changed, historymessages::changedBeforeSave(session.drawCount())};
    case loto6::WriteResult::Failed:
        break;
    }
    return {Result::Failed,
            historymessages::saveFailed(
                session.historyFile(),
                failureText(written.cause, written.error, written.atLock, session),
                QStringLiteral("直してから、もう一度「データー入力」を押して下さい。"))};
}

SessionOutcome SessionOutcome::ofImport(const loto6::ImportResult &imported,
                                        const HistorySession &session)
{
    const QString text = QString::fromStdString(loto6::importText(imported));
    switch (imported.status) {
    case loto6::ImportStatus::Imported:
        return {Result::Done, withKeptResults(text, session, imported.firstNew, imported.lastNew),
                Prompter::Icon::Information};
    case loto6::ImportStatus::NothingNew:
        return {Result::NothingNew, text, Prompter::Icon::Information};
    case loto6::ImportStatus::Changed:
        return {Result::Changed, text};
    case loto6::ImportStatus::Refused:
        return {Result::Refused, text};
    case loto6::ImportStatus::Busy:
        return {Result::Busy, text};
    case loto6::ImportStatus::WriteFailed:
        break;
    }
    return {Result::Failed, text};
}

SessionOutcome SessionOutcome::ofUndo(const loto6::UndoOutcome &undone,
                                      const HistorySession &session)
{
    switch (undone.result) {
    case loto6::UndoResult::Ok:
        return {Result::Done, {}};
    case loto6::UndoResult::Changed:
        return {Result::Changed, historymessages::changedBeforeUndo(session.drawCount())};
    case loto6::UndoResult::Busy:
        return {Result::Busy, historymessages::busyRetryLater()};
    case loto6::UndoResult::Failed:
    case loto6::UndoResult::NothingToUndo:
        break;
    }
    return {Result::Failed, historymessages::undoFailed(
                                session.historyFile(),
                                failureText(undone.cause, undone.error, undone.atLock, session))};
}

SessionOutcome SessionOutcome::ofKeep(const loto6::KeepOutcome &kept, const HistorySession &session)
{
    const QString file = historymessages::fileText(session.keptTicketsFile());
    const QString problem = QString::fromStdString(loto6::keepProblemText(kept));
    switch (kept.status) {
    case loto6::KeepResult::Kept:
        return {Result::Done, {}};
    case loto6::KeepResult::Unreadable:
        return {Result::Unreadable, QStringLiteral("保存した買い目のファイルを読めないため、保存"
                                                   "しませんでした。\n%1\n%2")
                                        .arg(file, problem)};
    case loto6::KeepResult::Busy:
        return {Result::Busy, historymessages::busy(QStringLiteral(
                                  "しばらくしてから、もう一度「保存」を押して下さい。"))};
    case loto6::KeepResult::Failed:
        break;
    }
    return {Result::Failed,
            QStringLiteral("買い目を保存できませんでした。\n%1\n%2").arg(file, problem)};
}
