#include "shell/ui/fonts.h"

#include <functional>

#include <QLabel>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"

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
// monospaced face would join or redraw as one sign stay two plain characters, however the
// monospaced font was made.
TEST(MonoFont, DrawsEveryCharacterAsItsOwnGlyph) {
  constexpr TextStyle kFigure{20.0, QFont::Bold, std::nullopt, TextFamily::Mono};
  const Palette palette;
  QLabel label;
  applyTextStyle(&label, palette, kFigure);
  struct Case {
    const char* name;
    QFont font;
  };
  const Case cases[] = {
      {"sized by geometry", fontAtSize(TextFamily::Mono, 20)},
      {"a painted style", fontFor(kFigure)},
      {"a styled label", label.font()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(QRawFont::fromFont(c.font).familyName(), kMonoFontFamily);
    for (const char* pair : {"->", "!=", "==", "<=", "fi", "www", "://"}) {
      const QString text = QString::fromLatin1(pair);
      QList<quint32> alone;
      for (const QChar character : text)
        alone += glyphsOf(QString(character), c.font);
      EXPECT_EQ(glyphsOf(text, c.font), alone) << pair;
    }
  }
}

// What a style leaves out, a painted widget takes from the base text.
TEST(TextStyleFont, FillsWhatTheStyleLeavesOut) {
  const Palette palette(ResolvedTheme::Dark);
  const QFont muted = fontFor(kMutedText);
  EXPECT_EQ(muted.pixelSize(), kBaseTextPx);
  EXPECT_EQ(muted.weight(), QFont::Normal);
  EXPECT_EQ(muted.family(), kInterfaceFontFamily);
  EXPECT_EQ(colourFor(palette, kMutedText), palette.color(ColourRole::MutedForeground));
  EXPECT_EQ(colourFor(palette, kSmallText), palette.color(ColourRole::Foreground));
  const QFont heading = fontFor(kHeadingText);
  EXPECT_EQ(heading.pixelSize(), 18);
  EXPECT_EQ(heading.weight(), QFont::DemiBold);
}

}  // namespace
}  // namespace keystrel::shell::ui
