#include "ui/ticketrulespanel.h"

#include "history/game.h"
#include "texts/tickettexts.h"
#include "ui/ticketcontrols.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

using ticketcontrols::named;
using ticketcontrols::spinBox;

namespace {

// Numbers typed in a field: ASCII or full-width digits, separated by spaces,
// commas or 、; nothing when a word is not a number.
std::optional<std::vector<int>> typedNumbers(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,、，]+"));
    std::vector<int> numbers;
    for (const QString &word :
         text.normalized(QString::NormalizationForm_KC).split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = word.toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
        numbers.push_back(n);
    }
    return numbers;
}

QHBoxLayout *rangeRow(QSpinBox *low, QSpinBox *high)
{
    auto *row = new QHBoxLayout;
    row->addWidget(low);
    row->addWidget(new QLabel(QStringLiteral("から")));
    row->addWidget(high);
    row->addStretch(1);
    return row;
}

} // namespace

TicketRulesPanel::TicketRulesPanel(const loto6::Game &game, QWidget *parent)
    : QGroupBox(QStringLiteral("条件"), parent), m_game(game)
{
    createControls(game);
    layOutControls(game);
    connectControls();
}

TicketRulesPanel::~TicketRulesPanel()
{
    m_countWatcher.waitForFinished();
}

void TicketRulesPanel::createControls(const loto6::Game &game)
{
    const int k = game.ticketNumbers();
    m_keep = named(new QLineEdit, "keepNumbers");
    m_keep->setPlaceholderText(QStringLiteral("例 7 22"));
    m_exclude = named(new QLineEdit, "excludeNumbers");
    m_exclude->setPlaceholderText(QStringLiteral("例 13 31"));
    m_sumLow = spinBox(game.smallestSum(), game.largestSum(), game.smallestSum(), "sumLow");
    m_sumHigh = spinBox(game.smallestSum(), game.largestSum(), game.largestSum(), "sumHigh");
    m_oddLow = spinBox(0, k, 0, "oddLow");
    m_oddHigh = spinBox(0, k, k, "oddHigh");
    m_highLow = spinBox(0, k, 0, "highLow");
    m_highHigh = spinBox(0, k, k, "highHigh");
    m_maxRun = spinBox(1, k, k, "maxRun");
    m_maxSameDigit = spinBox(1, k, k, "maxSameDigit");
    m_noPastWinners =
        named(new QCheckBox(QStringLiteral("過去の1等の組み合わせを除く")), "noPastWinners");
    m_remainingLabel = named(new QLabel, "remaining");
    m_remainingLabel->setWordWrap(true);
}

void TicketRulesPanel::layOutControls(const loto6::Game &game)
{
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("軸（必ず入れる）"), m_keep);
    form->addRow(QStringLiteral("除外（入れない）"), m_exclude);
    form->addRow(QStringLiteral("合計"), rangeRow(m_sumLow, m_sumHigh));
    form->addRow(QStringLiteral("奇数の個数"), rangeRow(m_oddLow, m_oddHigh));
    form->addRow(QStringLiteral("%1以上の個数").arg(game.firstHighNumber()),
                 rangeRow(m_highLow, m_highHigh));
    form->addRow(QStringLiteral("連続する数字"), m_maxRun);
    form->addRow(QStringLiteral("下一桁が同じ数字"), m_maxSameDigit);
    m_maxRun->setSuffix(QStringLiteral(" 個まで"));
    m_maxSameDigit->setSuffix(QStringLiteral(" 個まで"));
    form->addRow(QString(), m_noPastWinners);

    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_remainingLabel);
}

void TicketRulesPanel::connectControls()
{
    for (QLineEdit *edit : {m_keep, m_exclude}) {
        connect(edit, &QLineEdit::textChanged, this, &TicketRulesPanel::rulesChanged);
    }
    for (QSpinBox *box : {m_sumLow, m_sumHigh, m_oddLow, m_oddHigh, m_highLow, m_highHigh, m_maxRun,
                          m_maxSameDigit}) {
        connect(box, &QSpinBox::valueChanged, this, &TicketRulesPanel::rulesChanged);
    }
    connect(m_noPastWinners, &QCheckBox::toggled, this, &TicketRulesPanel::rulesChanged);
    connect(&m_countWatcher, &QFutureWatcher<std::uint64_t>::finished, this,
            &TicketRulesPanel::countFinished);
}

void TicketRulesPanel::setDraws(Draws draws)
{
    m_draws = std::move(draws);
    rulesChanged(); // the past winners may have changed
}

std::optional<loto6::TicketRules> TicketRulesPanel::rules(QString &problem) const
{
    loto6::TicketRules rules(m_game);
    const std::optional<std::vector<int>> keep = typedNumbers(m_keep->text());
    const std::optional<std::vector<int>> exclude = typedNumbers(m_exclude->text());
    if (!keep || !exclude) {
        problem = QStringLiteral("%1には数字を入力して下さい。")
                      .arg(!keep ? QStringLiteral("軸") : QStringLiteral("除外"));
        return std::nullopt;
    }
    rules.keep = *keep;
    rules.exclude = *exclude;
    rules.sum = {m_sumLow->value(), m_sumHigh->value()};
    rules.odd = {m_oddLow->value(), m_oddHigh->value()};
    rules.high = {m_highLow->value(), m_highHigh->value()};
    rules.maxRun = m_maxRun->value();
    rules.maxSameDigit = m_maxSameDigit->value();
    rules.noPastWinners = m_noPastWinners->isChecked();
    if (const loto6::RulesConflict conflict = loto6::rulesConflict(m_game, rules);
        !conflict.none()) {
        problem = QString::fromStdString(loto6::rulesConflictText(m_game, conflict));
        return std::nullopt;
    }
    return rules;
}

// Counting all combinations takes a few tens of milliseconds: it runs off the
// GUI thread, one count at a time, and a change during a count asks for one
// more when it ends.
void TicketRulesPanel::rulesChanged()
{
    m_remaining.reset();
    if (m_counting) {
        m_recountWanted = true;
        return;
    }
    startCount();
}

void TicketRulesPanel::startCount()
{
    QString problem;
    const std::optional<loto6::TicketRules> usable = rules(problem);
    if (!usable) {
        m_remainingLabel->setText(QStringLiteral("条件を使えません: %1").arg(problem));
        emit countShown();
        return;
    }
    m_counting = true;
    m_remainingLabel->setText(QStringLiteral("残る組み合わせを数えています…"));
    m_countWatcher.setFuture(
        QtConcurrent::run([filter = loto6::TicketFilter(m_game, *usable, m_draws->draws())] {
            return filter.count();
        }));
}

void TicketRulesPanel::countFinished()
{
    m_counting = false;
    if (m_recountWanted) {
        m_recountWanted = false;
        startCount();
        return;
    }
    m_remaining = m_countWatcher.result();
    m_remainingLabel->setText(
        QStringLiteral("残る組み合わせ %1")
            .arg(QString::fromStdString(loto6::remainingText(m_game, *m_remaining))));
    emit countShown();
}
