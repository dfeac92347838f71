/*
 * Paints a category's icon, centred on a rounded tile of fixed size. The constructor settles the
 * icon name and the mirroring from the practice id; paintEvent asks for the pixmap in the
 * palette's current colour and the screen's pixel ratio, so a theme change needs no more than a
 * repaint.
 */
#include "practice/ui/category_icon.h"

#include <QHash>
#include <QPainter>

#include "shell/ui/controls/radii.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::practice::ui {
namespace {

// Both hands share one icon, told apart by mirroring. An id missing from the table gets
// "keyboard".
QString iconFor(const QString& practiceId) {
  static const QHash<QString, QString> icons{
      {QStringLiteral("home-row"), QStringLiteral("house")},
      {QStringLiteral("top-row"), QStringLiteral("arrow-up-to-line")},
      {QStringLiteral("bottom-row"), QStringLiteral("arrow-down-to-line")},
      {QStringLiteral("numbers"), QStringLiteral("hash")},
      {QStringLiteral("left-hand"), QStringLiteral("hand")},
      {QStringLiteral("right-hand"), QStringLiteral("hand")},
      {QStringLiteral("words"), QStringLiteral("whole-word")},
      {QStringLiteral("sentences"), QStringLiteral("text")},
  };
  return icons.value(practiceId, QStringLiteral("keyboard"));
}

}  // namespace

CategoryIcon::CategoryIcon(const shell::ui::Palette& palette, const QString& practiceId,
                           QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_name(iconFor(practiceId))
    , m_mirrored(practiceId == QStringLiteral("left-hand")) {
  setFixedSize(kTile, kTile);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  shell::ui::repaintOnThemeChange(this, palette);
}

void CategoryIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_palette.color(shell::ColourRole::Accent));
  painter.drawRoundedRect(rect(), shell::ui::kRadiusLarge, shell::ui::kRadiusLarge);
  const QPixmap& icon =
      m_icon.get(m_name, m_palette.color(shell::ColourRole::Primary), kIcon, devicePixelRatioF());
  // (40 - 20) / 2 leaves 10 pixels on every side.
  const int inset = (kTile - kIcon) / 2;
  if (m_mirrored) {
    // Maps x to 40 - x, so the icon's span from 10 to 30 lands on itself, flipped. With the scale
    // alone it would be drawn at negative x, outside the widget.
    painter.translate(width(), 0);
    painter.scale(-1, 1);
  }
  painter.drawPixmap(inset, inset, icon);
}

}  // namespace keystrel::practice::ui
