/*
 * Builds the widgets that fill table cells: headers, plain text, key caps and fingers. Each
 * function returns a new widget without a parent, so the caller has to place it somewhere that
 * takes ownership. A missing finger is a normal case, shown in a quieter form rather than as an
 * empty cell.
 */
#include "progress/ui/table_cells.h"

#include <QHBoxLayout>
#include <QLabel>

#include "keyboard/ui/finger_swatch.h"
#include "keyboard/ui/key_cap.h"
#include "progress/key_display.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::progress::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kHeaderText{12.0, QFont::Medium, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kCellText{13.0, std::nullopt, ColourRole::Foreground};
constexpr shell::ui::TextStyle kMutedCellText{13.0, std::nullopt, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kStrongCellText{13.0, QFont::DemiBold, ColourRole::Foreground};

}  // namespace

QWidget* headerCell(const shell::ui::Palette& palette, const QString& text) {
  auto* label = new QLabel(text);
  shell::ui::applyTextStyle(label, palette, kHeaderText);
  return label;
}

QWidget* textCell(const shell::ui::Palette& palette, const QString& text, bool muted, bool strong) {
  auto* label = new QLabel(text);
  shell::ui::applyTextStyle(label, palette,
                            strong ? kStrongCellText : (muted ? kMutedCellText : kCellText));
  return label;
}

QWidget* keyCapCell(const shell::ui::Palette& palette, const QString& label,
                    std::optional<keyboard::Finger> finger) {
  auto* cap = new keyboard::ui::KeyCap(palette, label);
  cap->setStyle(keyboard::ui::kKeyCapXs);
  cap->setFinger(finger);
  // Without a finger there is no colour to hint at, so the cap stays neutral.
  cap->setTone(finger ? keyboard::ui::KeyCapTone::Hint : keyboard::ui::KeyCapTone::Neutral);
  cap->setAccessibleName(label);
  return cap;
}

QWidget* fingerCell(const shell::ui::Palette& palette, std::optional<keyboard::Finger> finger) {
  // Has to come first, since the swatch below reads *finger. An unknown finger gets muted text and
  // no swatch.
  if (!finger) return textCell(palette, fingerNameOrUnknown(finger), true);
  auto* cell = new shell::ui::AccessiblePhrase;
  const QString name = fingerNameOrUnknown(finger);
  // The cell itself carries the finger's name, so assistive tools can read it from the cell as a
  // whole and not only from the label inside.
  cell->setAccessibleName(name);
  auto* row = new QHBoxLayout(cell);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace2);
  row->addWidget(new keyboard::ui::FingerSwatch(palette, *finger, 10, cell));
  auto* label = new QLabel(name, cell);
  shell::ui::applyTextStyle(label, palette, kCellText);
  row->addWidget(label);
  // Takes up the spare width, so the swatch and name stay together at the left of a wide column.
  row->addStretch(1);
  return cell;
}

}  // namespace keystrel::progress::ui
