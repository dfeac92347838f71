/*
 * Makes practice texts by filling a list of groups or words and joining it with single spaces. The
 * random generators start a SeededRandom from the seed they are given, so the number and order of
 * draws are part of the result: adding or moving one changes the text an existing seed gives.
 * wordDrill falls back on mixedDrill when the keys spell too few words, and keyDrill puts repeats,
 * pairs, mixed groups and words together.
 */
#include "course/drills.h"

#include "course/seeded_random.h"
#include "course/word_lists.h"

namespace keystrel::course {
namespace {

const QString kSpace = QStringLiteral(" ");
constexpr int kFewestWords = 4;

// The keys the key drill pairs every key with, and the home keys it may use in words.
const QStringList kAnchorKeys{"f", "j", "d", "k"};
const QStringList kHomeKeys{"f", "j", "d", "k", "a", "s", "l", ";"};

constexpr int kKeyDrillMixedGroups = 6;
constexpr int kKeyDrillMixedSize = 3;
constexpr int kKeyDrillWords = 8;

QString pickWords(const QStringList& words, SeededRandom& random, int count) {
  QStringList picked;
  for (int i = 0; i < count; ++i)
    picked.append(random.pick(words));
  return picked.join(kSpace);
}

bool containsAnyKey(const QString& word, const QStringList& keys) {
  for (const QString& key : keys) {
    // Case is ignored, so a capitalised word still counts as practice for its lower-case key.
    if (word.contains(key, Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace

QString repeatDrill(const QStringList& keys, int times) {
  QStringList groups;
  for (const QString& key : keys)
    groups.append(key.repeated(times));
  return groups.join(kSpace);
}

QString alternateDrill(const QStringList& keys, int times) {
  QStringList groups;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    const QString& a = keys.at(i);
    // The index wraps, so the last key pairs with the first. With f and j and times 2, this gives
    // "fjfj jfjf jfjf fjfj". A lone key would pair with itself, so it is skipped and the text is
    // empty.
    const QString& b = keys.at((i + 1) % keys.size());
    if (a == b) continue;
    groups.append((a + b).repeated(times));
    groups.append((b + a).repeated(times));
  }
  return groups.join(kSpace);
}

QString mixedDrill(const QStringList& keys, const QString& seed, int groups, int size) {
  if (keys.isEmpty()) return {};
  SeededRandom random(seed);
  QStringList written;
  for (int group = 0; group < groups; ++group) {
    QString text;
    for (int i = 0; i < size; ++i)
      text += random.pick(keys);
    written.append(text);
  }
  return written.join(kSpace);
}

QString wordDrill(const QStringList& keys, const QString& seed, int count) {
  const QStringList words = wordsTypedWith(keys);
  // The count becomes the number of groups, each of the default four keys.
  if (words.size() < kFewestWords) return mixedDrill(keys, seed, count);
  SeededRandom random(seed);
  return pickWords(words, random, count);
}

QString sentenceDrill(const QString& seed, int count) {
  SeededRandom random(seed);
  QStringList left = practiceSentences();
  QStringList chosen;
  // Taking a sentence out of the list keeps it from being chosen twice. The loop also ends when
  // the list runs out, so a large count gives fewer sentences and no index is drawn from an empty
  // list.
  while (chosen.size() < count && !left.isEmpty())
    chosen.append(left.takeAt(random.pickIndex(left.size())));
  return chosen.join(kSpace);
}

QString keyDrill(const QStringList& givenKeys, const QString& seed) {
  QStringList keys = givenKeys;
  keys.removeAll(kSpace);
  if (keys.isEmpty()) return {};

  SeededRandom random(seed);
  QStringList parts;
  for (const QString& key : keys) {
    QStringList partners = kAnchorKeys;
    // A key that is itself an anchor must not be its own partner; at least three anchors are left
    // to draw from.
    partners.removeAll(key);
    const QString& partner = random.pick(partners);
    // Key a with partner j gives "aaaa ajaj jaja".
    parts.append(key.repeated(4));
    parts.append((key + partner).repeated(2));
    parts.append((partner + key).repeated(2));
  }
  // mixedDrill starts its own generator, so the suffix gives it a different seed from the one used
  // here, and its draws do not advance this one.
  parts.append(
      mixedDrill(keys, seed + QStringLiteral("-mixed"), kKeyDrillMixedGroups, kKeyDrillMixedSize));

  QStringList words;
  // The home keys widen the choice of words, and the filter then drops those that use none of the
  // drilled keys. With fewer than four left, the word part is omitted, as the mixed groups are
  // already there.
  for (const QString& word : wordsTypedWith(keys + kHomeKeys)) {
    if (containsAnyKey(word, keys)) words.append(word);
  }
  if (words.size() >= kFewestWords) parts.append(pickWords(words, random, kKeyDrillWords));
  return parts.join(kSpace);
}

}  // namespace keystrel::course
