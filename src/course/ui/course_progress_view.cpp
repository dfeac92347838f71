/*
 * Shows a course summary as a column: a row with the lessons text and the percentage, a bar under
 * it, and a row with a star beside the stars text. The constructor creates and places the widgets
 * while their texts are still empty, and setSummary fills them from one CourseSummary. The view
 * keeps no copy of the summary, so a caller has to pass a new one whenever the figures change.
 */
#include "course/ui/course_progress_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/learn_texts.h"
#include "course/ui/course_labels.h"
#include "course/ui/lessons_bar.h"
#include "course/ui/star_rating.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kCountText{14.0, QFont::Medium, ColourRole::Foreground};
constexpr shell::ui::TextStyle kStarsText{14.0, std::nullopt, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kPercentText{14.0, QFont::Medium, ColourRole::MutedForeground,
                                            shell::ui::TextFamily::Mono};

QLabel* label(const shell::ui::Palette& palette, const shell::ui::TextStyle& style,
              QWidget* parent) {
  auto* text = new QLabel(parent);
  shell::ui::applyTextStyle(text, palette, style);
  return text;
}

}  // namespace

CourseProgressView::CourseProgressView(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_lessons(label(palette, kCountText, this))
    , m_percent(label(palette, kPercentText, this))
    , m_bar(new LessonsBar(palette, this))
    , m_stars(shell::ui::wrappedLabel(QString(), palette, kStarsText, this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  auto* counts = new QHBoxLayout;
  counts->addWidget(m_lessons);
  // The stretch takes up the spare width, which pushes the percentage to the right edge.
  counts->addStretch(1);
  counts->addWidget(m_percent);
  column->addLayout(counts);
  column->addWidget(m_bar);
  auto* stars = new QHBoxLayout;
  stars->setSpacing(shell::ui::kSpace1_5);
  stars->addWidget(new StarSymbol(palette, kStarRatingSm, this));
  // With stretch 1 the text gets the width that the star leaves, so it wraps within that space.
  stars->addWidget(m_stars, 1);
  column->addLayout(stars);
}

void CourseProgressView::setSummary(const CourseSummary& summary) {
  m_lessons->setText(lessonsCompletedText(summary));
  m_percent->setText(percentText(summary.percent));
  m_bar->setLessons(summary.completed, summary.total);
  m_stars->setText(starsEarnedText(summary));
}

}  // namespace keystrel::course::ui
