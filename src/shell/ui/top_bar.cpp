/*
 * Lays out the top bar and paints its background and lines. Clicks on the toggle and the settings
 * button are passed on as signals and change nothing here; the owner reports back through
 * setSidebarOpen() and setArea(). The theme button works by itself through ThemeMenu.
 */
#include "shell/ui/top_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_menu.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {

TopBar::TopBar(const Palette& palette, ThemeController& theme, Motion& motion, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_toggle(new Button(palette, QStringLiteral("Open or close the navigation"), kGhostButton,
                          kIconButton, this))
    , m_area(new QLabel(this))
    , m_divider(new QWidget(this))
    , m_subtitle(new QLabel(QStringLiteral("Personal learning"), this))
    , m_settings(
          new Button(palette, QStringLiteral("Practice settings"), kGhostButton, kIconButton, this))
    , m_themeMenu(new ThemeMenu(theme, palette, motion, this)) {
  setFixedHeight(kHeight);
  // Holds as long as paintEvent() fills the whole bar, because Qt no longer clears it beforehand.
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_toggle->setIconName(QStringLiteral("panel-left"));
  m_settings->setIconName(QStringLiteral("sliders-horizontal"));
  applyTextStyle(m_area, palette, TextStyle{14.0, QFont::Medium, ColourRole::Foreground});
  applyTextStyle(m_subtitle, palette, TextStyle{14.0, QFont::Normal, ColourRole::MutedForeground});
  // Just reserves a 1 by 16 px place in the row; the layout decides where it ends up.
  m_divider->setFixedSize(1, 16);  // drawn by the bar

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(kSpace3, 0, kSpace4, 0);
  row->setSpacing(kSpace2);
  row->addWidget(m_toggle);
  row->addSpacing(kSpace1);
  row->addWidget(m_area);
  row->addWidget(m_divider);
  row->addWidget(m_subtitle);
  // Takes the spare width, which keeps the settings and theme buttons at the right edge.
  row->addStretch(1);
  row->addWidget(m_settings);
  row->addWidget(m_themeMenu->button());

  connect(m_toggle, &QAbstractButton::clicked, this, &TopBar::toggleSidebar);
  connect(m_settings, &QAbstractButton::clicked, this, &TopBar::practiceSettingsRequested);
  repaintOnThemeChange(this, palette);
}

void TopBar::setArea(const QString& area) {
  m_area->setText(area);
}

void TopBar::setSidebarOpen(bool open) {
  // Updates the toggle's expanded state alone; the sidebar is not touched.
  m_toggle->setExpanded(open);
}

void TopBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), m_palette.color(ColourRole::Background));
  painter.fillRect(QRect(0, height() - 1, width(), 1), m_palette.color(ColourRole::Border));
  // The divider is a direct child, so its geometry is already in the bar's coordinates. Being a
  // plain QWidget it paints nothing over this line.
  painter.fillRect(m_divider->geometry(), m_palette.color(ColourRole::Border));
}

}  // namespace keystrel::shell::ui
