#pragma once

#include <functional>

#include <QByteArray>

#include "sounds/audio_clip.h"

namespace keystrel::sounds {

// Turns a clip's file bytes (WAV or MP3) into samples; null when they cannot be decoded.
// `done` may be called before decode() returns or later.
class ClipDecoder {
 public:
  virtual ~ClipDecoder() = default;
  virtual void decode(const QByteArray& bytes, std::function<void(ClipPtr)> done) = 0;
};

}  // namespace keystrel::sounds
