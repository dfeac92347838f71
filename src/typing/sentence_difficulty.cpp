/*
 * Grades a sentence in one pass over its characters.
 */
#include "typing/sentence_difficulty.h"

namespace keystrel::typing {
namespace {

constexpr qsizetype kLongestEasySentence = 95;

bool isHardCharacter(QChar c) {
  return (c >= u'0' && c <= u'9') || QStringView(u"$%&()[]/#@+=").contains(c);
}

bool isEasyCharacter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || QStringView(u" .,'?!").contains(c);
}

}  // namespace

TextDifficulty sentenceDifficulty(const QString& sentence) {
  bool plain = sentence.size() <= kLongestEasySentence;
  for (QChar c : sentence) {
    // A hard character decides at once, whatever the length. One in neither set, such as a
    // semicolon, only rules out Easy, and the scan goes on because a digit may still follow.
    if (isHardCharacter(c)) return TextDifficulty::Hard;
    if (!isEasyCharacter(c)) plain = false;
  }
  return plain ? TextDifficulty::Easy : TextDifficulty::Medium;
}

}  // namespace keystrel::typing
