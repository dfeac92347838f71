/*
 * Rewrites UTF-16 text so that a surrogate without its partner is carried by two ordinary units,
 * and turns such text back. Marking walks the text once, copies valid pairs whole and hands other
 * units to appendMarked; for JSON source it also tracks whether it is inside a string. Both ways
 * back share unmarked, which differs only in whether a surrogate comes out raw or as an escape.
 */
#include "records/surrogate_marks.h"

namespace keystrel::records {
namespace {

constexpr char16_t kMark = 0xFDD0;
constexpr char16_t kFirstPayload = 0xE000;

bool isSurrogate(char16_t unit) {
  // U+D800 to U+DFFF share their top five bits: 0xDC01 & 0xF800 is 0xD800, while 0xE000 keeps
  // 0xE000.
  return (unit & 0xF800) == 0xD800;
}

void appendMarked(QString& out, char16_t unit) {
  if (unit == kMark) {
    out += QChar(kMark);
    out += QChar(kMark);
  } else if (isSurrogate(unit)) {
    out += QChar(kMark);
    // A lone U+DC01 has offset 0x401 and is held as the mark and U+E401; the whole surrogate range
    // lands on U+E000 to U+E7FF, the range unmarked tests for.
    out += QChar(static_cast<char16_t>(kFirstPayload + (unit - 0xD800)));
  } else {
    out += QChar(unit);
  }
}

int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The unit of a \uXXXX escape starting at `at`, or none.
std::optional<char16_t> escapedUnit(const QString& text, qsizetype at) {
  // The length is tested first because at() needs an index inside the text; a caller may therefore
  // pass a position past the end and get none.
  if (at + 6 > text.size() || text.at(at) != QLatin1Char('\\') ||
      text.at(at + 1) != QLatin1Char('u')) {
    return std::nullopt;
  }
  char16_t unit = 0;
  for (qsizetype k = at + 2; k < at + 6; ++k) {
    const int digit = hexDigit(text.at(k).unicode());
    if (digit < 0) return std::nullopt;
    unit = static_cast<char16_t>(unit * 16 + digit);
  }
  return unit;
}

enum class Surrogates { Raw, Escaped };

QString unmarked(const QString& marked, Surrogates form) {
  if (!marked.contains(QChar(kMark))) return marked;
  QString out;
  out.reserve(marked.size());
  for (qsizetype i = 0; i < marked.size(); ++i) {
    const char16_t unit = marked.at(i).unicode();
    const char16_t next = i + 1 < marked.size() ? marked.at(i + 1).unicode() : 0;
    // A mark that starts no known pair is copied as it is. At the end of the text `next` is 0, so
    // a trailing mark also stays.
    if (unit != kMark || (next != kMark && (next < kFirstPayload || next > 0xE7FF))) {
      out += QChar(unit);
      continue;
    }
    ++i;
    if (next == kMark) {
      out += QChar(kMark);
    } else {
      const char16_t surrogate = static_cast<char16_t>(0xD800 + (next - kFirstPayload));
      if (form == Surrogates::Raw) {
        out += QChar(surrogate);
      } else {
        out += QStringLiteral("\\u%1").arg(surrogate, 4, 16, QLatin1Char('0'));
      }
    }
  }
  return out;
}

}  // namespace

bool mayHoldLoneSurrogates(const QString& jsonText) {
  for (const QChar c : jsonText) {
    if (isSurrogate(c.unicode()) || c.unicode() == kMark) return true;
  }
  return jsonText.contains(QLatin1String("\\u"));
}

QString markLoneSurrogates(const QString& jsonText) {
  QString out;
  out.reserve(jsonText.size());
  bool inString = false;
  const qsizetype size = jsonText.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t unit = jsonText.at(i).unicode();
    if (!inString || unit == u'"') {
      // Flips only on a quote. An escaped quote never gets here, as the backslash branch below
      // consumes it.
      inString = inString != (unit == u'"');
      out += QChar(unit);
      continue;
    }
    if (unit == u'\\') {
      const std::optional<char16_t> escaped = escapedUnit(jsonText, i);
      if (!escaped) {
        out += QStringView(jsonText).mid(i, 2);
        ++i;
        continue;
      }
      const std::optional<char16_t> following = escapedUnit(jsonText, i + 6);
      if (QChar::isHighSurrogate(*escaped) && following && QChar::isLowSurrogate(*following)) {
        out += QStringView(jsonText).mid(i, 12);
        // Eleven here and one from the loop step over both six-unit escapes.
        i += 11;
      } else if (isSurrogate(*escaped) || *escaped == kMark) {
        // Only this escape is consumed, so whatever follows a lone high surrogate is judged afresh
        // in the next round.
        appendMarked(out, *escaped);
        i += 5;
      } else {
        out += QStringView(jsonText).mid(i, 6);
        i += 5;
      }
      continue;
    }
    if (QChar::isHighSurrogate(unit) && i + 1 < size &&
        QChar::isLowSurrogate(jsonText.at(i + 1).unicode())) {
      out += QStringView(jsonText).mid(i, 2);
      ++i;
      continue;
    }
    appendMarked(out, unit);
  }
  return out;
}

QString markedText(const QString& text) {
  if (!mayHoldLoneSurrogates(text)) return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text.at(i + 1).unicode())) {
      out += QStringView(text).mid(i, 2);
      ++i;
    } else {
      appendMarked(out, unit);
    }
  }
  return out;
}

QString unmarkedText(const QString& marked) {
  return unmarked(marked, Surrogates::Raw);
}

QString escapedMarks(const QString& dumped) {
  return unmarked(dumped, Surrogates::Escaped);
}

}  // namespace keystrel::records
