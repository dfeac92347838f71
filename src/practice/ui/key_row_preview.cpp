/*
 * Lays out rows of key caps and builds a plain-text version of each row alongside. addCaps serves
 * one hand at a time and returns the labels it placed, so the text in m_rowTexts comes from the
 * same keys, in the same order, as the caps.
 */
#include "practice/ui/key_row_preview.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "keyboard/ui/key_cap.h"
#include "shell/ui/controls/spacing.h"

namespace keystrel::practice::ui {
namespace {

QStringList addCaps(const shell::ui::Palette& palette, const QList<PreviewKey>& keys,
                    QHBoxLayout* row, QWidget* parent) {
  QStringList labels;
  for (const PreviewKey& key : keys) {
    auto* cap = new keyboard::ui::KeyCap(palette, key.label, parent);
    cap->setStyle(keyboard::ui::kKeyCapXs);
    cap->setFinger(key.finger);
    cap->setTone(keyboard::ui::KeyCapTone::Hint);
    cap->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(cap);
    labels.append(key.label);
  }
  return labels;
}

}  // namespace

KeyRowPreview::KeyRowPreview(const shell::ui::Palette& palette, const QList<PreviewRow>& rows,
                             QWidget* parent)
    : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace1);
  for (const PreviewRow& keys : rows) {
    auto* row = new QHBoxLayout;
    row->setSpacing(shell::ui::kSpace1);
    const QStringList left = addCaps(palette, keys.left, row, this);
    // The gap belongs between two hands, so a row with keys for one hand has none. The text
    // follows the same rule: left keys Q and W with nothing on the right give "Q W", without a
    // bar.
    if (!keys.left.isEmpty() && !keys.right.isEmpty()) row->addSpacing(shell::ui::kSpace3);
    const QStringList right = addCaps(palette, keys.right, row, this);
    // Takes the remaining width, so the caps stay together at the left.
    row->addStretch(1);
    column->addLayout(row);
    QStringList text = left;
    if (!left.isEmpty() && !right.isEmpty()) text.append(QStringLiteral("|"));
    m_rowTexts.append((text + right).join(QLatin1Char(' ')));
  }
}

}  // namespace keystrel::practice::ui
