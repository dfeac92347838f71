/*
 * Supplies the fixed practice texts and picks out the words that a given set of keys can type.
 * Each list is built on the first call of its function and then shared by reference for the rest
 * of the program. The filter reads the two word lists in turn and leaves the sentences out.
 */
#include "course/word_lists.h"

#include <algorithm>
#include <iterator>

#include <QSet>

namespace keystrel::course {

// The order matters to callers of wordsTypedWith, which keeps it: the short home-row words at the
// front come out first. A repeat raises a word's share in a random draw, so removing duplicates
// here would change how often words turn up.
const QStringList& starterWords() {
  // "flask" stands twice on purpose: it is drawn twice as often.
  static const QStringList words{
      "a",     "ad",    "as",    "ask",   "add",   "all",   "fall",    "lad",   "lads",
      "sad",   "salad", "flask", "dad",   "dads",  "fads",  "lass",    "asks",  "falls",
      "half",  "flak",  "alas",  "aha",   "ala",   "adds",  "alfalfa", "skald", "flask",
      "dial",  "the",   "and",   "for",   "her",   "his",   "she",     "had",   "has",
      "was",   "are",   "that",  "this",  "with",  "have",  "from",    "they",  "were",
      "said",  "each",  "there", "their", "which", "where", "these",   "those", "would",
      "could", "sell",  "lake",  "last",  "least", "fresh", "false",   "shall", "still"};
  return words;
}

// The words stand in alphabetical order, but nothing in this file searches by it; the filter
// checks each word in turn. Keep new entries to single words without spaces, since a space would
// have to be among the keys for the entry to pass.
const QStringList& commonWords() {
  static const QStringList words{
      "about",    "above",     "after",   "again",   "against",   "along",    "always",   "among",
      "another",  "answer",    "any",     "around",  "because",   "been",     "before",   "began",
      "begin",    "being",     "below",   "between", "both",      "bring",    "build",    "call",
      "came",     "cannot",    "care",    "carry",   "change",    "children", "city",     "class",
      "close",    "come",      "common",  "country", "course",    "cover",    "cross",    "dark",
      "deep",     "different", "does",    "done",    "door",      "down",     "draw",     "during",
      "early",    "earth",     "eight",   "enough",  "even",      "ever",     "every",    "example",
      "face",     "fact",      "family",  "far",     "father",    "feel",     "few",      "field",
      "find",     "first",     "follow",  "food",    "form",      "found",    "four",     "friend",
      "full",     "game",      "gave",    "give",    "going",     "good",     "great",    "green",
      "group",    "grow",      "hand",    "happy",   "hard",      "head",     "hear",     "heard",
      "help",     "here",      "high",    "himself", "hold",      "home",     "hope",     "hour",
      "house",    "however",   "hundred", "idea",    "important", "inside",   "instead",  "just",
      "keep",     "kind",      "knew",    "know",    "land",      "language", "large",    "late",
      "later",    "learn",     "leave",   "left",    "less",      "letter",   "life",     "light",
      "like",     "line",      "list",    "little",  "live",      "long",     "look",     "love",
      "made",     "make",      "many",    "mark",    "matter",    "mean",     "might",    "mind",
      "minute",   "miss",      "money",   "month",   "more",      "morning",  "most",     "mother",
      "mountain", "move",      "much",    "music",   "must",      "name",     "near",     "need",
      "never",    "next",      "night",   "nothing", "notice",    "number",   "often",    "once",
      "only",     "open",      "order",   "other",   "over",      "paper",    "part",     "party",
      "past",     "people",    "perhaps", "picture", "piece",     "place",    "plant",    "play",
      "point",    "power",     "present", "problem", "public",    "question", "quick",    "quiet",
      "rain",     "reach",     "read",    "ready",   "really",    "reason",   "remember", "right",
      "river",    "road",      "room",    "round",   "same",      "school",   "science",  "second",
      "seem",     "sentence",  "several", "short",   "should",    "show",     "side",     "since",
      "small",    "sometimes", "song",    "soon",    "sound",     "space",    "special",  "stand",
      "start",    "state",     "stay",    "step",    "stood",     "stop",     "story",    "study",
      "such",     "summer",    "sure",    "table",   "take",      "talk",     "teacher",  "tell",
      "than",     "thank",     "them",    "then",    "thing",     "think",    "third",    "though",
      "thought",  "three",     "through", "time",    "today",     "together", "told",     "took",
      "toward",   "town",      "tree",    "true",    "turn",      "under",    "until",    "upon",
      "usually",  "very",      "voice",   "walk",    "want",      "warm",     "watch",    "water",
      "week",     "well",      "went",    "what",    "when",      "while",    "white",    "whole",
      "why",      "wide",      "wind",    "window",  "without",   "word",     "work",     "world",
      "write",    "year",      "young"};
  return words;
}

// These are returned whole and are not matched against the learner's keys, so a caller that needs
// only known keys must check them itself.
const QStringList& practiceSentences() {
  static const QStringList sentences{"The dad asks for a salad.",
                                     "She had a small glass of water.",
                                     "They found the old map under the table.",
                                     "We walk to the river every morning.",
                                     "A quiet room is a good place to read.",
                                     "He wrote the letter twice before sending it.",
                                     "The garden looks greener after the rain.",
                                     "Keep your fingers on the home row.",
                                     "Practice a little every day and it sticks.",
                                     "The train was late again this morning.",
                                     "She plays the same song until it is right.",
                                     "Open the window and let the air in.",
                                     "Every answer starts with a better question.",
                                     "The bread needs more time to rise.",
                                     "He found the book he had lost last winter."};
  return sentences;
}

// Collects the allowed characters first and then tests every word against them. Keys A, S, D, K
// and Shift allow a, s, d and k, which gives a, ad, as, ask, add, sad, dad, dads, asks and adds,
// and nothing from the common words. Without any one-character key the result is empty.
QStringList wordsTypedWith(const QStringList& keys) {
  // Words are made of single characters, so only keys of one character can type them.
  QSet<QChar> allowed;
  for (const QString& key : keys) {
    const QString lower = key.toLower();
    // The length is tested after lowering, because lowering can change it. Named keys such as
    // "Shift" drop out here, and "A" and "a" become one entry in the set.
    if (lower.size() == 1) allowed.insert(lower.at(0));
  }
  // A single letter outside the set rejects the whole word. Letters are lowered here too, so a
  // capital in a list would not shut its word out.
  const auto typeable = [&allowed](const QString& word) {
    return std::all_of(word.begin(), word.end(),
                       [&allowed](QChar letter) { return allowed.contains(letter.toLower()); });
  };
  QStringList words;
  // Starter words go first because the result keeps the order of this loop. The pointers stay
  // valid since both lists are static, and the copy drops no repeats: with F, L, A, S and K,
  // "flask" appears twice.
  for (const QStringList* list : {&starterWords(), &commonWords()}) {
    std::copy_if(list->begin(), list->end(), std::back_inserter(words), typeable);
  }
  return words;
}

}  // namespace keystrel::course
