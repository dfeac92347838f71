/*
 * Builds a sheet at the right edge, with a title, an optional description, a scrolling body and a
 * footer stacked in the overlay's panel. The constructor lays out all of these once, with
 * description and footer hidden until they have content. Later calls only fill the parts in, and
 * panelGeometry places the whole panel for a given progress of the slide.
 */
#include "shell/ui/controls/side_sheet.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/scroll_bar_style.h"

namespace keystrel::shell::ui {
namespace {

constexpr int kMaxWidth = 448;
constexpr int kPadding = kSpace6;
constexpr int kSectionGap = kSpace7;
constexpr int kActionGap = kSpace2;
constexpr double kSlideMs = 300.0;

constexpr OverlayPanelStyle kSheetPanel{0.0, Qt::LeftEdge, ColourRole::Background,
                                        ColourRole::Border};

}  // namespace

// The footer's layout is constructed on the footer widget, so m_footer must stay declared before
// m_footerLayout.
SideSheet::SideSheet(const Palette& palette, Motion& motion, QWidget* host, const QString& title)
    : Overlay(palette, motion, host, new OverlayPanel(palette, kSheetPanel), kSlideMs, kEaseInOut)
    , m_palette(palette)
    , m_title(new WrappedLabel())
    , m_description(new WrappedLabel())
    , m_sections(new QVBoxLayout())
    , m_footer(new QWidget())
    , m_footerLayout(new QHBoxLayout(m_footer)) {
  setClosesOnOutsideClick(true);
  auto* layout = new QVBoxLayout(panel());
  layout->setContentsMargins(1, 0, 0, 0);  // clear of the left border
  layout->setSpacing(0);

  applyTextStyle(m_title, palette, kHeadingText);
  m_title->setContentsMargins(kPadding, kPadding, kPadding, 0);
  layout->addWidget(m_title);
  applyTextStyle(m_description, palette,
                 TextStyle{14.0, std::nullopt, ColourRole::MutedForeground});
  m_description->setContentsMargins(kPadding, kSpace1_5, kPadding, 0);
  m_description->hide();
  layout->addWidget(m_description);

  auto* body = new QWidget();
  body->setLayout(m_sections);
  m_sections->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  m_sections->setSpacing(kSectionGap);
  // Keeps the sections at the top when they are shorter than the body; addSection relies on this
  // being the last item.
  m_sections->addStretch();
  auto* scroll = new QScrollArea();
  scroll->setFrameShape(QFrame::NoFrame);
  // The sections hold the focus, not the scroll area; it follows them as Tab moves.
  scroll->setFocusPolicy(Qt::NoFocus);
  // The body follows the viewport's width, which matters as there is no horizontal scroll bar.
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  useThemedScrollBars(*scroll, palette);
  scroll->setWidget(body);
  // The panel paints the surface; the scroll area and its page stay see-through.
  scroll->viewport()->setAutoFillBackground(false);
  // Has to follow setWidget, which turns this fill on for the widget it is given.
  body->setAutoFillBackground(false);
  // The only part with a stretch factor, so it takes the spare height and the footer stays at the
  // bottom.
  layout->addWidget(scroll, 1);

  m_footerLayout->setContentsMargins(kPadding, 0, kPadding, kPadding);
  m_footerLayout->setSpacing(kActionGap);
  // Takes up the room on the left, so widgets added after it sit at the right.
  m_footerLayout->addStretch();
  m_footer->hide();
  layout->addWidget(m_footer);

  setTitle(title);
}

void SideSheet::setTitle(const QString& title) {
  m_title->setText(title);
  panel()->setAccessibleName(title);
}

QString SideSheet::title() const {
  return m_title->text();
}

void SideSheet::setDescription(const QString& description) {
  m_description->setText(description);
  m_description->setVisible(!description.isEmpty());
  panel()->setAccessibleDescription(description);
}

void SideSheet::addSection(QWidget* section) {
  // With two sections the count is 3, so a third goes in at index 2, just before the stretch.
  m_sections->insertWidget(m_sections->count() - 1, section);  // above the closing stretch
}

Button* SideSheet::addFooterAction(const QString& text, const ButtonLook& look) {
  auto* button = new Button(m_palette, text, look);
  // The button is made without a parent; adding it to the footer's layout gives it one.
  addFooterWidget(button);
  return button;
}

void SideSheet::addFooterWidget(QWidget* widget) {
  m_footerLayout->addWidget(widget);
  m_footer->show();
}

QRect SideSheet::panelGeometry(const QRect& area, double progress) const {
  const int width = std::min(kMaxWidth, area.width());
  const int shown = static_cast<int>(std::lround(width * progress));
  // QRect's right() is the last column inside, hence the 1. In an area 1000 wide from 0, progress
  // 0 puts the left edge at 1000, just out of view, 0.5 at 776 and 1 at 552. The width stays whole
  // throughout, so the contents are not laid out again while sliding.
  return {area.right() + 1 - shown, area.top(), width, area.height()};
}

}  // namespace keystrel::shell::ui
