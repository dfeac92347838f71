#pragma once

#include "sounds/clip_decoder.h"

namespace keystrel::platform {

// Decodes WAV and MP3 clips held in memory with libsndfile, to mono floats. Decoding a
// short clip takes well under a millisecond, so it is done at once.
class SndfileClipDecoder final : public sounds::ClipDecoder {
 public:
  void decode(const QByteArray& bytes, std::function<void(sounds::ClipPtr)> done) override;

  // The same, returning the clip; null for bytes that are not a clip.
  static sounds::ClipPtr decodeNow(const QByteArray& bytes);
};

}  // namespace keystrel::platform
