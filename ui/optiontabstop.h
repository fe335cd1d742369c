// Keeps the tab stop of a group of options on its selected option: Tab
// reaches the group there only, and the arrow keys still move between the
// options.
#pragma once

#include <QMetaObject>
#include <initializer_list>
#include <vector>

class QRadioButton;

class OptionTabStop
{
public:
    OptionTabStop() = default;
    // Stops listening before the options go (they go with their window).
    ~OptionTabStop();
    OptionTabStop(const OptionTabStop &) = delete;
    OptionTabStop &operator=(const OptionTabStop &) = delete;

    // From now on the selected one of these options holds the group's tab stop.
    void keepOn(std::initializer_list<QRadioButton *> options);

private:
    void update() const;

    std::vector<QRadioButton *> m_options;
    std::vector<QMetaObject::Connection> m_watches;
};
