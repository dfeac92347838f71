/*
 * Holds the games' word list and picks words from it by length or by weak keys. The full list and
 * its three-letter group are built once, on first use, and handed out by reference; the other
 * selections are returned by value. Each selection filters the full list, so it starts out in list
 * order.
 */
#include "games/game_words.h"

#include <algorithm>
#include <iterator>

namespace keystrel::games {
namespace {

constexpr qsizetype kFewestWeakKeyWords = 6;

}  // namespace

const QStringList& gameWordList() {
  static const QStringList words{
      // 3
      "cat", "dog", "sun", "hat", "run", "map", "pen", "red", "box", "cup", "bed", "bus", "egg",
      "fox", "jam", "kid", "leg", "mud", "net", "pig", "toy", "van", "web", "zip", "hop", "sit",
      "ten", "big", "wet", "fun",
      // 4
      "fish", "tree", "ball", "moon", "star", "frog", "bird", "cake", "duck", "gold", "hand",
      "jump", "kite", "lamp", "milk", "nest", "park", "rain", "sand", "tent", "wind", "book",
      "door", "farm", "gift", "hill", "leaf", "ring", "soap", "wolf",
      // 5
      "apple", "house", "green", "water", "happy", "bread", "cloud", "dance", "grass", "horse",
      "juice", "light", "mouse", "night", "ocean", "paint", "river", "smile", "table", "train",
      "tiger", "beach", "chair",
      // 6
      "rabbit", "garden", "typing", "yellow", "orange", "purple", "pencil", "planet", "rocket",
      "window", "summer", "winter", "bridge", "forest", "button", "basket", "monkey", "turtle",
      "jungle", "castle",
      // 7
      "rainbow", "chicken", "morning", "picture", "balloon", "bicycle", "kitchen", "blanket",
      // 8
      "keyboard", "computer", "elephant", "sandwich", "umbrella", "dinosaur"};
  return words;
}

const QStringList& threeLetterWords() {
  // Filtering calls gameWordList, which builds the full list if need be, so it does not matter
  // which function is called first.
  static const QStringList words = wordsInLengthRange(3, 3);
  return words;
}

QStringList wordsInLengthRange(int min, int max) {
  QStringList words;
  // An inverted range such as 5 to 3 matches nothing and gives an empty list.
  std::copy_if(
      gameWordList().begin(), gameWordList().end(), std::back_inserter(words),
      [min, max](const QString& word) { return word.size() >= min && word.size() <= max; });
  return words;
}

QStringList wordsWithWeakKeys(const QStringList& weakKeys) {
  if (weakKeys.isEmpty()) return threeLetterWords();
  QStringList words;
  std::copy_if(gameWordList().begin(), gameWordList().end(), std::back_inserter(words),
               [&weakKeys](const QString& word) {
                 // The words are all lowercase and the match is exact, so an uppercase key finds
                 // none.
                 return std::any_of(weakKeys.begin(), weakKeys.end(), [&word](const QString& key) {
                   return word.contains(key, Qt::CaseSensitive);
                 });
               });
  std::stable_sort(words.begin(), words.end(),
                   [](const QString& a, const QString& b) { return a.size() < b.size(); });
  // With "z" as the only weak key just "zip" matches, one word against the six needed, so the
  // three-letter group is returned.
  return words.size() >= kFewestWeakKeyWords ? words : threeLetterWords();
}

}  // namespace keystrel::games
