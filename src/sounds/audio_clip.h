#pragma once

#include <memory>
#include <vector>

namespace keystrel::sounds {

// A decoded clip: mono samples in [-1, 1].
struct AudioClip {
  std::vector<float> samples;
  int sampleRate = 44100;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace keystrel::sounds
