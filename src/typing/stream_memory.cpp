#include "typing/stream_memory.h"

#include "typing/sentences.h"

namespace keystrel::typing {

QString StreamMemory::remember(const QString& text, PassageCategory category) {
  const QString collapsed = collapseSpaces(text);
  m_texts.insert(collapsed);
  for (const QString& sentence : splitSentences(collapsed))
    m_serials.insert(sentence, ++m_lastSerial);
  ++m_textsServed;
  m_lastCategory = category;
  return collapsed;
}

}  // namespace keystrel::typing
