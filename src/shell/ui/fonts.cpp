#include "shell/ui/fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace keystrel::shell::ui {

bool registerEmbeddedFonts() {
  bool allRead = true;
  const QDir fonts(QStringLiteral(":/fonts"));
  const QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files);
  for (const QString& file : files) {
    if (QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0) allRead = false;
  }
  return allRead && !files.isEmpty();
}

namespace {

QFont makeFont(const QString& family, qreal pixelSize, QFont::Weight weight) {
  QFont font(family);
  font.setPixelSize(qRound(pixelSize));
  font.setWeight(weight);
  font.setStyleStrategy(kInterfaceStyleStrategy);
  return font;
}

}  // namespace

QFont interfaceFont(qreal pixelSize, QFont::Weight weight) {
  return makeFont(kInterfaceFontFamily, pixelSize, weight);
}

QFont monoFont(qreal pixelSize, QFont::Weight weight) {
  QFont font = makeFont(kMonoFontFamily, pixelSize, weight);
  font.setStyleHint(QFont::Monospace);
  font.setKerning(false);
  font.setStyleStrategy(kMonoStyleStrategy);
  return font;
}

}  // namespace keystrel::shell::ui
