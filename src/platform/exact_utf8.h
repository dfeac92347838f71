#pragma once

#include <QByteArray>
#include <QString>

namespace keystrel::platform {

// UTF-8 that carries every QString exactly: a surrogate without its partner, which plain
// UTF-8 cannot hold, is written as its own three-byte sequence instead of being replaced.
// Valid text gives the same bytes as ordinary UTF-8.
QByteArray exactUtf8(const QString& text);
// The inverse of exactUtf8; bytes that are not UTF-8 at all become U+FFFD.
QString fromExactUtf8(const char* bytes, qsizetype size);

}  // namespace keystrel::platform
