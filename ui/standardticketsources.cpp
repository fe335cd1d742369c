#include "ui/standardticketsources.h"

#include "analysis/ticketcheck.h"
#include "analysis/ticketsources.h"
#include "history/game.h"
#include "texts/methodtexts.h"
#include "texts/tickettexts.h"
#include "ui/historysession.h"
#include "ui/ticketcontrols.h"
#include "ui/wheelpanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStringList>

using ticketcontrols::named;

namespace {

QString sourceName(loto6::MethodKind kind)
{
    return QString::fromStdString(loto6::methodName(kind));
}

QString lagName(loto6::LagOption lags)
{
    return QString::fromUtf8(loto6::lagOptionName(lags));
}

} // namespace

StandardTicketSources::StandardTicketSources(const loto6::Game &game,
                                             std::unique_ptr<loto6::RandomSource> random,
                                             int mostTickets, QObject *parent)
    : QObject(parent), m_game(game), m_random(std::move(random)), m_mostTickets(mostTickets),
      m_history(std::make_shared<const loto6::History>(game))
{
}

void StandardTicketSources::takeHistory(const HistorySession &session)
{
    m_history = session.sharedHistory();
}

void StandardTicketSources::addTo(TicketSourcePanel &panel, HistorySession &session)
{
    addMethods(panel);
    addTyped(panel);
    addWheel(panel, session);
}

void StandardTicketSources::addMethods(TicketSourcePanel &panel)
{
    auto *randomPage = new QLabel(QStringLiteral("条件に合う組み合わせから、どれも同じ確率で"
                                                 "重ならないように選びます。"));
    randomPage->setWordWrap(true);
    panel.addSource(sourceName(loto6::MethodKind::RandomPick), randomPage,
                    [this](int count, const loto6::TicketFilter &filter) {
                        return randomTickets(count, filter);
                    });

    m_cyclePeriod = ticketcontrols::spinBox(2, 20, 2, "cyclePeriod");
    m_cyclePeriod->setAccessibleName(QStringLiteral("周期回数"));
    auto *cyclePage = new QWidget;
    auto *cycleRow = new QHBoxLayout(cyclePage);
    cycleRow->setContentsMargins(0, 0, 0, 0);
    cycleRow->addWidget(new QLabel(QStringLiteral("周期回数")));
    cycleRow->addWidget(m_cyclePeriod);
    cycleRow->addStretch(1);
    panel.addSource(sourceName(loto6::MethodKind::Cycle), cyclePage,
                    [this](int count, const loto6::TicketFilter &filter) {
                        return cycleTickets(count, filter);
                    });

    m_lagDepth = named(new QComboBox, "lagDepth");
    m_lagDepth->addItem(lagName(loto6::LagOption::One), 1);
    m_lagDepth->addItem(lagName(loto6::LagOption::Five), 5);
    m_lagDepth->setAccessibleName(QStringLiteral("消去法の回差"));
    auto *eliminationPage = new QWidget;
    auto *eliminationRow = new QHBoxLayout(eliminationPage);
    eliminationRow->setContentsMargins(0, 0, 0, 0);
    eliminationRow->addWidget(m_lagDepth);
    eliminationRow->addWidget(new QLabel(QStringLiteral("（1口）")));
    eliminationRow->addStretch(1);
    panel.addSource(
        sourceName(loto6::MethodKind::Elimination), eliminationPage,
        [this](int, const loto6::TicketFilter &filter) { return eliminationTicket(filter); });
}

void StandardTicketSources::addTyped(TicketSourcePanel &panel)
{
    const int size = m_game.ticketNumbers();
    m_typedLines = named(new QPlainTextEdit, "typedLines");
    m_typedLines->setAccessibleName(QStringLiteral("買い目（1行に%1個）").arg(size));
    m_typedLines->setTabChangesFocus(true); // Tab goes on to 口数, as everywhere else
    m_typedLines->setPlaceholderText(
        QStringLiteral("1行に%1個の数字（例 %2）")
            .arg(size)
            .arg(QString::fromUtf8(m_game.exampleTicket.data(),
                                   static_cast<qsizetype>(m_game.exampleTicket.size()))));
    panel.addSource(
        QStringLiteral("入力した買い目"), m_typedLines,
        [this](int, const loto6::TicketFilter &filter) { return typedTickets(filter); });
}

// The wheel makes its tickets itself, in the background; once it has, they
// come into the list as a source's tickets do.
void StandardTicketSources::addWheel(TicketSourcePanel &panel, HistorySession &session)
{
    m_wheel = new WheelPanel(session);
    const int index = panel.addSource(
        QStringLiteral("保証付き（ホイール）"), m_wheel,
        [this](int, const loto6::TicketFilter &filter) { return wheelTickets(filter); });
    connect(m_wheel, &WheelPanel::wheelChanged, this, [this, &panel, index] {
        if (panel.currentSource() == index && !m_wheel->tickets().empty()) {
            emit wheelMade();
        }
    });
}

