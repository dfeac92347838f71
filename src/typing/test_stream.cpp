/*
 * Builds the passage stream of one test from a seed, a difficulty and a layout. The shorter
 * overload supplies the built-in texts, and the longer one drops those the layout cannot type
 * before the stream is made.
 */
#include "typing/test_stream.h"

#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "typing/passage_catalogue.h"

namespace keystrel::typing {
namespace {

// Works for any entry type with a `text` member and keeps the order of the list. The result is
// empty when the layout can type none of the texts.
template <typename T>
QList<T> typeableOnly(const QList<T>& entries, const keyboard::KeyboardLayout& layout) {
  QList<T> kept;
  for (const T& entry : entries) {
    if (keyboard::canTypeAll(entry.text, layout)) kept.append(entry);
  }
  return kept;
}

}  // namespace

PassageStream createTestStream(TextDifficulty difficulty, qint64 seed,
                               const keyboard::KeyboardLayout& layout) {
  return createTestStream(difficulty, seed, layout, passageCatalogue(), sentenceBank());
}

PassageStream createTestStream(TextDifficulty difficulty, qint64 seed,
                               const keyboard::KeyboardLayout& layout,
                               const QList<Passage>& catalogue, const QList<BankSentence>& bank) {
  // The catalogue is written for the default layout, so checking it there would only cost time.
  if (layout.id == keyboard::kDefaultLayoutId)
    return createPassageStream(catalogue, bank, difficulty, passageRandom(seed));
  // Each list is filtered on its own, so the stream may draw from fewer texts here than on the
  // default layout, and one seed need not give the same test on both.
  return createPassageStream(typeableOnly(catalogue, layout), typeableOnly(bank, layout),
                             difficulty, passageRandom(seed));
}

}  // namespace keystrel::typing
