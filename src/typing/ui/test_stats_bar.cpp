/*
 * Shows the live figures of a running test above a progress rule. The constructor builds four
 * value and label pairs through addFigure(), and show() then copies the controller's current
 * numbers into them, so the bar does no counting or timing itself. Each pair sits in a phrase
 * widget that is renamed after the texts change, so that a screen reader meets the value and its
 * label as one.
 */
#include "typing/ui/test_stats_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "input/ui/progress_rule.h"
#include "input/ui/steady_label.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "typing/formatters.h"
#include "typing/typing_test_controller.h"

namespace keystrel::typing::ui {
namespace {

using shell::ColourRole;
using shell::ui::TextFamily;
using shell::ui::TextStyle;

TextStyle figureStyle(ColourRole tone) {
  return TextStyle{30.0, QFont::DemiBold, tone, TextFamily::Mono};
}

}  // namespace

TestStatsBar::TestStatsBar(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                           QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace8);
  m_speed = addFigure(row, ColourRole::Primary);
  m_accuracy = addFigure(row, ColourRole::Foreground);
  m_errors = addFigure(row, ColourRole::Foreground);
  m_time = addFigure(row, ColourRole::Foreground);
  row->addStretch(1);
  // These two labels stay the same, so they are set once. The labels for errors and time depend on
  // the test and are set in show().
  m_speed.label->showText(QStringLiteral("wpm"));
  m_accuracy.label->showText(QStringLiteral("accuracy"));

  m_rule = new input::ui::ProgressRule(palette, motion, QStringLiteral("Time elapsed"), this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  column->addLayout(row);
  column->addWidget(m_rule);
}

// Both labels are children of the phrase and lie in its layout. The struct holds plain pointers,
// so returning and copying a Figure copies no widgets.
TestStatsBar::Figure TestStatsBar::addFigure(QHBoxLayout* row, ColourRole tone) {
  auto* phrase = new shell::ui::AccessiblePhrase(this);
  Figure figure{phrase, new input::ui::SteadyLabel(phrase), new input::ui::SteadyLabel(phrase)};
  shell::ui::applyTextStyle(figure.value, m_palette, figureStyle(tone));
  shell::ui::applyTextStyle(figure.label, m_palette, shell::ui::kMutedText);
  auto* pair = new QHBoxLayout(phrase);
  pair->setContentsMargins(0, 0, 0, 0);
  pair->setSpacing(shell::ui::kSpace1_5);
  pair->addWidget(figure.value, 0, Qt::AlignBaseline);
  pair->addWidget(figure.label, 0, Qt::AlignBaseline);
  row->addWidget(phrase);
  return figure;
}

void TestStatsBar::show(const TypingTestController& controller) {
  m_speed.value->showText(QString::number(controller.wpm()));
  m_accuracy.value->showText(core::formatOneDecimal(controller.accuracy()) + QLatin1Char('%'));
  const int errors = controller.errors();
  m_errors.value->showText(QString::number(errors));
  // One error reads "1 error", while 0 and 2 read "0 errors" and "2 errors".
  m_errors.label->showText(errors == 1 ? QStringLiteral("error") : QStringLiteral("errors"));
  const ColourRole tone = errors > 0 ? ColourRole::Destructive : ColourRole::Foreground;
  // The style is applied again only when the tone changes: going from 0 errors to 1 does so, going
  // from 1 to 2 does not, and a new test back at 0 restores the plain tone.
  if (tone != m_errorsTone) {
    m_errorsTone = tone;
    shell::ui::applyTextStyle(m_errors.value, m_palette, figureStyle(tone));
  }
  // Divides as a double to keep the fraction, so 1500 ms reaches formatClock as 1.5 and not 1.
  m_time.value->showText(formatClock(static_cast<double>(controller.remainingMs()) / 1000.0));
  m_time.label->showText(controller.status() == input::TypingStatus::Idle
                             ? QStringLiteral("on the clock")
                             : QStringLiteral("left"));
  m_rule->setRatio(controller.progressRatio());
  // Must come last, because the names are joined from the texts set above.
  for (const Figure& figure : {m_speed, m_accuracy, m_errors, m_time})
    shell::ui::renameForScreenReaders(
        figure.phrase, figure.value->text() + QLatin1Char(' ') + figure.label->text());
}

// Gives the value without its "wpm" label, whereas errorsText() and timeText() join the two.
QString TestStatsBar::speedText() const {
  return m_speed.value->text();
}
QString TestStatsBar::accuracyText() const {
  return m_accuracy.value->text();
}
QString TestStatsBar::errorsText() const {
  return m_errors.value->text() + QLatin1Char(' ') + m_errors.label->text();
}
QString TestStatsBar::timeText() const {
  return m_time.value->text() + QLatin1Char(' ') + m_time.label->text();
}

}  // namespace keystrel::typing::ui