StandardTicketSources::SourceResult
StandardTicketSources::randomTickets(int count, const loto6::TicketFilter &filter)
{
    loto6::SourceTickets made = loto6::randomTickets(filter, count, *m_random);
    switch (made.outcome) {
    case loto6::SourceOutcome::NoneLeft:
        return {{}, QStringLiteral("条件に合う組み合わせがありません。")};
    case loto6::SourceOutcome::TooFewLeft:
        return {{},
                QStringLiteral("条件に合う組み合わせは %1 通りです。%2 口は作れません。")
                    .arg(made.figure)
                    .arg(count)};
    default:
        return {std::move(made.tickets), {}};
    }
}

StandardTicketSources::SourceResult
StandardTicketSources::cycleTickets(int count, const loto6::TicketFilter &filter)
{
    loto6::SourceTickets made = loto6::cycleTickets(filter, count, m_history->window(),
                                                    m_cyclePeriod->value(), *m_random, m_game);
    switch (made.outcome) {
    case loto6::SourceOutcome::TooFewDraws:
        return {{},
                QStringLiteral("保存されている抽選結果が周期回数より少ないため、"
                               "周期法予想ができません")};
    case loto6::SourceOutcome::FewerFound: {
        QString note = QStringLiteral("周期法の予想で条件に合い重ならないものは %1 口しか"
                                      "見つかりませんでした。")
                           .arg(made.tickets.size());
        return {std::move(made.tickets), note};
    }
    default:
        return {std::move(made.tickets), {}};
    }
}

StandardTicketSources::SourceResult
StandardTicketSources::eliminationTicket(const loto6::TicketFilter &filter) const
{
    loto6::SourceTickets made = loto6::eliminationTicket(filter, m_history->window(),
                                                         m_lagDepth->currentData().toInt(), m_game);
    switch (made.outcome) {
    case loto6::SourceOutcome::TooFewDraws:
        return {{},
                QStringLiteral("消去法には%1回分以上の抽選結果が要ります。")
                    .arg(loto6::kEliminationLeastDraws)};
    case loto6::SourceOutcome::PickFails:
        return {{},
                QStringLiteral("消去法の予想 %1 は条件に合いません。")
                    .arg(QString::fromStdString(loto6::ticketText(made.pick)))};
    default:
        return {std::move(made.tickets), {}};
    }
}

// The whole wheel or nothing: leaving out a ticket would break its guarantee.
StandardTicketSources::SourceResult
StandardTicketSources::wheelTickets(const loto6::TicketFilter &filter) const
{
    loto6::SourceTickets made = loto6::wheelTickets(filter, m_wheel->tickets());
    switch (made.outcome) {
    case loto6::SourceOutcome::NoWheel:
        return {
            {},
            QStringLiteral("数字を選んで「買い目を作る」を押すと、保証付きの買い目を作ります。")};
    case loto6::SourceOutcome::WheelFails:
        return {{},
                QStringLiteral("%1口が条件に合いません。除くと保証がなくなるため、"
                               "条件を外すか数字を選び直して下さい。")
                    .arg(made.figure)};
    default:
        break;
    }
    const auto size = made.tickets.size();
    return {std::move(made.tickets),
            QStringLiteral("保証付きの買い目 %1口（口数の指定は使いません）。").arg(size)};
}

StandardTicketSources::SourceResult
StandardTicketSources::typedTickets(const loto6::TicketFilter &filter) const
{
    loto6::TypedTickets typed =
        loto6::typedTickets(filter, m_typedLines->toPlainText().toStdString(), m_mostTickets);
    QStringList notes;
    for (const loto6::RefusedLine &refused : typed.refused) {
        notes << QString::fromStdString(loto6::refusedLineText(refused));
    }
    for (const loto6::SkippedLine &skipped : typed.skipped) {
        switch (skipped.why) {
        case loto6::LineSkip::FailsRules:
            notes << QStringLiteral("%1行目: 条件に合いません").arg(skipped.lineNumber);
            break;
        case loto6::LineSkip::Repeated:
            notes << QStringLiteral("%1行目: 同じ買い目がすでにあります").arg(skipped.lineNumber);
            break;
        case loto6::LineSkip::OverLimit:
            notes << QStringLiteral("%1行目: 買い目は%2口までです")
                         .arg(skipped.lineNumber)
                         .arg(m_mostTickets);
            break;
        }
    }
    return {std::move(typed.tickets), notes.join(QLatin1Char('\n'))};
}
