#include "ui/windowset.h"

#include "ui/backtestwindow.h"
#include "ui/entrywindow.h"
#include "ui/statswindow.h"

namespace {

template<typename W, typename... Args> W &once(std::unique_ptr<W> &window, Args &&...args)
{
    if (!window) {
        window = std::make_unique<W>(std::forward<Args>(args)...);
    }
    return *window;
}

} // namespace

WindowSet::WindowSet(HistorySession &session, Prompter &prompter,
                     CheckWindow::ProposalSource proposals, QObject *parent)
    : QObject(parent), m_session(session), m_prompter(prompter), m_proposals(std::move(proposals))
{
}

WindowSet::~WindowSet() = default;

EntryWindow &WindowSet::entryWindow()
{
    return once(m_entry, m_session, m_prompter);
}

CheckWindow &WindowSet::checkWindow()
{
    return once(m_check, m_session, m_proposals);
}

StatsWindow &WindowSet::statsWindow()
{
    return once(m_stats, m_session);
}

BacktestWindow &WindowSet::backtestWindow()
{
    return once(m_backtest, m_session);
}

void WindowSet::bringUp(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
