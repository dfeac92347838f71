#pragma once

#include <QString>
#include <QtGlobal>

namespace keystrel::core {

// A uniform random source. Passed in wherever randomness is needed so that the same draws
// give the same result in tests.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual quint32 nextUInt32() = 0;

  // Uniform in [0, 1).
  double nextDouble();
};

// A version-4 UUID in its 36-character lower-case form.
QString uuidV4(RandomSource& random);

}  // namespace keystrel::core
