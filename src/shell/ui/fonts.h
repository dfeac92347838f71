#pragma once

#include <QFont>
#include <QString>

namespace keystrel::shell::ui {

inline const QString kInterfaceFontFamily = QStringLiteral("Bricolage Grotesque");
inline const QString kMonoFontFamily = QStringLiteral("JetBrains Mono");

inline constexpr QFont::StyleStrategy kInterfaceStyleStrategy = QFont::PreferAntialias;
// One character, one cell: no ligatures joining what the learner types key by key, and no
// shaping work for scripts that need none.
inline constexpr QFont::StyleStrategy kMonoStyleStrategy =
    QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping);

// The size of text that names none, 1 rem.
inline constexpr double kBaseTextPx = 16.0;

enum class TextFamily { Interface, Mono };

// Registers the fonts carried inside the program; must run before the first paint.
// False when any of them could not be read.
bool registerEmbeddedFonts();

// Gives `font` the family and how it is drawn (monospaced text unshaped), keeping its size
// and weight.
void setTextFamily(QFont& font, TextFamily family);

// A font at a size the widget's geometry sets (key legends scaled to the key, the passage
// following the width). Text of a fixed size names a TextStyle instead (fontFor).
QFont fontAtSize(TextFamily family, qreal pixelSize, QFont::Weight weight = QFont::Normal);

}  // namespace keystrel::shell::ui
