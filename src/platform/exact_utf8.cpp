#include "platform/exact_utf8.h"

#include <cstring>

namespace keystrel::platform {
namespace {

void appendCodePoint(QByteArray& out, char32_t code) {
  if (code < 0x80) {
    out.append(static_cast<char>(code));
  } else if (code < 0x800) {
    out.append(static_cast<char>(0xC0 | (code >> 6)));
    out.append(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.append(static_cast<char>(0xE0 | (code >> 12)));
    out.append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.append(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.append(static_cast<char>(0xF0 | (code >> 18)));
    out.append(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.append(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// A three-byte sequence for a surrogate: ED A0..BF xx. ED is rare in text, so memchr finds
// the few places worth a look.
bool holdsLoneSurrogate(const char* bytes, qsizetype size) {
  const char* end = bytes + size;
  for (const char* at = bytes; at < end;) {
    at = static_cast<const char*>(std::memchr(at, 0xED, static_cast<size_t>(end - at)));
    if (!at) return false;
    if (at + 1 < end && static_cast<unsigned char>(at[1]) >= 0xA0) return true;
    ++at;
  }
  return false;
}

// Any surrogate at all, paired or not. Looks at four units at a time: a record can be a few
// hundred thousand characters, and this runs on every write.
bool holdsSurrogate(const QString& text) {
  const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype size = text.size();
  qsizetype i = 0;
  for (; i + 4 <= size; i += 4) {
    quint64 lanes;
    std::memcpy(&lanes, units + i, sizeof lanes);
    // A lane is zero exactly where a unit lies in D800..DFFF.
    const quint64 y = (lanes & 0xF800F800F800F800ull) ^ 0xD800D800D800D800ull;
    if ((y - 0x0001000100010001ull) & ~y & 0x8000800080008000ull) return true;
  }
  for (; i < size; ++i) {
    if ((units[i] & 0xF800) == 0xD800) return true;
  }
  return false;
}

}  // namespace

QByteArray exactUtf8(const QString& text) {
  if (!holdsSurrogate(text)) return text.toUtf8();
  QByteArray out;
  out.reserve(text.size() * 3);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text.at(i + 1).unicode())) {
      appendCodePoint(out, QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()));
      ++i;
    } else {
      appendCodePoint(out, unit);
    }
  }
  return out;
}

QString fromExactUtf8(const char* bytes, qsizetype size) {
  if (!holdsLoneSurrogate(bytes, size)) return QString::fromUtf8(bytes, size);
  QString out;
  out.reserve(size);
  qsizetype i = 0;
  while (i < size) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
    bool whole = length > 0 && i + length <= size;
    for (int k = 1; whole && k < length; ++k)
      whole = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
    if (!whole) {
      // Anything longer is never a lone surrogate: leave it to the ordinary decoder.
      qsizetype end = i + 1;
      while (end < size && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
        ++end;
      out.append(QString::fromUtf8(bytes + i, end - i));
      i = end;
      continue;
    }
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
    for (int k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    out.append(QChar(static_cast<char16_t>(code)));
    i += length;
  }
  return out;
}

}  // namespace keystrel::platform
