/*
 * Lays out a summary of timed tests in three parts: the performance figures, the speed and
 * accuracy trends, and a closing card on what to focus on next. Whether any test results exist
 * decides most of the layout: without them a prompt to take a test stands in for the figures and
 * the trends are left out. The figures, charts and captions are taken from the history once, in
 * the constructor, by helpers that each return a widget for the constructor to place.
 */
#include "progress/ui/overview_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "charts/chart_frame.h"
#include "core/number_format.h"
#include "course/ui/side_by_side.h"
#include "course/ui/step_button.h"
#include "progress/overview_texts.h"
#include "progress/percent_text.h"
#include "progress/ui/focus_next_card.h"
#include "progress/ui/progress_panel.h"
#include "progress/ui/progress_sources.h"
#include "progress/ui/section_head.h"
#include "progress/ui/trend_chart.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/line_icon.h"
#include "typing/ui/stat_card.h"

namespace keystrel::progress::ui {
namespace {

using shell::ColourRole;

constexpr int kSideBySideWidth = 760;
constexpr int kIconPx = 16;

// Stands where testFigures would go while there are no results. The card is returned without a
// parent, and the caller's layout takes it in.
QWidget* firstTestPrompt(shell::ui::AppContext& context) {
  auto* card = new shell::ui::CardWidget(context.palette, shell::ui::kRadiusExtraLarge);
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                             shell::ui::kSpace6);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(shell::ui::sectionHeading(
      context.palette, QStringLiteral("Start tracking your progress"), card));
  column->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("Take your first typing test and your speed and accuracy appear here."),
      context.palette, shell::ui::kMutedText, card));
  auto* start =
      new course::ui::StepButton(context.palette, QStringLiteral("Take a typing test"),
                                 course::StepSymbol::Arrow, shell::ui::kPrimaryButton, card);
  // The card is the connection's receiver, so the connection ends with it; context is captured by
  // reference and must outlive the card.
  QObject::connect(start, &QAbstractButton::clicked, card,
                   [&context] { context.navigation.navigate(shell::ScreenId::Test); });
  column->addWidget(start, 0, Qt::AlignLeft);
  return card;
}

QWidget* testFigures(const shell::ui::Palette& palette, const typing::HistoryStats& stats) {
  auto* row = new QWidget;
  auto* cards = new shell::ui::FlowLayout(row, shell::ui::kSpace3, shell::ui::kSpace3,
                                          shell::ui::FlowLayout::Widths::EqualColumns);
  const auto add = [&](const typing::ui::StatCardContent& content) {
    cards->addWidget(new typing::ui::StatCard(palette, content, typing::ui::StatTone::Normal,
                                              typing::ui::StatCardSize::Regular, row));
  };
  add({QStringLiteral("Best speed"), QString::number(stats.bestWpm), QStringLiteral("wpm")});
  add({QStringLiteral("Average speed"), QString::number(stats.averageWpm), QStringLiteral("wpm")});
  add({QStringLiteral("Best accuracy"), oneDecimalPercent(stats.bestAccuracy)});
  // This card's heading comes from a function of the number of tests, not from a fixed text as in
  // the other three.
  add({testsTakenLabel(stats.tests), core::formatGroupedNumber(static_cast<double>(stats.tests))});
  return row;
}

QWidget* keysTyped(const shell::ui::Palette& palette, const KeysTypedLine& line) {
  auto* phrase = new shell::ui::AccessiblePhrase;
  // The two parts are joined with nothing between them, here and in the label below, so rest has
  // to bring its own leading space.
  phrase->setAccessibleName(line.count + line.rest);
  auto* row = new QHBoxLayout(phrase);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace2);
  row->addWidget(shell::ui::lineIconLabel(palette, QStringLiteral("keyboard"),
                                          ColourRole::MutedForeground, kIconPx, phrase));
  // Both parts are escaped before they go into the rich text, so the only markup is the bold tag
  // around the count.
  auto* words = new QLabel(
      QStringLiteral("<b>%1</b>%2").arg(line.count.toHtmlEscaped(), line.rest.toHtmlEscaped()),
      phrase);
  words->setTextFormat(Qt::RichText);
  shell::ui::applyTextStyle(words, palette, shell::ui::kMutedText);
  row->addWidget(words);
  row->addStretch(1);
  return phrase;
}

