/*
 * Builds the tab's column of panels from one set of progress records. The key statistics are first
 * turned into shared figures, then a builder makes the panels from those figures or from the test
 * and game history, with a text in place of a chart or table when there is too little to show. The
 * constructor lays the panels out and keeps a pointer to the key table alone. Everything is read
 * during construction, and the builder is gone when it ends, so anything that runs later must not
 * refer to the builder.
 */
#include "progress/ui/typing_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "charts/chart_frame.h"
#include "charts/ring_chart.h"
#include "core/number_format.h"
#include "course/ui/side_by_side.h"
#include "keyboard/finger.h"
#include "progress/activity_days.h"
#include "progress/finger_rows.h"
#include "progress/key_display.h"
#include "progress/key_stat_rows.h"
#include "progress/key_totals.h"
#include "progress/mistake_pairs.h"
#include "progress/percent_text.h"
#include "progress/scatter_points.h"
#include "progress/typing_tab_texts.h"
#include "progress/ui/activity_chart.h"
#include "progress/ui/bar_rows_chart.h"
#include "progress/ui/key_performance_table.h"
#include "progress/ui/mistakes_table.h"
#include "progress/ui/nothing_typed_text.h"
#include "progress/ui/progress_panel.h"
#include "progress/ui/progress_sources.h"
#include "progress/ui/speed_accuracy_chart.h"
#include "progress/work_on_insights.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/palette.h"

namespace keystrel::progress::ui {
namespace {

using shell::ColourRole;

constexpr int kSideBySideWidth = 760;
// Used as the ring frame's height and as its fixed width, which keeps the frame square.
constexpr int kRingHeight = 176;
constexpr int kFingerLabelPx = 92;
constexpr int kKeyLabelPx = 64;
constexpr shell::ui::TextStyle kInsightFigure{20.0, QFont::DemiBold, ColourRole::Foreground,
                                              shell::ui::TextFamily::Mono};
constexpr shell::ui::TextStyle kShareLabel{14.0, QFont::Medium, ColourRole::Foreground};
constexpr shell::ui::TextStyle kShareValue{14.0, std::nullopt, ColourRole::Foreground,
                                           shell::ui::TextFamily::Mono};
constexpr shell::ui::TextStyle kMutedShare{13.0, std::nullopt, ColourRole::MutedForeground};

QLabel* label(const shell::ui::Palette& palette, const QString& text,
              const shell::ui::TextStyle& style, QWidget* parent) {
  auto* widget = new QLabel(text, parent);
  shell::ui::applyTextStyle(widget, palette, style);
  return widget;
}

// The labels show the figure as written, while the accessible name uses the spoken one. A mistake
// drawn as an arrow between two keys is therefore announced as "Most common mistake: F pressed as
// D" followed by its count.
QWidget* insightBlock(const shell::ui::Palette& palette, const Insight& insight) {
  auto* block = new shell::ui::AccessiblePhrase;
  // Passing all three texts in one call fills the places in a single pass, so a per cent sign
  // inside a figure or detail is not taken for another place.
  block->setAccessibleName(
      QStringLiteral("%1: %2, %3").arg(insight.label, insight.spokenFigure, insight.detail));
  auto* column = new QVBoxLayout(block);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace1);
  column->addWidget(label(palette, insight.label, shell::ui::kHintText, block));
  column->addWidget(label(palette, insight.figure, kInsightFigure, block));
  column->addWidget(label(palette, insight.detail, shell::ui::kHintText, block));
  return block;
}

// The figures every panel of the tab reads, each computed once.
struct TypingFigures {
  KeyTotals totals;
  CorrectShares shares;
  // The key table shows these rows, and the difficult keys are picked from them.
  QList<KeyStatRow> rows;
  QList<KeyStatRow> difficult;
  QList<MistakePair> pairs;
  MistakeCoverage coverage;
  QList<FingerRow> fingers;
  QList<HandRow> hands;
  // Decides whether the "What to work on" panel is added, and whether the four panels that check
  // it show their nothing-typed text instead of content.
  bool recorded = false;
};

// The order matters: shares and recorded are made from totals, difficult from rows, and hands from
// fingers, so each source is filled before what is derived from it. The learning record and the
// layout are both dereferenced here, so they must be present.
TypingFigures figuresOf(const ProgressRecords& records) {
  const course::KeyStatsMap& stats = records.learning->keyStats;
  TypingFigures figures;
  figures.totals = keyTotals(stats);
  figures.shares = correctShares(figures.totals);
  figures.rows = keyStatRows(stats, *records.layout);
  figures.difficult = difficultKeys(figures.rows);
  figures.pairs = mistakePairs(stats, *records.layout);
  figures.coverage = mistakeCoverage(stats);
  figures.fingers = fingerRows(stats, *records.layout);
  figures.hands = handRows(figures.fingers);
  figures.recorded = hasRecordedKeystrokes(figures.totals);
  return figures;
}

// Makes one panel per method call, each a new widget that the caller must place in a layout. It
// keeps references to the context, the palette and the records, so these must outlive it. The
// methods are const and do not depend on one another, which leaves the constructor of the tab free
// to call them in any order.
class TabBuilder {
 public:
  TabBuilder(shell::ui::AppContext& context, const ProgressRecords& records, QWidget* tab)
      : m_context(context)
      , m_palette(context.palette)
      , m_records(records)
      , m_figures(figuresOf(records))
      , m_tab(tab) {}

