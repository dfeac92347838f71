/*
 * Shows the course as a column of rows, each with a rail marker on the left and the step's content
 * on the right. The constructor builds the fixed part, which is heading, lead and legend, and
 * leaves m_steps empty. setSteps() then throws away the old rows and builds new ones through
 * stepRow(), which picks one of three builders by the step's form. Clicks on the current step or
 * an opener go straight to navigation with the lesson's id, while a locked step offers nothing to
 * click.
 */
#include "course/ui/learning_path_view.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/lesson_catalogue.h"
#include "course/ui/course_labels.h"
#include "course/ui/learn_text_styles.h"
#include "course/ui/lesson_key_list.h"
#include "course/ui/path_marker.h"
#include "course/ui/path_step_button.h"
#include "course/ui/step_button.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/badge.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;
using shell::ui::RoleColour;

constexpr shell::ui::BadgeStyle kCurrentBadge{{
    {RoleColour::of(ColourRole::Primary, 0.12), RoleColour::of(ColourRole::Primary)},
    {RoleColour::of(ColourRole::Primary, 0.18), RoleColour::of(ColourRole::Primary)},
}};
// Same size and weight as kLessonTitleText, so a locked title differs from the current one only by
// its muted colour.
constexpr shell::ui::TextStyle kLockedTitleText{16.0, QFont::Medium, ColourRole::MutedForeground};
// Between one step and the next; the rail runs through it.
constexpr int kStepGap = shell::ui::kSpace3;

}  // namespace

LearningPathView::LearningPathView(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_steps(new QVBoxLayout) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(
      shell::ui::sectionHeading(context.palette, QStringLiteral("Your learning path"), this));
  column->addWidget(
      shell::ui::wrappedLabel(QStringLiteral("%1 lessons in the order hands actually learn. "
                                             "Each one opens the next.")
                                  .arg(lessonCount()),
                              context.palette, shell::ui::kMutedText, this));
  column->addWidget(legend());
  column->addSpacing(shell::ui::kSpace2);
  m_steps->setContentsMargins(0, 0, 0, 0);
  // No spacing between rows: the gap is a bottom margin inside each row, so that the rail, which
  // belongs to the row, can run through it without a break.
  m_steps->setSpacing(0);
  column->addLayout(m_steps);
}

// Pairs a sample marker with a word for each of the three states, in a flow layout so that the
// entries wrap when the page is narrow.
QWidget* LearningPathView::legend() {
  auto* box = new QWidget(this);
  auto* flow = new shell::ui::FlowLayout(box, shell::ui::kSpace5, shell::ui::kSpace2);
  const std::pair<PathState, const char*> entries[] = {
      {PathState::Completed, "Completed"},
      {PathState::Current, "Current"},
      {PathState::Locked, "Locked"},
  };
  for (const auto& [state, text] : entries) {
    auto* entry = new QWidget(box);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(shell::ui::kSpace1_5);
    row->addWidget(new PathLegendMarker(m_context.palette, state, entry));
    auto* label = new QLabel(QString::fromUtf8(text), entry);
    shell::ui::applyTextStyle(label, m_context.palette, shell::ui::kHintText);
    row->addWidget(label);
    flow->addWidget(entry);
  }
  return box;
}

