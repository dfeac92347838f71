/*
 * Makes a whole card act as one button. The icon and texts are child labels that let the mouse
 * through, while the card paints its own background and arrow. Hover events drive a tween between
 * 0 and 1, each new value asks for a repaint, and painting turns that value into the arrow's
 * position. An empty child widget keeps the arrow's place in the layout, so the words do not run
 * under it.
 */
#include "home/ui/screen_link_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "shell/ui/card.h"
#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/pointer_hover.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::home::ui {
namespace {

using shell::ColourRole;

constexpr int kIconPx = 20;
constexpr int kArrowPx = 16;
constexpr double kArrowMs = 150.0;
constexpr shell::ui::TextStyle kLabelText{15.0, QFont::DemiBold, ColourRole::Foreground};

QLabel* cardText(const QString& text, const shell::ui::Palette& palette,
                 const shell::ui::TextStyle& style, QWidget* parent) {
  QLabel* label = shell::ui::wrappedLabel(text, palette, style, parent);
  // The card, not the label, is what the mouse finds here, so hovering and clicking work the same
  // over the text.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Inside a button a label would take the button's text colour, not its own.
  label->setForegroundRole(QPalette::WindowText);
  return label;
}

}  // namespace

ScreenLinkCard::ScreenLinkCard(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                               const shell::ScreenDefinition& screen, QWidget* parent)
    : QAbstractButton(parent)
    , m_palette(palette)
    , m_screen(screen.id)
    , m_ring(new shell::ui::FocusRing(palette, this))
    , m_arrow(new shell::ui::Tween(motion, kArrowMs, shell::kEaseOut, this))
    , m_arrowSpace(new QWidget(this)) {
  installAccessibility();
  // Asks Qt for the hover enter and leave events that event() relies on.
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  m_ring->setRadius(shell::ui::kRadiusLarge);
  // The button's own text is never painted by this class; the labels below show it.
  setText(screen.label);
  setAccessibleName(screen.label);
  setAccessibleDescription(screen.description);
  shell::ui::repaintOnThemeChange(this, palette);
  // update has several overloads, and the empty one is picked here: it takes no arguments, so the
  // tween's value is dropped and read again when painting.
  connect(m_arrow, &shell::ui::Tween::valueChanged, this, qOverload<>(&QWidget::update));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(shell::ui::kSpace4, shell::ui::kSpace4, shell::ui::kSpace4,
                          shell::ui::kSpace4);
  row->setSpacing(shell::ui::kSpace3);
  QLabel* icon = shell::ui::lineIconLabel(palette, screen.icon, ColourRole::Primary, kIconPx, this);
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(icon, 0, Qt::AlignTop);
  auto* words = new QVBoxLayout;
  words->setSpacing(shell::ui::kSpace1);
  words->addWidget(cardText(screen.label, palette, kLabelText, this));
  words->addWidget(cardText(screen.description, palette, shell::ui::kHintText, this));
  // Keeps the words at the top when the card is made taller than they need.
  words->addStretch(1);
  row->addLayout(words, 1);
  // Wide enough for the arrow at both ends of its move: 16 + 2 = 18 pixels, by 16 high.
  m_arrowSpace->setFixedSize(kArrowPx + static_cast<int>(kArrowTravelPx), kArrowPx);
  m_arrowSpace->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(m_arrowSpace, 0, Qt::AlignVCenter);
}

// The tween's value is a share of the full travel, so halfway through, 0.5 * 2.0 gives a shift of
// 1 pixel.
double ScreenLinkCard::arrowShift() const {
  return m_arrow->value() * kArrowTravelPx;
}

// Hover only starts the arrow; the event still goes to the base class, which needs it for its own
// handling.
bool ScreenLinkCard::event(QEvent* event) {
  if (event->type() == QEvent::HoverEnter) m_arrow->animateTo(1.0);
  if (event->type() == QEvent::HoverLeave) m_arrow->animateTo(0.0);
  return QAbstractButton::event(event);
}

void ScreenLinkCard::keyPressEvent(QKeyEvent* event) {
  // Enter is tried first; keys it does not handle go to QAbstractButton, which looks after Space.
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void ScreenLinkCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool hovered = shell::ui::isPointerOver(*this);
  shell::ui::paintCard(painter, rect(), m_palette, shell::ui::kRadiusLarge,
                       hovered ? ColourRole::Accent : ColourRole::Card);
  const QRect space = m_arrowSpace->geometry();
  // Colour and pixel ratio are passed in at each paint, so the arrow follows a change of theme or
  // a move to a display with another scale.
  const QPixmap& arrow =
      m_arrowIcon.get(QStringLiteral("arrow-right"), m_palette.color(ColourRole::MutedForeground),
                      kArrowPx, devicePixelRatioF());
  // The floating-point position lets the arrow sit between whole pixels while it moves.
  painter.drawPixmap(QPointF(space.left() + arrowShift(), space.top()), arrow);
}

}  // namespace keystrel::home::ui
