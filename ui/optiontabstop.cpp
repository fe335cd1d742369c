#include "ui/optiontabstop.h"

#include <QApplication>
#include <QRadioButton>
#include <algorithm>

OptionTabStop::~OptionTabStop()
{
    for (const QMetaObject::Connection &watch : m_watches) {
        QObject::disconnect(watch);
    }
}

void OptionTabStop::keepOn(std::initializer_list<QRadioButton *> options)
{
    m_options.assign(options);
    for (QRadioButton *option : m_options) {
        m_watches.push_back(
            QObject::connect(option, &QRadioButton::toggled, option, [this] { update(); }));
    }
    // The toolkit hands the tab stop to whichever option gains the focus,
    // also to one that the focus comes back to after a box it asked was
    // answered with キャンセル; the selected option takes it back.
    m_watches.push_back(
        QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget *, QWidget *now) {
            if (std::find(m_options.begin(), m_options.end(), now) != m_options.end()) {
                update();
            }
        }));
    update();
}

void OptionTabStop::update() const
{
    for (QRadioButton *option : m_options) {
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
