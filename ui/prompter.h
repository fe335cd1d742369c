// Every message of the program is a modal box titled "確認！". The windows ask
// through this interface, and choose files through it, so that tests can
// answer in place of a user.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class Prompter
{
public:
    enum class Icon
    {
        None,
        Exclamation,
        Information
    };
    enum class Buttons
    {
        Ok,
        OkCancel,
        ImportOrLater // "同梱の結果を取り込む", "ファイルから取り込む…" and "後で"
    };
    enum class Answer
    {
        Ok,
        Cancel,
        Import, // from a file
        ImportBundled,
        Later
    };

    virtual ~Prompter() = default;
    virtual Answer ask(QWidget *parent, const QString &text, Icon icon, Buttons buttons) = 0;
    // A text to read (help, about) under a title of its own, with an OK button.
    virtual void inform(QWidget *parent, const QString &title, const QString &text) = 0;
    // A file to open, chosen under the name filters given; empty when none was
    // chosen. A prompter that shows no dialogs chooses none.
    virtual QString chooseFile(QWidget *parent, const QString &title,
                               const QStringList &nameFilters)
    {
        Q_UNUSED(parent);
        Q_UNUSED(title);
        Q_UNUSED(nameFilters);
        return {};
    }

    void tell(QWidget *parent, const QString &text, Icon icon = Icon::Exclamation)
    {
        ask(parent, text, icon, Buttons::Ok);
    }

    // Runs show (which opens a box over window) once window is on the screen:
    // at once when it is there already, else queued after the window's expose
    // (never from inside its show event). Calls for one window keep their
    // order. Messages that can come while a window is being created or shown
    // go through here.
    static void whenOnScreen(QWidget *window, std::function<void()> show);
};

class MessageBoxPrompter final : public Prompter
{
public:
    Answer ask(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override;
    void inform(QWidget *parent, const QString &title, const QString &text) override;
    QString chooseFile(QWidget *parent, const QString &title,
                       const QStringList &nameFilters) override;
};
