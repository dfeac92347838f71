#pragma once

#include <QString>
#include <QStringList>

namespace keystrel::course {

// Drill texts, made rather than stored: the same keys and seed always give the same text.
// Keys are the characters the learner's keys type, as a rule one each. Groups and words are
// joined by single spaces, and a generator given no keys gives an empty text.

// Each key written `times` times: "ffff jjjj".
QString repeatDrill(const QStringList& keys, int times = 4);
// Every neighbouring pair both ways round, the last key paired with the first.
QString alternateDrill(const QStringList& keys, int times = 2);
// `groups` groups of `size` keys drawn at random.
QString mixedDrill(const QStringList& keys, const QString& seed, int groups = 8, int size = 4);
// `count` words drawn from those the keys can type; random groups when fewer than four exist.
QString wordDrill(const QStringList& keys, const QString& seed, int count = 12);
// `count` different sentences.
QString sentenceDrill(const QString& seed, int count = 2);
// Works each key against the home keys: repeats, pairs with an anchor key, random groups and
// words. The space is left out, as a drill text never starts, ends or doubles a space.
QString keyDrill(const QStringList& keys, const QString& seed);

}  // namespace keystrel::course
