// Both windows are laid out at fixed positions given in twips (1/1440 inch,
// 15 to a pixel at 96 dpi); Qt's high-DPI scaling takes care of other screens.
// A window describes its controls in one table and builds them from it.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <span>

class QFont;
class QIcon;
class QLabel;

namespace layout {

enum class Kind
{
    Label,
    BorderedLabel,
    Button,
    Shape,
    Frame,
    Option,
    Combo,
    TextBox,
    ListBox // rows from a model, made only as they are shown
};
enum class Align
{
    Centre,
    Left
};

struct Control
{
    const char *name;
    Kind kind;
    const char *caption;
    int left, top, width, height; // twips
    double points = 0;            // 0: the window's font
    Align align = Align::Centre;
    bool bold = false;
    const char *parent = nullptr; // a frame of the same table, else the window
};

constexpr int pixels(int twips)
{
    return twips / 15;
}

// "ＭＳ Ｐゴシック" where the system has it, else an installed Japanese Gothic.
QFont gothicFont(double points, bool bold = false);
// The face for controls without a font of their own.
QFont defaultUiFont();

// The program's icon: the SVG drawing at every size, or the 32 x 32 picture
// where Qt has no SVG icon engine.
QIcon programIcon();

// Creates the controls in table order (earlier rows lie underneath later
// ones), each named after its row, and returns them by name.
QHash<QString, QWidget *> build(QWidget *window, std::span<const Control> table);

// Stops the program with a message naming the control: the window has none
// of that name and type. A name that is not found is a fault of the program
// itself, so it stops there in every build rather than later on a null
// pointer.
[[noreturn]] void missingControl(const QObject *window, const QString &name, const char *type);

// Points widget at the window's control of that name and type; stops the
// program (missingControl) when there is none.
template<typename W> void find(const QObject *window, W *&widget, const QString &name)
{
    widget = window->findChild<W *>(name);
    if (widget == nullptr) {
        missingControl(window, name, W::staticMetaObject.className());
    }
}

// Shows caption in the label at the font given or, where the caption does not
// fit the label's box even wrapped (a face taller than the one the layout was
// made for), at the largest smaller size at which it does.
void setFittingCaption(QLabel *label, const QString &caption, const QFont &font);

// Chains the keyboard focus through the widgets in the order given.
void setTabOrder(std::initializer_list<QWidget *> order);

// Fixes the window's client size and puts it in the middle of its screen.
void fixAndCentre(QWidget *window, int widthTwips, int heightTwips);
// Puts the window, at its present size, in the middle of its screen.
void centre(QWidget *window);

} // namespace layout