  bool recorded() const { return m_figures.recorded; }

  // The button is added only when there is a weak key to practise. The insights themselves are
  // always made, since they have wording of their own for a missing weak key, mistake or finger.
  QWidget* workOn() const {
    auto* panel = new ProgressPanel(m_palette, QStringLiteral("What to work on"),
                                    QStringLiteral("The short version of everything below."));
    if (!m_records.weakKeys.isEmpty()) {
      auto* practise = new shell::ui::Button(m_palette, QStringLiteral("Practise weak keys"),
                                             shell::ui::kPrimaryButton, shell::ui::kSmallButton);
      // The handler captures the context itself and not the builder, which no longer exists when
      // the button is clicked; the context must therefore outlive the tab. With the tab as the
      // receiver, Qt drops the connection when the tab is destroyed.
      QObject::connect(practise, &QAbstractButton::clicked, m_tab, [&context = m_context] {
        context.navigation.navigate(shell::ScreenId::WeakKeys);
      });
      panel->setAction(practise);
    }
    // The values are matched to the fields of InsightSources by position. The last two are both
    // bools, so swapping them would still compile and give the key and the finger each other's
    // fallback wording.
    const InsightSources sources{m_records.weakKeys,
                                 m_figures.pairs,
                                 weakestFinger(m_figures.fingers),
                                 m_figures.totals,
                                 m_records.history.stats(),
                                 anyKeyJudged(m_figures.rows),
                                 anyFingerJudged(m_figures.fingers)};
    auto* blocks = new QWidget;
    auto* flow = new shell::ui::FlowLayout(blocks, shell::ui::kSpace5, shell::ui::kSpace4,
                                           shell::ui::FlowLayout::Widths::EqualColumns);
    for (const Insight& insight : workOnInsights(sources, *m_records.layout))
      flow->addWidget(insightBlock(m_palette, insight));
    panel->setContent(blocks);
    return panel;
  }

  // Puts the ring beside a small grid of counts, or shows the nothing-typed text when no
  // keystrokes are on record. That check comes before any share is drawn, so the ring is not built
  // from zero totals.
  QWidget* correctShare() const {
    auto* panel =
        new ProgressPanel(m_palette, QStringLiteral("How much of my typing is correct?"),
                          QStringLiteral("Every recorded keystroke from lessons, practice, tests "
                                         "and games."));
    if (!recorded()) {
      panel->setEmptyContent(nothingTypedText(m_context), kNothingTypedText);
      return panel;
    }
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(shell::ui::kSpace6);
    auto* frame = new charts::ChartFrame(
        m_palette, m_context.motion,
        {{QStringLiteral("correct"), QStringLiteral("Correct"), shell::kChart1Role},
         {QStringLiteral("wrong"), QStringLiteral("Wrong"), ColourRole::Chart2}},
        kRingHeight, body);
    frame->setFixedWidth(kRingHeight);
    // The centre and the list read the one figure, so they never disagree.
    new charts::RingChart(*frame, {{m_figures.totals.correct, m_figures.totals.wrong},
                                   oneDecimalPercent(m_figures.shares.correct),
                                   QStringLiteral("correct")});
    row->addWidget(frame);
    auto* list = new QGridLayout;
    list->setHorizontalSpacing(shell::ui::kSpace4);
    list->setVerticalSpacing(shell::ui::kSpace2);
    // Adds one grid row: the name, the count with its digits grouped and aligned to the right, and
    // the share if there is one. The total passes an empty share, so its third cell stays
    // unfilled, and it is muted to set it apart from the two counts above it.
    const auto line = [&](int at, const QString& name, double count, const QString& share,
                          bool muted) {
      list->addWidget(label(m_palette, name, muted ? kMutedShare : kShareLabel, body), at, 0);
      list->addWidget(label(m_palette, core::formatGroupedNumber(count),
                            muted ? kMutedShare : kShareValue, body),
                      at, 1, Qt::AlignRight);
      if (!share.isEmpty()) list->addWidget(label(m_palette, share, kMutedShare, body), at, 2);
    };
    line(0, QStringLiteral("Correct"), m_figures.totals.correct,
         oneDecimalPercent(m_figures.shares.correct), false);
    line(1, QStringLiteral("Wrong"), m_figures.totals.wrong,
         oneDecimalPercent(m_figures.shares.wrong), false);
    line(2, QStringLiteral("Keystrokes"), m_figures.totals.total, {}, true);
    row->addLayout(list);
    // The stretch takes the spare width, so the ring and the list stay next to each other instead
    // of drifting apart in a wide panel.
    row->addStretch(1);
    panel->setContent(body, correctShareSummary(m_figures.totals));
    return panel;
  }

