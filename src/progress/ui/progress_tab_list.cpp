/*
 * Keeps one tab of the row chosen. Clicks, choose() and keyboard moves all end in chooseAt, the
 * one place that updates m_chosen, the buttons and their focus policies, and then announces a real
 * change. Buttons are made in the order of progressTabs(), so one index serves both lists.
 */
#include "progress/ui/progress_tab_list.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "progress/ui/progress_tab_button.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::progress::ui {
namespace {

QString iconOf(ProgressTab tab) {
  switch (tab) {
    case ProgressTab::Overview:
      return QStringLiteral("chart-line");
    case ProgressTab::Learning:
      return QStringLiteral("graduation-cap");
    case ProgressTab::Games:
      return QStringLiteral("gamepad-2");
    case ProgressTab::Analysis:
      break;
  }
  // Serves Analysis, whose case breaks out of the switch, and any value not named there.
  return QStringLiteral("keyboard");
}

}  // namespace

ProgressTabList::ProgressTabList(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  installAccessibility();
  setAccessibleName(QStringLiteral("Progress sections"));
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(shell::ui::kSpace1, shell::ui::kSpace1, shell::ui::kSpace1,
                          shell::ui::kSpace1);
  row->setSpacing(shell::ui::kSpace1);
  const QList<ProgressTabEntry>& tabs = progressTabs();
  for (qsizetype i = 0; i < tabs.size(); ++i) {
    auto* button = new ProgressTabButton(palette, tabs.at(i).label, iconOf(tabs.at(i).tab), this);
    connect(button, &QAbstractButton::clicked, this, [this, i] { chooseAt(static_cast<int>(i)); });
    connect(button, &ProgressTabButton::moveAsked, this, &ProgressTabList::move);
    row->addWidget(button);
    m_buttons.append(button);
  }
  shell::ui::repaintOnThemeChange(this, palette);
  // m_chosen is already 0, so this emits nothing; it is needed to check the first button and make
  // it the Tab stop.
  chooseAt(0);
}

void ProgressTabList::choose(ProgressTab tab) {
  const QList<ProgressTabEntry>& tabs = progressTabs();
  for (qsizetype i = 0; i < tabs.size(); ++i) {
    // Looks the tab up by value, so the enum's order need not match the row's. A tab that is not
    // in the list leaves the choice as it was.
    if (tabs.at(i).tab == tab) chooseAt(static_cast<int>(i));
  }
}

void ProgressTabList::chooseAt(int index) {
  const bool changed = index != m_chosen;
  m_chosen = index;
  // Runs even when the index is unchanged: clicking the chosen tab has just unchecked it, and this
  // checks it again.
  for (qsizetype i = 0; i < m_buttons.size(); ++i) {
    ProgressTabButton* button = m_buttons.at(i);
    const bool chosen = i == index;
    button->setChecked(chosen);
    // Only the chosen tab can be reached with the Tab key; the others still take focus on a click.
    button->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
  }
  // Comes last, so a listener that calls chosen() already gets the new tab.
  if (changed) Q_EMIT chosenChanged(chosen());
}

void ProgressTabList::move(shell::ui::RadioMove move) {
  const std::vector<bool> enabled(m_buttons.size(), true);
  const std::optional<int> target = shell::ui::radioMoveTarget(enabled, m_chosen, move);
  if (!target) return;
  chooseAt(*target);
  // Focus follows the choice, so the next arrow press starts from the new tab. Going from 0 to 1,
  // button 1 is checked and chosenChanged is sent before the focus moves.
  m_buttons.at(*target)->setFocus(Qt::TabFocusReason);
}

void ProgressTabList::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), shell::ui::kRadiusLarge, shell::ui::kRadiusLarge);
  painter.fillPath(shape, m_palette.color(shell::ColourRole::Muted));
}

}  // namespace keystrel::progress::ui
