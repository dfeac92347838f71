/*
 * Builds what a practice card shows: the category's keys by row and hand, and a sample text. Keys
 * are found by walking the layout, so they follow its order, and a category key the layout lacks
 * is left out. The text comes from the course drills under a fixed seed.
 */
#include "practice/card_preview.h"

#include "course/drills.h"
#include "keyboard/finger_keys.h"
#include "keyboard/key_label.h"
#include "keyboard/layout_keys.h"

namespace keystrel::practice {
namespace {

const QString kCardSeed = QStringLiteral("practice-card");
constexpr int kCardSentences = 1;
constexpr int kCardWords = 6;

PreviewKey previewKey(const QString& code, const keyboard::KeyboardLayout& layout) {
  const QString character = keyboard::baseCharacter(code, layout).value_or(code);
  return {code, keyboard::keyLabel(character, layout), keyboard::fingerForCode(code)};
}

}  // namespace

QList<PreviewRow> cardKeyRows(const PracticeCategory& category,
                              const keyboard::KeyboardLayout& layout) {
  QList<PreviewRow> rows;
  for (const keyboard::KeyRow& row : layout.rows) {
    PreviewRow preview;
    for (const keyboard::KeyDefinition& key : row.keys) {
      if (!category.keys.contains(key.code)) continue;
      PreviewKey shown = previewKey(key.code, layout);
      // A key with no known finger goes left, as only a finger of the right hand moves a key over.
      const bool right = shown.finger && keyboard::handOf(*shown.finger) == keyboard::Hand::Right;
      (right ? preview.right : preview.left).append(shown);
    }
    if (!preview.left.isEmpty() || !preview.right.isEmpty()) rows.append(preview);
  }
  return rows;
}

QString cardExample(const PracticeCategory& category) {
  switch (category.build) {
    case PracticeBuild::Sentences:
      return course::sentenceDrill(kCardSeed, kCardSentences);
    case PracticeBuild::Words:
      // Unlike the sentence drill, this one is given the category's keys.
      return course::wordDrill(category.keys, kCardSeed, kCardWords);
    case PracticeBuild::Keys:
      break;
  }
  return {};
}

}  // namespace keystrel::practice
