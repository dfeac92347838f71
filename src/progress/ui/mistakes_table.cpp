/*
 * Fills a table of typing mistakes, one row for each pair of wanted and pressed key, entirely in
 * the constructor. The first pair's count becomes the scale for every row's bar, so the pairs must
 * arrive with the largest count first. timesCell turns a count and that scale into a small painted
 * bar beside the number.
 */
#include "progress/ui/mistakes_table.h"

#include <QHBoxLayout>
#include <QPainter>

#include "core/number_format.h"
#include "progress/key_display.h"
#include "progress/key_finger.h"
#include "progress/mistake_kind.h"
#include "progress/ui/table_cells.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/badge.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::progress::ui {
namespace {

using shell::ColourRole;
constexpr int kBarWidth = 64;
constexpr int kBarHeight = 6;

// How the count compares with the commonest mistake's.
class CountBar : public QWidget {
 public:
  // The share is used as given, with no clamping, so it has to lie between 0 and 1 for the fill to
  // stay inside the track.
  CountBar(const shell::ui::Palette& palette, double share, QWidget* parent)
      : QWidget(parent), m_palette(palette), m_share(share) {
    setFixedSize(kBarWidth, kBarHeight);
    shell::ui::repaintOnThemeChange(this, palette);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Half of the height of 6 gives a radius of 3, which makes both ends fully round.
    const double radius = kBarHeight / 2.0;
    painter.setBrush(m_palette.color(ColourRole::Muted));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setBrush(m_palette.color(shell::kChart1Role));
    // Painted over the full-width track: a share of 0.25 fills 16 of the 64 pixels.
    painter.drawRoundedRect(QRectF(0, 0, width() * m_share, height()), radius, radius);
  }

 private:
  const shell::ui::Palette& m_palette;
  double m_share;
};

// The cell's accessible name is the number alone, as the bar only repeats it visually. A most of 0
// gives a share of 0 and avoids dividing by zero.
QWidget* timesCell(const shell::ui::Palette& palette, double count, double most) {
  auto* cell = new shell::ui::AccessiblePhrase;
  const QString text = core::formatGroupedNumber(count);
  cell->setAccessibleName(text);
  auto* row = new QHBoxLayout(cell);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace2);
  // Pushes the bar and number to the right, in line with the column's alignment.
  row->addStretch(1);
  row->addWidget(new CountBar(palette, most > 0 ? count / most : 0, cell), 0, Qt::AlignVCenter);
  row->addWidget(textCell(palette, text));
  return cell;
}

}  // namespace

MistakesTable::MistakesTable(const shell::ui::Palette& palette, const QList<MistakePair>& pairs,
                             const keyboard::KeyboardLayout& layout, QWidget* parent)
    : DataTable(QStringLiteral("Common typing mistakes"),
                {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight}, parent) {
  setHeaders({headerCell(palette, QStringLiteral("Wanted")),
              headerCell(palette, QStringLiteral("Pressed")),
              headerCell(palette, QStringLiteral("What happened")),
              headerCell(palette, QStringLiteral("Times"))});
  // Takes the front pair as the largest without searching. With counts of 20 and 5 the shares are
  // 1 and 0.25; a larger count further down would give a share above 1.
  const double most = pairs.isEmpty() ? 0 : pairs.front().count;
  for (const MistakePair& pair : pairs) {
    addRow({keyCapCell(palette, keyDisplayLabel(pair.expected, layout),
                       keyFinger(pair.expected, layout)),
            keyCapCell(palette, keyDisplayLabel(pair.typed, layout), keyFinger(pair.typed, layout)),
            new shell::ui::Badge(palette, mistakeKindLabel(pair.kind), QString(),
                                 shell::ui::kOutlineBadge),
            timesCell(palette, pair.count, most)});
  }
}

}  // namespace keystrel::progress::ui