  // Tests the finger list itself and not recorded(), so the empty text appears exactly when there
  // are no bars to draw. The description is still made from the hand rows in that case.
  QWidget* errorsByFinger() const {
    auto* panel = new ProgressPanel(m_palette, QStringLiteral("Errors by finger"),
                                    handRowsDescription(m_figures.hands));
    if (m_figures.fingers.isEmpty()) {
      panel->setEmptyText(QStringLiteral("Type anything and each finger's errors appear here."));
      return panel;
    }
    QList<BarRowItem> items;
    for (const FingerRow& row : m_figures.fingers) {
      const QString name = keyboard::fingerName(row.finger);
      // The finger's name serves both as the bar's label and as the last field. The chart of
      // difficult keys uses the same item type but has the key as its label, and names the finger
      // in that last field.
      items.append(
          {name, m_palette.color(row.finger), true, row.wrong, row.attempts, row.accuracy, name});
    }
    panel->setContent(barRowsChart(m_palette, m_context.motion, items, kFingerLabelPx),
                      fingerRowsSummary(m_figures.fingers));
    return panel;
  }

  // There are two different empty states, and their order matters. Nothing typed has to be ruled
  // out first, because an empty list of difficult keys is then taken to mean that every key was
  // typed cleanly.
  QWidget* difficultKeysPanel() const {
    auto* panel = new ProgressPanel(
        m_palette, QStringLiteral("Most difficult keys"),
        QStringLiteral("Wrong attempts per key, most first. Bars take the finger's colour."));
    if (!recorded()) {
      panel->setEmptyContent(nothingTypedText(m_context), kNothingTypedText);
      return panel;
    }
    if (m_figures.difficult.isEmpty()) {
      panel->setEmptyText(
          QStringLiteral("No wrong attempts on record. Every key so far has been typed cleanly."));
      return panel;
    }
    QList<BarRowItem> items;
    for (const KeyStatRow& row : m_figures.difficult) {
      // A key may have no known finger. It then takes the muted colour, and fingerNameOrUnknown
      // supplies the words, so the optional is read only when it holds a value.
      const QColor colour =
          row.finger ? m_palette.color(*row.finger) : m_palette.color(ColourRole::MutedForeground);
      items.append({keyDisplayLabel(row.key, *m_records.layout), colour, false, row.wrong,
                    row.attempts, row.accuracy, fingerNameOrUnknown(row.finger)});
    }
    panel->setContent(barRowsChart(m_palette, m_context.motion, items, kKeyLabelPx),
                      difficultKeysSummary(m_figures.difficult, *m_records.layout));
    return panel;
  }

  // Tells apart nothing typed, no pairs to list, and a table of pairs. The coverage figure words
  // the empty text and can also add a note under the table, so the learner hears how far the pairs
  // account for the mistakes in both cases.
  QWidget* mistakes() const {
    auto* panel =
        new ProgressPanel(m_palette, QStringLiteral("Common typing mistakes"),
                          QStringLiteral("The key you wanted, and the key you pressed instead."));
    if (!recorded()) {
      panel->setEmptyContent(nothingTypedText(m_context), kNothingTypedText);
      return panel;
    }
    if (m_figures.pairs.isEmpty()) {
      panel->setEmptyText(noMistakePairsText(m_figures.coverage));
      return panel;
    }
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(shell::ui::kSpace3);
    column->addWidget(new MistakesTable(m_palette, m_figures.pairs, *m_records.layout, body));
    // The note is optional, and without one the table stands alone in the column.
    if (const std::optional<QString> note = mistakeCoverageNote(m_figures.coverage))
      column->addWidget(shell::ui::wrappedLabel(*note, m_palette, shell::ui::kHintText, body));
    panel->setContent(body);
    return panel;
  }

