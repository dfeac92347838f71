/*
 * Turns text styles into Qt fonts and colours by two routes. styledFont() and applyTextStyle() lay
 * a style over an existing font and keep the size and weight it omits, while fontFor() and
 * colourFor() put defaults in their place. A coloured label follows the theme through a connection
 * whose handle is kept on the label as a property.
 */
#include "shell/ui/controls/text_style.h"

#include <QLabel>

#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {
namespace {

void applyColour(QLabel* label, const Palette& palette, ColourRole role) {
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, palette.color(role));
  colours.setColor(QPalette::Text, palette.color(role));
  label->setPalette(colours);
}

}  // namespace

QFont styledFont(QFont font, const TextStyle& style) {
  setTextFamily(font, style.family);
  // QFont takes whole pixels, so 12.4 becomes 12 and 12.5 becomes 13.
  if (style.pixelSize) font.setPixelSize(qRound(*style.pixelSize));
  if (style.weight) font.setWeight(*style.weight);
  return font;
}

void applyTextStyle(QLabel* label, const Palette& palette, const TextStyle& style) {
  label->setFont(styledFont(label->font(), style));
  if (!style.colour) return;
  const ColourRole role = *style.colour;
  applyColour(label, palette, role);
  // Restyling the same label must not stack connections.
  const QByteArray tag = "keystrelTextColour";
  if (auto old = label->property(tag.constData()); old.isValid()) {
    QObject::disconnect(old.value<QMetaObject::Connection>());
  }
  // The role is captured by value because the style may be gone when the theme changes; the
  // palette is captured by reference and must outlive the connection.
  const QMetaObject::Connection connection = repaintOnThemeChange(
      label, palette, [label, &palette, role] { applyColour(label, palette, role); });
  label->setProperty(tag.constData(), QVariant::fromValue(connection));
}

QFont fontFor(const TextStyle& style) {
  return fontAtSize(style.family, style.pixelSize.value_or(kBaseTextPx),
                    style.weight.value_or(QFont::Normal));
}

QColor colourFor(const Palette& palette, const TextStyle& style) {
  return palette.color(style.colour.value_or(ColourRole::Foreground));
}

}  // namespace keystrel::shell::ui
