/*
 * Lays out one figure as a card: a label row with an optional icon, the value with an optional
 * unit, and an optional hint below. The constructor builds everything from the content it is
 * given, and parts left empty get no widget at all. The labels do not change after that; the card
 * only repaints its own surface, when the theme changes or Qt asks for it.
 */
#include "typing/ui/stat_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "shell/ui/card.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::typing::ui {

namespace {

using shell::ColourRole;
using shell::ui::TextFamily;
using shell::ui::TextStyle;

// Sizes in pixels that differ between the two card sizes. The constants below fill them in by
// position, so the order of the fields matters.
struct StatCardMetrics {
  int padding;
  double valuePx;
  double unitPx;
  int iconPx;
};

constexpr StatCardMetrics kRegular{16, 28.0, 14.0, 14};
constexpr StatCardMetrics kSmall{12, 20.0, 12.0, 12};

}  // namespace

StatCard::StatCard(const shell::ui::Palette& palette, const StatCardContent& content, StatTone tone,
                   StatCardSize size, QWidget* parent)
    : QWidget(parent), m_palette(palette), m_content(content) {
  const StatCardMetrics& metrics = size == StatCardSize::Small ? kSmall : kRegular;
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(metrics.padding, metrics.padding, metrics.padding, metrics.padding);
  column->setSpacing(shell::ui::kSpace1_5);

  auto* top = new QHBoxLayout;
  top->setSpacing(shell::ui::kSpace1_5);
  if (!content.icon.isEmpty()) {
    top->addWidget(shell::ui::lineIconLabel(palette, content.icon, ColourRole::MutedForeground,
                                            metrics.iconPx, this));
  }
  auto* label = new QLabel(content.label, this);
  shell::ui::applyTextStyle(label, palette,
                            TextStyle{13.0, QFont::Medium, ColourRole::MutedForeground});
  top->addWidget(label);
  top->addStretch(1);
  column->addLayout(top);

  auto* figure = new QHBoxLayout;
  figure->setSpacing(shell::ui::kSpace1);
  auto* value = new QLabel(content.value, this);
  const ColourRole valueColour =
      tone == StatTone::Primary ? ColourRole::Primary : ColourRole::Foreground;
  shell::ui::applyTextStyle(value, palette,
                            TextStyle{metrics.valuePx, QFont::Bold, valueColour, TextFamily::Mono});
  // Value and unit are aligned on their baselines because their sizes differ: on a regular card a
  // 28 px figure and a 14 px unit then stand on the same line of writing.
  figure->addWidget(value, 0, Qt::AlignBaseline);
  if (!content.unit.isEmpty()) {
    auto* unit = new QLabel(content.unit, this);
    shell::ui::applyTextStyle(unit, palette,
                              TextStyle{metrics.unitPx, std::nullopt, ColourRole::MutedForeground});
    figure->addWidget(unit, 0, Qt::AlignBaseline);
  }
  figure->addStretch(1);
  column->addLayout(figure);

  if (!content.hint.isEmpty()) {
    auto* hint = new shell::ui::WrappedLabel(content.hint, this);
    shell::ui::applyTextStyle(hint, palette, shell::ui::kHintText);
    column->addWidget(hint);
  }
  // Extra height goes below the text, so cards stretched to the same height still have their
  // labels and figures at the top.
  column->addStretch(1);
  // Joins the texts into one name for screen readers. The filter keeps parts with at least one
  // visible character, so an empty unit or hint leaves no double space: "Best speed", "92", "wpm"
  // and no hint become "Best speed 92 wpm".
  setAccessibleName(QStringList{content.label, content.value, content.unit, content.hint}
                        .filter(QRegularExpression(QStringLiteral("\\S")))
                        .join(QLatin1Char(' ')));
  shell::ui::repaintOnThemeChange(this, palette);
}

// Paints only the card's surface; the texts are child widgets, which Qt draws on top.
void StatCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  shell::ui::paintCard(painter, rect(), m_palette, shell::ui::kRadiusExtraLarge);
}

}  // namespace keystrel::typing::ui
