/*
 * Loads the .ttf files in the program's resources into Qt's font database, and sets family,
 * drawing style and size on fonts.
 */
#include "shell/ui/fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace keystrel::shell::ui {

bool registerEmbeddedFonts() {
  bool allRead = true;
  const QDir fonts(QStringLiteral(":/fonts"));
  const QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files);
  for (const QString& file : files) {
    // A failure is a negative id. The loop goes on, so one unreadable file does not keep the
    // others from loading.
    if (QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0) allRead = false;
  }
  // Finding no files counts as failure too.
  return allRead && !files.isEmpty();
}

void setTextFamily(QFont& font, TextFamily family) {
  if (family == TextFamily::Mono) {
    font.setFamily(kMonoFontFamily);
    font.setStyleHint(QFont::Monospace);
    // Kerning would shift letters off their even cells.
    font.setKerning(false);
    font.setStyleStrategy(kMonoStyleStrategy);
  } else {
    font.setFamily(kInterfaceFontFamily);
    font.setStyleStrategy(kInterfaceStyleStrategy);
  }
}

QFont fontAtSize(TextFamily family, qreal pixelSize, QFont::Weight weight) {
  QFont font(kInterfaceFontFamily);
  setTextFamily(font, family);
  // QFont takes whole pixels, so 15.5 becomes 16.
  font.setPixelSize(qRound(pixelSize));
  font.setWeight(weight);
  return font;
}

}  // namespace keystrel::shell::ui
