/*
 * Builds a card that is one button, with the step's words on the left and its stars and action on
 * the right. Everything is read from the step once, in the constructor, so a changed step needs a
 * new button. The step must have a lesson, which is read without a check.
 */
#include "course/ui/path_step_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/ui/course_labels.h"
#include "course/ui/learn_text_styles.h"
#include "course/ui/star_rating.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kActionText{14.0, QFont::Medium, ColourRole::Primary};

}  // namespace

PathStepButton::PathStepButton(const shell::ui::Palette& palette, const PathStep& step,
                               QWidget* parent)
    : CardButton(palette, shell::ui::kRadiusLarge, parent) {
  setText(step.lesson->title);
  setAccessibleName(step.accessibleName);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(shell::ui::kSpace4, shell::ui::kSpace3, shell::ui::kSpace4,
                          shell::ui::kSpace3);
  row->setSpacing(shell::ui::kSpace4);
  auto* words = new QVBoxLayout;
  words->setSpacing(shell::ui::kSpace0_5);
  words->addWidget(passiveLabel(step.orderLabel, palette, shell::ui::kHintText, this));
  words->addWidget(passiveLabel(step.lesson->title, palette, kLessonTitleText, this));
  words->addWidget(passiveLabel(step.lesson->summary, palette, kSummaryText, this));
  // The words take all the spare width; the end column keeps to what it needs.
  row->addLayout(words, 1);
  auto* end = new QVBoxLayout;
  end->setSpacing(shell::ui::kSpace1);
  end->addStretch(1);
  // Tests whether there is a rating, not its value, so a rating of 0 still gets its row.
  if (step.stars) {
    auto* stars = new StarRating(palette, *step.stars, kStarRatingSm, this);
    // Without this a press on the stars would land on them and not on the button beneath.
    stars->setAttribute(Qt::WA_TransparentForMouseEvents);
    end->addWidget(stars, 0, Qt::AlignRight);
  }
  end->addWidget(passiveLabel(step.actionWord, palette, kActionText, this), 0, Qt::AlignRight);
  end->addStretch(1);
  row->addLayout(end);
}

}  // namespace keystrel::course::ui
