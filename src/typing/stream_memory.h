#pragma once

#include <optional>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "typing/passage_category.h"

namespace keystrel::typing {

// What a passage stream has handed out: every text, and for every sentence the serial it got
// when last served, so that the least recently seen sentences are reused first. Sentences
// carry a number, so that ranking and sorting them by serial needs no string hashing.
class StreamMemory {
 public:
  // The sentence's number, given on first sight.
  int numberOf(const QString& sentence);
  void reserveSentences(qsizetype count);
  const QString& sentence(int number) const { return m_sentences.at(number); }
  int sentenceCount() const { return static_cast<int>(m_sentences.size()); }

  // Records the text (white space collapsed, which it returns) and gives each of its
  // sentences the next serial.
  QString remember(const QString& text, PassageCategory category);

  bool wasServed(const QString& collapsedText) const { return m_texts.contains(collapsedText); }
  bool wasSentenceServed(const QString& sentence) const;
  // 0 for a sentence never served.
  int serialOf(int number) const { return m_serials.at(number); }

  int textsServed() const { return m_textsServed; }
  std::optional<PassageCategory> lastCategory() const { return m_lastCategory; }

 private:
  QStringList m_sentences;
  QHash<QString, int> m_numbers;
  QList<int> m_serials;  // by sentence number
  QSet<QString> m_texts;
  int m_lastSerial = 0;
  int m_textsServed = 0;
  std::optional<PassageCategory> m_lastCategory;
};

}  // namespace keystrel::typing
