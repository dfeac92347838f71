/*
 * Lays out one result as a small card, label above value, and keeps a copy of the tile for tile()
 * to return.
 */
#include "games/ui/result_tile.h"

#include <QVBoxLayout>

#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::games::ui {

ResultTileCard::ResultTileCard(const shell::ui::Palette& palette, const ResultTile& tile,
                               QWidget* parent)
    : CardWidget(palette, shell::ui::kRadiusLarge, parent), m_tile(tile) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(shell::ui::kSpace3, shell::ui::kSpace2, shell::ui::kSpace3,
                             shell::ui::kSpace2);
  column->addWidget(shell::ui::wrappedLabel(tile.label, palette, shell::ui::kHintText, this));
  column->addWidget(shell::ui::wrappedLabel(tile.value, palette, shell::ui::kHeadingText, this));
  // Lets a screen reader announce the pair as one phrase: label "Accuracy" and value "97%" become
  // "Accuracy: 97%".
  setAccessibleName(tile.label + QStringLiteral(": ") + tile.value);
}

}  // namespace keystrel::games::ui
