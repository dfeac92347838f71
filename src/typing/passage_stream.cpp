/*
 * Builds and runs the supply of texts for one test attempt. createPassageStream filters passages
 * and bank sentences by difficulty, numbers their sentences in a StreamMemory and moves it all
 * into the stream. next() then tries paragraphs, composed texts, recombined texts and the
 * fallback, in that order. Each text leaves through serve(), which records it in the memory that
 * the later choices consult.
 */
#include "typing/passage_stream.h"

#include "typing/composed_source.h"
#include "typing/interleave_categories.h"
#include "typing/recombined_sources.h"
#include "typing/sentence_difficulty.h"
#include "typing/sentences.h"
#include "typing/shuffle_list.h"

namespace keystrel::typing {
namespace {

bool admits(TextDifficulty chosen, TextDifficulty ofText) {
  return chosen == TextDifficulty::Mixed || chosen == ofText;
}

// Without the check, a sentence found twice in a category could take two places in one recombined
// text.
void addUnique(QList<CategoryPool>& pools, PassageCategory category, int sentence) {
  QList<int>& sentences = entryFor(pools, category).sentences;
  if (!sentences.contains(sentence)) sentences.append(sentence);
}

}  // namespace

PassageStream::PassageStream(QList<Passage> paragraphs, QList<CategorySentences> bank,
                             QList<CategoryPool> pools, StreamMemory memory, FractionSource random)
    : m_paragraphs(std::move(paragraphs))
    , m_bank(std::move(bank))
    , m_pools(std::move(pools))
    , m_random(std::move(random))
    , m_memory(std::move(memory)) {}

ServedText PassageStream::next() {
  if (auto paragraph = nextParagraph()) return *paragraph;
  if (auto composed = composeFromBank(m_bank, m_memory, m_random))
    return serve(composed->text, composed->category, TextSource::Composed);
  auto recombined = recombineByCategory(m_pools, m_memory, m_random);
  if (!recombined) recombined = recombineFromEverything(m_pools, m_memory, m_random);
  if (recombined) return serve(recombined->text, recombined->category, TextSource::Recombined);
  return serve(kFallbackText.toString(), PassageCategory::General, TextSource::Recombined);
}

std::optional<ServedText> PassageStream::nextParagraph() {
  while (m_nextParagraph < m_paragraphs.size()) {
    // The index moves on before the checks below, so a skipped passage is not looked at again.
    const Passage& passage = m_paragraphs.at(m_nextParagraph++);
    // A passage whose text was already served, or that has none, would break the promise
    // of fresh text.
    const QString text = collapseSpaces(passage.text);
    if (text.isEmpty() || m_memory.wasServed(text)) continue;
    return serve(text, passage.category, TextSource::Paragraph, passage.id);
  }
  return std::nullopt;
}

ServedText PassageStream::serve(const QString& text, PassageCategory category, TextSource source,
                                const QString& id) {
  const QString collapsed = m_memory.remember(text, category);
  // served() is read after remember() has counted this text, so a composed text that follows 12
  // paragraphs becomes "composed-13".
  const QString servedId =
      id.isEmpty() ? QStringLiteral("%1-%2").arg(textSourceId(source)).arg(served()) : id;
  return {servedId, collapsed, category, source};
}

PassageStream createPassageStream(const QList<Passage>& catalogue, const QList<BankSentence>& bank,
                                  TextDifficulty difficulty, FractionSource random) {
  QList<Passage> admitted;
  for (const Passage& passage : catalogue) {
    if (admits(difficulty, passage.difficulty)) admitted.append(passage);
  }
  QList<Passage> paragraphs = interleaveCategories(shuffleList(admitted, random));

  QList<CategorySentences> admittedBank;
  for (const BankSentence& entry : bank) {
    const QString sentence = collapseSpaces(entry.text);
    if (!sentence.isEmpty() && admits(difficulty, sentenceDifficulty(sentence)))
      entryFor(admittedBank, entry.category).sentences.append(sentence);
  }

  StreamMemory memory;
  // Passages have up to four sentences; room for them all up front saves rehashing.
  memory.reserveSentences(4 * admitted.size() + bank.size());
  QList<CategoryPool> pools;
  // The pools hold numbers, so a sentence shared by a passage and the bank has one number and one
  // serial wherever it appears.
  for (const Passage& passage : admitted) {
    for (const QString& sentence : splitSentences(passage.text))
      addUnique(pools, passage.category, memory.numberOf(sentence));
  }
  for (const CategorySentences& entry : admittedBank) {
    for (const QString& sentence : entry.sentences)
      addUnique(pools, entry.category, memory.numberOf(sentence));
  }

  // These draws follow those for the passages, so swapping the two shuffles would change the texts
  // a seed replays. The pools are already filled, in catalogue and bank order.
  for (CategorySentences& entry : admittedBank)
    entry.sentences = shuffleList(entry.sentences, random);
  // `random` is moved only after the last shuffle has used it; the stream carries on from the
  // state the shuffles left.
  return PassageStream(std::move(paragraphs), std::move(admittedBank), std::move(pools),
                       std::move(memory), std::move(random));
}

}  // namespace keystrel::typing
