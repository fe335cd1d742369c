// Every message of the program is a modal box titled "確認！". The windows ask
// through this interface so that tests can answer in place of a user.
#pragma once

#include <QString>

class QWidget;

class Prompter
{
public:
    enum class Icon
    {
        None,
        Exclamation
    };
    enum class Buttons
    {
        Ok,
        OkCancel
    };
    enum class Answer
    {
        Ok,
        Cancel
    };

    virtual ~Prompter() = default;
    virtual Answer ask(QWidget *parent, const QString &text, Icon icon, Buttons buttons) = 0;
    // A text to read (help, about) under a title of its own, with an OK button.
    virtual void inform(QWidget *parent, const QString &title, const QString &text) = 0;

    void tell(QWidget *parent, const QString &text, Icon icon = Icon::Exclamation)
    {
        ask(parent, text, icon, Buttons::Ok);
    }
};

class MessageBoxPrompter final : public Prompter
{
public:
    Answer ask(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override;
    void inform(QWidget *parent, const QString &title, const QString &text) override;
};
