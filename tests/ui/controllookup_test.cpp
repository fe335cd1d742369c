// Finding a window's controls by name (ui/layouttable.h): a name of the
// right type is found; a name the window lacks, of another type, or a frame
// its table does not hold stops the program with the name, in this build
// (without Q_ASSERT) as in any other.
#include "ui/layouttable.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

constexpr auto kTable = std::to_array<layout::Control>({
    {"Frame1", layout::Kind::Frame, "", 0, 0, 3000, 3000},
    {"Label1", layout::Kind::Label, "一", 120, 120, 600, 300, 0, layout::Align::Centre, false,
     "Frame1"},
    {"Command1", layout::Kind::Button, "二", 120, 600, 600, 300},
});

class ControlLookupTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static std::array<char, 20> name{"controllookup_test"};
        static std::array<char *, 2> argv{name.data(), nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QApplication::instance() == nullptr) {
            s_app = new QApplication(argc, argv.data()); // lives until the process ends
        }
    }

    void SetUp() override { layout::build(&m_window, kTable); }

    QWidget m_window;

private:
    static inline QApplication *s_app = nullptr;
};

TEST_F(ControlLookupTest, FindsTheControlOfThatNameAndType)
{
    QLabel *label = nullptr;
    layout::find(&m_window, label, QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("一"));
    EXPECT_EQ(label->parentWidget()->objectName(), QStringLiteral("Frame1"));
    QPushButton *button = nullptr;
    layout::find(&m_window, button, QStringLiteral("Command1"));
    EXPECT_EQ(button, m_window.findChild<QPushButton *>(QStringLiteral("Command1")));
}

struct MissingCase
{
    const char *name;
    std::function<void(const QWidget &)> lookUp;
    const char *message; // what the program says as it stops
};

void PrintTo(const MissingCase &c, std::ostream *os)
{
    *os << c.name;
}

class MissingControlTest : public ControlLookupTest, public testing::WithParamInterface<MissingCase>
{
};

TEST_P(MissingControlTest, StopsTheProgramNamingIt)
{
    // A fresh process for the death, rather than a fork of one that runs Qt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const MissingCase &c = GetParam();
    EXPECT_DEATH(c.lookUp(m_window), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Names, MissingControlTest,
    testing::Values(MissingCase{"NoSuchName",
                                [](const QWidget &window) {
                                    QLabel *label = nullptr;
                                    layout::find(&window, label, QStringLiteral("Label2"));
                                },
                                "QWidget has no control named \"Label2\" \\(QLabel\\)"},
                    MissingCase{"OtherType",
                                [](const QWidget &window) {
                                    QLabel *label = nullptr;
                                    layout::find(&window, label, QStringLiteral("Command1"));
                                },
                                "QWidget has no control named \"Command1\" \\(QLabel\\)"},
                    MissingCase{
                        "FrameNotInTheTable",
                        [](const QWidget &) {
                            QWidget other;
                            const auto table = std::to_array<layout::Control>(
                                {{"Label1", layout::Kind::Label, "", 0, 0, 600, 300, 0,
                                  layout::Align::Centre, false, "Frame9"}});
                            layout::build(&other, table);
                        },
                        "QWidget has no control named \"Frame9\" \\(a frame of its table\\)"}),
    [](const testing::TestParamInfo<MissingCase> &info) { return info.param.name; });

} // namespace
