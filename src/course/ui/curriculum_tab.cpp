/*
 * Draws one checkable tab with a title and a line about its lessons, and turns keys into clicks or
 * move requests. It does not settle which tab of a group is chosen: moveAsked only reports the
 * move, and whoever holds the tabs sets the checked states. A call to setChecked comes back
 * through checkStateSet, which tells assistive technology and repaints, and paintEvent then picks
 * its colours from the checked and hover states.
 */
#include "course/ui/curriculum_tab.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "course/ui/course_labels.h"
#include "course/ui/learn_text_styles.h"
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

constexpr shell::ui::TextStyle kTabTitleText{14.0, QFont::Medium, ColourRole::Foreground};
constexpr double kMarkWidth = 3;

}  // namespace

CurriculumTab::CurriculumTab(const shell::ui::Palette& palette, const QString& title,
                             const QString& lessons, QWidget* parent)
    : QAbstractButton(parent), m_palette(palette), m_ring(new shell::ui::FocusRing(palette, this)) {
  installAccessibility();
  setCheckable(true);
  setAutoExclusive(false);
  // Makes Qt repaint the tab when the pointer enters or leaves, which paintEvent relies on for its
  // hover background.
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  setText(title);
  setAccessibleName(title);
  setAccessibleDescription(lessons);
  m_ring->setRadius(shell::ui::kRadiusMedium);
  shell::ui::repaintOnThemeChange(this, palette);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(shell::ui::kSpace3, shell::ui::kSpace2, shell::ui::kSpace3,
                             shell::ui::kSpace2);
  column->setSpacing(0);
  column->addWidget(passiveLabel(title, palette, kTabTitleText, this));
  column->addWidget(passiveLabel(lessons, palette, shell::ui::kHintText, this));
}

QSize CurriculumTab::sizeHint() const {
  return layout()->sizeHint();
}

void CurriculumTab::addAccessibleStates(QAccessible::State& state) const {
  state.selectable = true;
  state.selected = isChecked();
}

// Qt calls this from setChecked, but not for the toggle that a click makes by itself.
void CurriculumTab::checkStateSet() {
  QAccessible::State changed;
  changed.selected = true;
  notifyStateChange(this, changed);
  update();
}

void CurriculumTab::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<shell::ui::RadioMove> move =
          shell::ui::radioMoveForKey(event->key(), Qt::Vertical);
      move && event->modifiers() == Qt::NoModifier) {
    Q_EMIT moveAsked(*move);
    // Returning here keeps QAbstractButton from handling an arrow too, as it would move the focus
    // on its own. A move key with a modifier held is not taken and goes on to the lines below.
    return;
  }
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void CurriculumTab::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool hovered = shell::ui::isPointerOver(*this);
  if (isChecked() || hovered) {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), shell::ui::kRadiusMedium, shell::ui::kRadiusMedium);
    // The checked colour wins when the tab is both checked and hovered.
    painter.fillPath(shape, m_palette.color(isChecked() ? ColourRole::Accent : ColourRole::Muted));
  }
  if (isChecked()) {
    QPainterPath mark;
    // The mark stands at the left edge, kSpace2 short of the top and the bottom. Its width of 3
    // gives a corner radius of 1.5, so both ends are fully round.
    mark.addRoundedRect(
        QRectF(0, shell::ui::kSpace2, kMarkWidth, height() - 2 * shell::ui::kSpace2),
        kMarkWidth / 2, kMarkWidth / 2);
    painter.fillPath(mark, m_palette.color(ColourRole::Primary));
  }
}

}  // namespace keystrel::course::ui
