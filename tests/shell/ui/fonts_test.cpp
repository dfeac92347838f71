#include "shell/ui/fonts.h"

#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace keystrel::shell::ui {
namespace {

// The glyphs a font draws for a piece of text laid out as one line.
QList<quint32> glyphsOf(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QList<quint32> glyphs;
  for (const QGlyphRun& run : layout.glyphRuns())
    glyphs += run.glyphIndexes();
  return glyphs;
}

// Typed text is judged key by key, so each character keeps its own glyph: pairs the
// monospaced face would join or redraw as one sign stay two plain characters.
TEST(MonoFont, DrawsEveryCharacterAsItsOwnGlyph) {
  const QFont font = monoFont(20);
  ASSERT_EQ(QRawFont::fromFont(font).familyName(), kMonoFontFamily);
  for (const char* pair : {"->", "!=", "==", "<=", "fi", "www", "://"}) {
    const QString text = QString::fromLatin1(pair);
    QList<quint32> alone;
    for (const QChar character : text)
      alone += glyphsOf(QString(character), font);
    EXPECT_EQ(glyphsOf(text, font), alone) << pair;
  }
}

}  // namespace
}  // namespace keystrel::shell::ui