  // Sets table only when keystrokes are on record. Otherwise the caller's pointer is left as it
  // was, which for the tab means the null its member starts with, so users of
  // TypingTab::keyPerformance() must allow for null.
  QWidget* keyPerformance(KeyPerformanceTable*& table) const {
    auto* panel = new ProgressPanel(m_palette, QStringLiteral("Key performance"),
                                    QStringLiteral("Every key you have typed, weakest first."));
    if (!recorded()) {
      panel->setEmptyContent(nothingTypedText(m_context), kNothingTypedText);
      return panel;
    }
    table = new KeyPerformanceTable(m_palette, m_figures.rows, *m_records.layout);
    // The table may come without a toggle. When it has one, the toggle is shown as the panel's
    // action, while the table that made it becomes the content.
    if (table->toggle()) panel->setAction(table->toggle());
    panel->setContent(table);
    return panel;
  }

  // Reads the test history and not the key figures, so this panel does not depend on recorded().
  QWidget* speedAgainstAccuracy() const {
    auto* panel = new ProgressPanel(
        m_palette, QStringLiteral("Speed against accuracy"),
        QStringLiteral("One dot per typing test. Does going faster cost you accuracy?"));
    const QList<ScatterPoint> points = scatterPoints(m_records.history.results());
    // The prompt is chosen by the number of dots that would be drawn. When a text comes back it
    // replaces the chart, and when none does there are enough dots to plot. The cast is there
    // because QList counts in a wider type than int.
    if (const std::optional<QString> prompt = scatterPromptText(static_cast<int>(points.size()))) {
      panel->setEmptyText(*prompt);
      return panel;
    }
    panel->setContent(speedAccuracyChart(m_palette, m_context.motion, points),
                      scatterSummary(static_cast<int>(points.size())));
    return panel;
  }

  // Combines the typing tests with the recent rounds of the two games. The time zone decides where
  // one day ends and the next begins: a test taken just before midnight counts for that local day,
  // even if the date in UTC is already another.
  QWidget* activity() const {
    auto* panel = new ProgressPanel(m_palette, QStringLiteral("Activity"),
                                    QStringLiteral("Typing tests and game rounds per day, over "
                                                   "the last two weeks you were active."));
    const QList<ActivityDay> days =
        activityDays(m_records.history.results(), m_records.catchLetter.recent,
                     m_records.rocketTyping.recent, QTimeZone::systemTimeZone());
    if (days.isEmpty()) {
      panel->setEmptyText(
          QStringLiteral("Finish a typing test or a game and your days of practice show here."));
      return panel;
    }
    panel->setContent(activityChart(m_palette, m_context.motion, days), activitySummary(days));
    return panel;
  }

 private:
  shell::ui::AppContext& m_context;
  const shell::ui::Palette& m_palette;
  const ProgressRecords& m_records;
  TypingFigures m_figures;
  // Serves only as the receiver of the practise button's connection; the builder adds no widgets
  // to it.
  QWidget* m_tab;
};

}  // namespace

TypingTab::TypingTab(shell::ui::AppContext& context, const ProgressRecords& records,
                     QWidget* parent)
    : QWidget(parent) {
  // A local object is enough, because every panel is built before the constructor returns. It also
  // means the figures are worked out once for the whole tab.
  const TabBuilder build(context, records, this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace6);
  // Puts two panels into one row widget. Both arrive as arguments of a single call, and C++ does
  // not fix which is built first, so neither panel may rely on the other having been made.
  const auto pair = [&](QWidget* first, QWidget* second) {
    column->addWidget(new course::ui::SideBySide(first, second, kSideBySideWidth, 1, 1,
                                                 shell::ui::kSpace6, this));
  };
  // Without recorded keystrokes this panel is left out altogether, and the tab begins with the
  // share of correct typing.
  if (build.recorded()) column->addWidget(build.workOn());
  pair(build.correctShare(), build.errorsByFinger());
  pair(build.difficultKeysPanel(), build.mistakes());
  // The member is passed by reference and filled in here, the one place that sets it after its
  // null default.
  column->addWidget(build.keyPerformance(m_keyPerformance));
  pair(build.speedAgainstAccuracy(), build.activity());
}

}  // namespace keystrel::progress::ui
