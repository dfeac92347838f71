#include "course/ui/path_step_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "course/ui/course_labels.h"
#include "course/ui/learn_text_styles.h"
#include "course/ui/star_rating.h"
#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/pointer_hover.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kActionText{14.0, QFont::Medium, ColourRole::Primary};

}  // namespace

PathStepButton::PathStepButton(const shell::ui::Palette& palette, const PathStep& step,
                               QWidget* parent)
    : QAbstractButton(parent), m_palette(palette), m_ring(new shell::ui::FocusRing(palette, this)) {
  installAccessibility();
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  m_ring->setRadius(shell::ui::kRadiusLarge);
  setText(step.lesson->title);
  setAccessibleName(step.accessibleName);
  shell::ui::repaintOnThemeChange(this, palette);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(shell::ui::kSpace4, shell::ui::kSpace3, shell::ui::kSpace4,
                          shell::ui::kSpace3);
  row->setSpacing(shell::ui::kSpace4);
  auto* words = new QVBoxLayout;
  words->setSpacing(shell::ui::kSpace0_5);
  words->addWidget(passiveLabel(step.orderLabel, palette, shell::ui::kHintText, this));
  words->addWidget(passiveLabel(step.lesson->title, palette, kLessonTitleText, this));
  words->addWidget(passiveLabel(step.lesson->summary, palette, kSummaryText, this));
  row->addLayout(words, 1);
  auto* end = new QVBoxLayout;
  end->setSpacing(shell::ui::kSpace1);
  end->addStretch(1);
  if (step.stars) {
    auto* stars = new StarRating(palette, *step.stars, kStarRatingSm, this);
    stars->setAttribute(Qt::WA_TransparentForMouseEvents);
    end->addWidget(stars, 0, Qt::AlignRight);
  }
  end->addWidget(passiveLabel(step.actionWord, palette, kActionText, this), 0, Qt::AlignRight);
  end->addStretch(1);
  row->addLayout(end);
}

void PathStepButton::keyPressEvent(QKeyEvent* event) {
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void PathStepButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), shell::ui::kRadiusLarge,
                       shell::ui::kRadiusLarge);
  const bool hovered = shell::ui::isPointerOver(*this);
  painter.fillPath(shape, m_palette.color(hovered ? ColourRole::Accent : ColourRole::Card));
  painter.setPen(QPen(m_palette.color(ColourRole::Border), 1.0));
  painter.drawPath(shape);
}

}  // namespace keystrel::course::ui
