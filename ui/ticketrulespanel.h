// The 条件 box of the 買い目 window: the rules that narrow the tickets (軸,
// 除外, the sum, how many odd and how many high numbers, runs, last digits,
// no past 1等 combination) and the exact count of the combinations they
// leave, counted off the GUI thread whenever a rule or the history changes.
#pragma once

#include "analysis/ticketrules.h"
#include "history/draw.h"
#include "history/history.h"

#include <QFutureWatcher>
#include <QGroupBox>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace loto6 {
struct Game;
} // namespace loto6

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class TicketRulesPanel : public QGroupBox
{
    Q_OBJECT

public:
    using Draws = std::shared_ptr<const loto6::History>;

    explicit TicketRulesPanel(const loto6::Game &game, QWidget *parent = nullptr);
    ~TicketRulesPanel() override;

    // The draws whose 1等 combinations the rules may leave out; counts again.
    void setDraws(Draws draws);

    // The rules as the controls say, or why they cannot be applied.
    std::optional<loto6::TicketRules> rules(QString &problem) const;

    // The last count shown; none while the rules conflict or a count runs.
    std::optional<std::uint64_t> remaining() const { return m_remaining; }
    bool isCounting() const { return m_counting; }

signals:
    // A count, or why there is none, is shown.
    void countShown();

private:
    void createControls(const loto6::Game &game);
    void layOutControls(const loto6::Game &game);
    void connectControls();
    void rulesChanged();
    void startCount();
    void countFinished();

    const loto6::Game &m_game;
    Draws m_draws = std::make_shared<const loto6::History>(m_game);
    std::optional<std::uint64_t> m_remaining;
    bool m_counting = false;
    bool m_recountWanted = false;
    QFutureWatcher<std::uint64_t> m_countWatcher;

    QLineEdit *m_keep = nullptr;
    QLineEdit *m_exclude = nullptr;
    QSpinBox *m_sumLow = nullptr;
    QSpinBox *m_sumHigh = nullptr;
    QSpinBox *m_oddLow = nullptr;
    QSpinBox *m_oddHigh = nullptr;
    QSpinBox *m_highLow = nullptr;
    QSpinBox *m_highHigh = nullptr;
    QSpinBox *m_maxRun = nullptr;
    QSpinBox *m_maxSameDigit = nullptr;
    QCheckBox *m_noPastWinners = nullptr;
    QLabel *m_remainingLabel = nullptr;
};
