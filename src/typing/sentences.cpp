/*
 * Normalises white space and cuts a text into sentences. splitSentences collapses the text first,
 * so that isSentenceBreak can judge each single space by the characters around it.
 */
#include "typing/sentences.h"

namespace keystrel::typing {
namespace {

bool isSentenceEnd(QChar c) {
  return c == u'.' || c == u'?' || c == u'!';
}

bool isCloser(QChar c) {
  return c == u'"' || c == u'\'' || c == u')' || c == u']';
}

bool isOpener(QChar c) {
  return c == u'"' || c == u'\'' || c == u'(' || c == u'[';
}

bool isSentenceStart(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The space at `index` of a collapsed text (never its first character) separates two
// sentences.
bool isSentenceBreak(const QString& text, qsizetype index) {
  const QChar last = text.at(index - 1);
  // The index test keeps a text that opens with a closing mark and a space from being read before
  // its start.
  const bool ends =
      isSentenceEnd(last) || (isCloser(last) && index >= 2 && isSentenceEnd(text.at(index - 2)));
  if (!ends) return false;
  qsizetype next = index + 1;
  if (next < text.size() && isOpener(text.at(next))) ++next;
  return next < text.size() && isSentenceStart(text.at(next));
}

}  // namespace

QString collapseSpaces(const QString& text) {
  return text.simplified();
}

QStringList splitSentences(const QString& text) {
  const QString collapsed = collapseSpaces(text);
  QStringList sentences;
  qsizetype start = 0;
  for (qsizetype i = 0; i < collapsed.size(); ++i) {
    if (collapsed.at(i) != u' ' || !isSentenceBreak(collapsed, i)) continue;
    sentences.append(collapsed.sliced(start, i - start));
    // Steps over the space: "It is 9:15. Then go" breaks at index 11, and the next sentence starts
    // at 12.
    start = i + 1;
  }
  // No space follows the last sentence, so it is added here; an empty text gives an empty list.
  if (start < collapsed.size()) sentences.append(collapsed.sliced(start));
  return sentences;
}

}  // namespace keystrel::typing
