// Small helpers for making the named controls of the 買い目 window's parts:
// the tests and the tab order find them by these names.
#pragma once

#include <QLatin1String>
#include <QSpinBox>

namespace ticketcontrols {

template<typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QSpinBox *spinBox(int low, int high, int value, const char *name)
{
    auto *box = named(new QSpinBox, name);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

} // namespace ticketcontrols
