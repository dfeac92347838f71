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

// Registers the fonts carried inside the program; must run before the first paint.
// False when any of them could not be read.
bool registerEmbeddedFonts();

QFont interfaceFont(qreal pixelSize, QFont::Weight weight = QFont::Normal);
QFont monoFont(qreal pixelSize, QFont::Weight weight = QFont::Normal);

}  // namespace keystrel::shell::ui
