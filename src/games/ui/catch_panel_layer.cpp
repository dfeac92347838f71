/*
 * Lays a tinted sheet over the stage with a card in its middle, whose stacked layout shows one
 * panel at a time. Panels are added once and then chosen with showPanel(), which makes the panel
 * current, measures the card and brings the layer to the front. The layer is in no layout of the
 * stage, so it watches the stage's resize events and places itself again.
 */
#include "games/ui/catch_panel_layer.h"

#include <algorithm>

#include <QEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "games/ui/catch_colours.h"
#include "shell/ui/card.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::games::ui {
namespace {

// Upper limits of 448 and 736 pixels; place() goes below them on a narrow stage.
constexpr int kMediumWidth = 28 * 16;
constexpr int kLargeWidth = 46 * 16;

}  // namespace

CatchPanelLayer::CatchPanelLayer(const shell::ui::Palette& palette, QWidget* stage)
    : QWidget(stage)
    , m_palette(palette)
    , m_card(new shell::ui::CardWidget(palette, shell::ui::kRadius2ExtraLarge, this))
    , m_panels(new QStackedLayout()) {
  auto* inside = new QVBoxLayout(m_card);
  inside->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                             shell::ui::kSpace6);
  inside->addLayout(m_panels);
  stage->installEventFilter(this);
  shell::ui::repaintOnThemeChange(this, palette);
  hide();
}

// The stacked layout makes the panel a child of the card, which then owns it.
void CatchPanelLayer::addPanel(QWidget* panel) {
  m_panels->addWidget(panel);
}

void CatchPanelLayer::showPanel(QWidget* panel, Width width) {
  if (!panel) {
    hide();
    return;
  }
  m_width = width;
  // The panel becomes current before place() measures the card.
  m_panels->setCurrentWidget(panel);
  place();
  show();
  raise();
}

QWidget* CatchPanelLayer::shownPanel() const {
  // Asks about visibility relative to the stage, so an open panel is reported even while the stage
  // itself is not on screen.
  return isVisibleTo(parentWidget()) ? m_panels->currentWidget() : nullptr;
}

bool CatchPanelLayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) place();
  return QWidget::eventFilter(watched, event);
}

// Wrapped text grows taller as the card narrows, so the width is settled first and the height
// asked for it. On a stage 1000 wide, a large card of 736 starts at x = 132.
void CatchPanelLayer::place() {
  setGeometry(parentWidget()->rect());
  const int most = m_width == Width::Large ? kLargeWidth : kMediumWidth;
  const int width = std::min(most, this->width() - 2 * shell::ui::kSpace4);
  QWidget* panel = m_panels->currentWidget();
  const int wanted = panel && m_card->layout()->hasHeightForWidth()
                         ? m_card->layout()->totalHeightForWidth(width)
                         : m_card->layout()->totalSizeHint().height();
  const int height = std::min(wanted, this->height() - 2 * shell::ui::kSpace4);
  m_card->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}

void CatchPanelLayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The colour is looked up at each paint, so the repaint after a theme change picks up the new
  // ink.
  const QColor ink = CatchColours(m_palette)[GameColour::Ink];
  painter.fillRect(rect(), shell::ui::withOpacity(ink, 0.25));
}

}  // namespace keystrel::games::ui
