/*
 * Shows a dashed card about the key last explored and its finger, and takes the key presses for
 * it. Keys go to the handler given to the constructor and do not change the card directly; the
 * owner calls show with the explored key and the press count. show turns these into an ExploreView
 * and fills the cap, the lines and the announcement from it. The focus sits on a separate input
 * laid over the card, which has to be kept at the card's size.
 */
#include "course/ui/explore_surface.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "course/session_texts.h"
#include "course/ui/course_labels.h"
#include "course/ui/popping_key_cap.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kFingerText{18.0, QFont::DemiBold, ColourRole::Foreground};
constexpr int kLeastHeight = 220;

QLabel* centredLabel(const shell::ui::Palette& palette, const shell::ui::TextStyle& style,
                     QWidget* parent) {
  auto* label = new shell::ui::WrappedLabel(parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignHCenter);
  shell::ui::applyTextStyle(label, palette, style);
  return label;
}

}  // namespace

ExploreInput::ExploreInput(QWidget* parent) : QWidget(parent) {
  installAccessibility();
  setAccessibleName(QStringLiteral("Press a key to identify its finger"));
  setFocusPolicy(Qt::StrongFocus);
  // With input methods off, presses arrive as plain key events and are not held back to compose a
  // character.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

ExploreSurface::ExploreSurface(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                               shell::ui::WindowKeyHandler onKey, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_cap(new PoppingKeyCap(palette, motion, this))
    , m_finger(centredLabel(palette, kFingerText, this))
    , m_message(centredLabel(palette, shell::ui::kMutedText, this))
    , m_try(centredLabel(palette, shell::ui::kHintText, this))
    , m_announcer(new shell::ui::LiveAnnouncer(this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace8, shell::ui::kSpace6,
                             shell::ui::kSpace8);
  column->setSpacing(shell::ui::kSpace3);
  column->addStretch(1);
  column->addWidget(m_cap, 0, Qt::AlignHCenter);
  column->addWidget(m_finger);
  column->addWidget(m_message);
  column->addWidget(m_try);
  column->addStretch(1);
  column->addWidget(m_announcer);

  // Laid over everything, so a click anywhere on the surface gives it the focus.
  m_input = new ExploreInput(this);
  m_input->raise();
  m_ring = new shell::ui::FocusRing(palette, m_input);
  m_ring->setRadius(shell::ui::kRadiusExtraLarge);
  shell::ui::WindowKeys::listen(*this, std::move(onKey), m_input);
  shell::ui::repaintOnThemeChange(this, palette);
}

void ExploreSurface::show(const std::optional<QString>& exploredKey, int pressCount,
                          const keyboard::KeyboardLayout& layout) {
  const ExploreView view = exploreView(exploredKey, layout);
  // The count tells a new press from a mere refresh. If 3 was shown last, another call with 3 only
  // renews the texts, while 4 also pops the cap and announces, even for the same key. Any
  // difference counts, a lower number included.
  const bool pressed = pressCount != m_shownPresses;
  m_shownPresses = pressCount;
  m_cap->setVisible(view.target.has_value());
  if (view.target && pressed) m_cap->pop(view.keyLabel, view.target->finger);
  m_finger->setText(view.fingerLine);
  // A hidden label takes no room in the column, so an empty line leaves no gap.
  m_finger->setVisible(!view.fingerLine.isEmpty());
  m_message->setText(view.message);
  m_try->setText(view.tryLine);
  m_try->setVisible(!view.tryLine.isEmpty());
  if (pressed && !view.announcement.isEmpty()) m_announcer->announce(view.announcement);
}

bool ExploreSurface::showsCap() const {
  // isVisibleTo asks whether the cap would show if the surface did, so the answer also holds
  // before the surface is on screen. fingerLine and tryLine use it in the same way.
  return m_cap->isVisibleTo(this);
}

QString ExploreSurface::fingerLine() const {
  return m_finger->isVisibleTo(this) ? m_finger->text() : QString();
}

QString ExploreSurface::message() const {
  return m_message->text();
}

QString ExploreSurface::tryLine() const {
  return m_try->isVisibleTo(this) ? m_try->text() : QString();
}

QString ExploreSurface::lastAnnouncement() const {
  return m_announcer->lastAnnouncement();
}

QSize ExploreSurface::minimumSizeHint() const {
  // Raises only the height: a minimum of 180 becomes 220, 260 stays, and the width is kept because
  // it is compared with 0.
  return QWidget::minimumSizeHint().expandedTo({0, kLeastHeight});
}

void ExploreSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(m_palette.color(ColourRole::Border), 2.0, Qt::DashLine);
  painter.setPen(pen);
  painter.setBrush(m_palette.color(ColourRole::Card));
  // The pen is 2 wide and centred on the outline, so the inset of 1 keeps the whole stroke inside.
  // On a width of 300 the outline runs from 1 to 299 and the stroke from 0 to 300.
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), shell::ui::kRadiusExtraLarge,
                          shell::ui::kRadiusExtraLarge);
}

void ExploreSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The input is not in the layout, so nothing else makes it follow the surface's size.
  m_input->setGeometry(rect());
}

void ExploreSurface::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Each time the surface is shown its input takes the focus, so no click is needed first.
  m_input->setFocus(Qt::OtherFocusReason);
}

}  // namespace keystrel::course::ui
