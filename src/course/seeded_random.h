#pragma once

#include <QString>
#include <QtGlobal>

namespace keystrel::course {

// A repeatable stream of numbers in [0, 1) from a text seed, so that the same seed always
// gives the same drill. The seed is hashed over its UTF-16 code units and each draw runs the
// MurmurHash3 32-bit finaliser over the previous state.
class SeededRandom {
 public:
  explicit SeededRandom(const QString& seed);

  double next();

  // An index in [0, size), from one draw.
  qsizetype pickIndex(qsizetype size);

  template <typename List>
  const auto& pick(const List& list) {
    return list.at(pickIndex(list.size()));
  }

 private:
  quint32 m_state;
};

}  // namespace keystrel::course
