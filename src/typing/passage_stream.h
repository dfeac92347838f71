#pragma once

#include <optional>

#include <QList>
#include <QStringView>

#include "typing/category_sentences.h"
#include "typing/passage.h"
#include "typing/passage_random.h"
#include "typing/served_text.h"
#include "typing/stream_memory.h"

namespace keystrel::typing {

// Served when every source is spent, so a test never runs out of text.
inline constexpr QStringView kFallbackText{
    u"Keep your eyes on the screen and your fingers on the home row."};

// The endless text of one test attempt: every admitted passage once, categories taking
// turns; then texts composed from the bank; then sentences already seen, mixed anew. Nothing
// is served twice except the fallback text.
class PassageStream {
 public:
  // Paragraphs in serving order; bank sentences shuffled per category; pools of every
  // category's unique sentences, numbered by the memory, in the order they were gathered.
  PassageStream(QList<Passage> paragraphs, QList<CategorySentences> bank, QList<CategoryPool> pools,
                StreamMemory memory, FractionSource random);

  ServedText next();
  int served() const { return m_memory.textsServed(); }

 private:
  std::optional<ServedText> nextParagraph();
  ServedText serve(const QString& text, PassageCategory category, TextSource source,
                   const QString& id = {});

  QList<Passage> m_paragraphs;
  qsizetype m_nextParagraph = 0;
  QList<CategorySentences> m_bank;
  QList<CategoryPool> m_pools;
  FractionSource m_random;
  StreamMemory m_memory;
};

// Keeps the passages and bank sentences the difficulty admits (all of them for Mixed) and
// draws every random choice from `random`.
PassageStream createPassageStream(const QList<Passage>& catalogue, const QList<BankSentence>& bank,
                                  TextDifficulty difficulty, FractionSource random);

}  // namespace keystrel::typing