// Rebuilds every row instead of updating in place, since a step may change its form and with it
// its kind of widget. Pointers taken earlier from stepContents() are dead after this call.
void LearningPathView::setSteps(const QList<PathStep>& steps,
                                const keyboard::KeyboardLayout& layout) {
  // takeAt() only detaches the item, so the widget and the item are deleted separately, the widget
  // first because it is reached through the item.
  while (QLayoutItem* item = m_steps->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // These pointed into the rows just deleted; stepRow() appends the new ones in the order of the
  // steps.
  m_contents.clear();
  for (qsizetype i = 0; i < steps.size(); ++i) {
    // The last step has no rail to a next one, so its own railWalked is ignored. With three steps,
    // rows 0 and 1 pass their value on and row 2 passes nullopt.
    const bool last = i + 1 == steps.size();
    m_steps->addWidget(stepRow(
        steps.at(i), last ? std::nullopt : std::optional<bool>(steps.at(i).railWalked), layout));
  }
}

// railWalked has three meanings: no value for no rail below this step, otherwise whether the rail
// to the next step has been walked.
QWidget* LearningPathView::stepRow(const PathStep& step, std::optional<bool> railWalked,
                                   const keyboard::KeyboardLayout& layout) {
  auto* row = new QWidget(this);
  auto* line = new QHBoxLayout(row);
  // This tests whether there is a value, not whether it is true: a rail not yet walked still gets
  // the gap, and only the last row goes without.
  line->setContentsMargins(0, 0, 0, railWalked ? kStepGap : 0);
  line->setSpacing(shell::ui::kSpace4);
  auto* rail = new PathRail(m_context.palette, row);
  rail->setStep(step.state, step.lesson->order, railWalked);
  // The marker stands level with the step's first line; the rail runs on through the gap.
  line->addWidget(rail);
  QWidget* content = nullptr;
  // A new form needs its own case here, because content starts as null and is used right after the
  // switch.
  switch (step.form) {
    case PathStepForm::Current:
      content = currentStep(step, layout);
      break;
    case PathStepForm::Locked:
      content = lockedStep(step);
      break;
    case PathStepForm::Opener:
      content = openerStep(step);
      break;
  }
  // The builders return widgets without a parent. The row takes them over, so deleting the row in
  // setSteps() deletes the content too.
  content->setParent(row);
  line->addWidget(content, 1);
  m_contents.append(content);
  return row;
}

// The fullest form: order label and badge, title, summary, the lesson's keys and a button. It is
// the only builder that needs the layout, which the key list uses to label its caps.
QWidget* LearningPathView::currentStep(const PathStep& step,
                                       const keyboard::KeyboardLayout& layout) {
  const shell::ui::Palette& palette = m_context.palette;
  auto* card = new shell::ui::CardWidget(palette, shell::ui::kRadiusLarge);
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(shell::ui::kSpace4, shell::ui::kSpace4, shell::ui::kSpace4,
                             shell::ui::kSpace4);
  column->setSpacing(shell::ui::kSpace2);
  auto* head = new QHBoxLayout;
  head->setSpacing(shell::ui::kSpace2);
  auto* order = new QLabel(step.orderLabel, card);
  shell::ui::applyTextStyle(order, palette, kEyebrowText);
  head->addWidget(order);
  head->addWidget(new shell::ui::Badge(palette, QStringLiteral("Current lesson"),
                                       QStringLiteral("target"), kCurrentBadge, card));
  // Takes up the spare width so that the order label and the badge stay together at the left.
  head->addStretch(1);
  column->addLayout(head);
  column->addWidget(styledLabel(step.lesson->title, palette, kLessonTitleText, card));
  column->addWidget(shell::ui::wrappedLabel(step.lesson->summary, palette, kSummaryText, card));
  auto* keys = new LessonKeyList(palette, card);
  keys->setKeys(step.lesson->keys, layout);
  column->addWidget(keys);
  column->addSpacing(shell::ui::kSpace1);
  auto* open =
      new StepButton(palette, step.buttonLabel, StepSymbol::Arrow, shell::ui::kPrimaryButton, card);
  // The click comes long after this call, when the list that step refers to may be gone, as with
  // the temporary list LearnScreen::refresh() passes. The handler therefore keeps its own copy of
  // the id.
  const QString id = step.lesson->id;
  connect(open, &QAbstractButton::clicked, this,
          [this, id] { m_context.navigation.navigate(shell::ScreenPlace::lesson(id)); });
  // Left alignment keeps the button at its own width; without it the column would stretch it
  // across the card.
  column->addWidget(open, 0, Qt::AlignLeft);
  return card;
}

// Plain labels with no button or click handler, so a locked lesson cannot be opened from here. The
// last line is the step's lockedText.
QWidget* LearningPathView::lockedStep(const PathStep& step) {
  const shell::ui::Palette& palette = m_context.palette;
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  // Level with the text of an opener beside its neighbours.
  column->setContentsMargins(shell::ui::kSpace4, shell::ui::kSpace1, shell::ui::kSpace4,
                             shell::ui::kSpace1);
  column->setSpacing(shell::ui::kSpace0_5);
  auto* order = new QLabel(step.orderLabel, box);
  shell::ui::applyTextStyle(order, palette, shell::ui::kHintText);
  column->addWidget(order);
  column->addWidget(styledLabel(step.lesson->title, palette, kLockedTitleText, box));
  // Short lines that fit the narrowest page.
  column->addWidget(styledLabel(step.lesson->summary, palette, kSummaryText, box));
  column->addWidget(styledLabel(step.lockedText, palette, shell::ui::kHintText, box));
  return box;
}

// The whole step is one button that opens the lesson, so nothing inside it needs a handler of its
// own.
QWidget* LearningPathView::openerStep(const PathStep& step) {
  auto* button = new PathStepButton(m_context.palette, step);
  const QString id = step.lesson->id;
  connect(button, &QAbstractButton::clicked, this,
          [this, id] { m_context.navigation.navigate(shell::ScreenPlace::lesson(id)); });
  return button;
}

}  // namespace keystrel::course::ui
