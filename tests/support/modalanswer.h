// Answers the toolkit's own modal windows (message boxes, file dialogs) in the
// window tests, as a user would once the window is up. The answer is given
// only while the window's own event loop runs (an answer given while it is
// still being shown would hide it before its loop starts, and that loop would
// then wait for ever). A window that does not come, or does not close once
// answered, is closed after a deadline, and failure() names it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class ModalAnswer
{
public:
    static constexpr int kDeadlineMs = 10000;

    // what names the window in the failure message ("the file dialog").
    ModalAnswer(QString what, std::function<void(QWidget *)> answer)
        : m_what(std::move(what)), m_answer(std::move(answer)),
          m_baseLoopLevel(QThread::currentThread()->loopLevel())
    {
        m_clock.start();
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { poll(); });
        m_poll.start(20);
    }
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;

    // True once the window came, was answered and has closed on that answer.
    bool answered() const
    {
        return m_acted && m_failure.isEmpty() && (!m_window || !m_window->isVisible());
    }

    // Waits (up to the deadline) for a window that comes while the test goes on.
    bool waitAnswered()
    {
        // Whether the wait ended early says nothing more than answered() does.
        static_cast<void>(QTest::qWaitFor([this] { return answered() || !m_failure.isEmpty(); },
                                          kDeadlineMs + 2000));
        return answered();
    }

    // Why the window was not answered; empty when it was.
    QString failure() const
    {
        if (!m_failure.isEmpty() || answered()) {
            return m_failure;
        }
        return m_acted ? QStringLiteral("the %1 is still open").arg(m_what)
                       : QStringLiteral("the %1 was not shown").arg(m_what);
    }

private:
    void poll()
    {
        if (m_acted && answered()) {
            m_poll.stop();
            return;
        }
        if (m_clock.elapsed() > kDeadlineMs) {
            giveUp();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        const bool inItsLoop = QThread::currentThread()->loopLevel() > m_baseLoopLevel;
        if (!m_acted && modal && modal->isVisible() && inItsLoop) {
            m_acted = true;
            m_window = modal;
            m_answer(modal);
        }
    }

    // Closes every modal window still open, so that the test goes on to fail.
    void giveUp()
    {
        m_poll.stop();
        m_failure =
            m_acted
                ? QStringLiteral("the %1 was still open %2 s after it was answered")
                      .arg(m_what)
                      .arg(kDeadlineMs / 1000)
                : QStringLiteral("no %1 was shown within %2 s").arg(m_what).arg(kDeadlineMs / 1000);
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->isModal()) {
                continue;
            }
            if (auto *dialog = qobject_cast<QDialog *>(window)) {
                dialog->reject();
            } else {
                window->close();
            }
        }
    }

    QString m_what;
    std::function<void(QWidget *)> m_answer;
    int m_baseLoopLevel = 0;
    QElapsedTimer m_clock;
    QTimer m_poll;
    bool m_acted = false;
    QPointer<QWidget> m_window;
    QString m_failure;
};