// Builds one trend panel, with the best value as a caption in the place of the panel's action and
// the chart as its content. The spoken text is passed along with the chart, because a drawn line
// has no words of its own.
QWidget* trendPanel(shell::ui::AppContext& context, const QString& title, const QString& best,
                    const QList<typing::ChartPoint>& points, typing::ui::ChartMetric metric,
                    const QString& spoken) {
  auto* panel = new ProgressPanel(context.palette, title);
  auto* caption = new QLabel(QStringLiteral("<b>%1</b> best").arg(best.toHtmlEscaped()));
  caption->setTextFormat(Qt::RichText);
  shell::ui::applyTextStyle(caption, context.palette, shell::ui::kMutedText);
  panel->setAction(caption);
  panel->setContent(trendChart(context.palette, context.motion, points, metric), spoken);
  return panel;
}

}  // namespace

OverviewTab::OverviewTab(shell::ui::AppContext& context, const ProgressRecords& records,
                         QWidget* parent)
    : QWidget(parent) {
  const shell::ui::Palette& palette = context.palette;
  const QList<typing::TestResult>& results = records.history.results();
  const typing::HistoryStats stats = records.history.stats();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace6);

  // Has no parent until addLayout puts it in column; Qt then moves the widgets it already holds
  // under this tab.
  auto* performance = new QVBoxLayout;
  performance->setSpacing(shell::ui::kSpace3);
  performance->addWidget(new SectionHead(
      palette, QStringLiteral("Your performance"),
      results.isEmpty() ? QString() : QStringLiteral("From your timed typing tests.")));
  performance->addWidget(results.isEmpty() ? firstTestPrompt(context)
                                           : testFigures(palette, stats));
  // Depends on the keystroke total and not on the test results, so the line can appear under the
  // first-test prompt as well. An empty optional adds nothing.
  if (const std::optional<KeysTypedLine> line = keysTypedLine(records.totalKeystrokes))
    performance->addWidget(keysTyped(palette, *line));
  column->addLayout(performance);

  // Everything in this block needs at least one test, including the button to the history, so a
  // tab without results goes straight on to the last card.
  if (!results.isEmpty()) {
    auto* full = new shell::ui::Button(palette, QStringLiteral("Full history"),
                                       shell::ui::kOutlineButton, shell::ui::kSmallButton);
    connect(full, &QAbstractButton::clicked, this,
            [&context] { context.navigation.navigate(shell::ScreenId::History); });
    // Shares its name with the typing namespace. Qualified names such as typing::ChartPoint still
    // work below, because lookup before :: ignores variables.
    auto* typing = new QVBoxLayout;
    typing->setSpacing(shell::ui::kSpace3);
    typing->addWidget(new SectionHead(palette, QStringLiteral("Your typing"),
                                      QStringLiteral("Every timed test, oldest first."), full));
    // The second argument is the full number of results, in keeping with the head's promise of
    // every test: 12 results pass 12. Both charts then use this one list and differ only in the
    // metric.
    const QList<typing::ChartPoint> points =
        typing::chartPoints(results, static_cast<int>(results.size()));
    typing->addWidget(new course::ui::SideBySide(
        trendPanel(context, QStringLiteral("Speed"), QStringLiteral("%1 wpm").arg(stats.bestWpm),
                   points, typing::ui::ChartMetric::Speed, speedTrendSpoken(points, stats)),
        trendPanel(context, QStringLiteral("Accuracy"), oneDecimalPercent(stats.bestAccuracy),
                   points, typing::ui::ChartMetric::Accuracy, accuracyTrendSpoken(points, stats)),
        kSideBySideWidth, 1, 1, shell::ui::kSpace6, this));
    column->addLayout(typing);
  }

  // Added in every case, with or without results, and always last in the column.
  column->addWidget(new FocusNextCard(context, this));
}

}  // namespace keystrel::progress::ui
