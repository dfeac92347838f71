/*
 * Lengthens a test's text until enough lies beyond the cursor; the stream version only wraps
 * PassageStream as a source, so the stopping rules live in one loop.
 */
#include "typing/fill_ahead.h"

#include "typing/passage_stream.h"

namespace keystrel::typing {
namespace {

constexpr int kMostTextsPerFill = 1000;

}  // namespace

QString fillAhead(const QString& text, qsizetype cursor, const std::function<QString()>& nextText) {
  QString filled = text;
  // Measured before each request: with 1500 characters already ahead, the source is not asked.
  for (int appended = 0; filled.size() - cursor < kTextAhead && appended < kMostTextsPerFill;
       ++appended) {
    const QString more = nextText();
    if (more.isEmpty()) break;
    if (!filled.isEmpty()) filled.append(u' ');
    filled.append(more);
  }
  return filled;
}

QString fillAhead(const QString& text, qsizetype cursor, PassageStream& stream) {
  return fillAhead(text, cursor, [&stream] { return stream.next().text; });
}

}  // namespace keystrel::typing
