/*
 * Records which texts and sentences were served. A sentence's number indexes both m_sentences and
 * m_serials, so numberOf must extend them together.
 */
#include "typing/stream_memory.h"

#include "typing/sentences.h"

namespace keystrel::typing {

int StreamMemory::numberOf(const QString& sentence) {
  const auto found = m_numbers.constFind(sentence);
  if (found != m_numbers.constEnd()) return *found;
  const int number = sentenceCount();
  m_sentences.append(sentence);
  m_numbers.insert(sentence, number);
  m_serials.append(0);
  return number;
}

void StreamMemory::reserveSentences(qsizetype count) {
  m_sentences.reserve(count);
  m_numbers.reserve(count);
  m_serials.reserve(count);
}

QString StreamMemory::remember(const QString& text, PassageCategory category) {
  const QString collapsed = collapseSpaces(text);
  m_texts.insert(collapsed);
  // Serials start at 1, which leaves 0 to mean never served. A sentence that occurs twice in the
  // text keeps the later serial.
  for (const QString& sentence : splitSentences(collapsed))
    m_serials[numberOf(sentence)] = ++m_lastSerial;
  ++m_textsServed;
  m_lastCategory = category;
  return collapsed;
}

bool StreamMemory::wasSentenceServed(const QString& sentence) const {
  const auto found = m_numbers.constFind(sentence);
  // Having a number is not enough: sentences are numbered when the pools are built, before they
  // are served.
  return found != m_numbers.constEnd() && m_serials.at(*found) > 0;
}

}  // namespace keystrel::typing
