#pragma once

#include <optional>

#include <QHash>
#include <QSet>
#include <QString>

#include "typing/passage_category.h"

namespace keystrel::typing {

// What a passage stream has handed out: every text, and for every sentence the serial it got
// when last served, so that the least recently seen sentences are reused first.
class StreamMemory {
 public:
  // Records the text (white space collapsed, which it returns) and numbers its sentences.
  QString remember(const QString& text, PassageCategory category);

  bool wasServed(const QString& collapsedText) const { return m_texts.contains(collapsedText); }
  bool wasSentenceServed(const QString& sentence) const { return m_serials.contains(sentence); }
  // 0 for a sentence never served.
  int serialOf(const QString& sentence) const { return m_serials.value(sentence, 0); }

  int textsServed() const { return m_textsServed; }
  std::optional<PassageCategory> lastCategory() const { return m_lastCategory; }

 private:
  QSet<QString> m_texts;
  QHash<QString, int> m_serials;
  int m_lastSerial = 0;
  int m_textsServed = 0;
  std::optional<PassageCategory> m_lastCategory;
};

}  // namespace keystrel::typing
