#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QString>

#include "sounds/audio_clip.h"

namespace keystrel::sounds {

class ClipDecoder;
class SoundOutput;

// Decodes each clip once for the whole program. A clip asked for again gets the same result,
// or joins the wait for it; a clip that failed is not tried again.
class SoundLoader {
 public:
  using Done = std::function<void(ClipPtr)>;
  // The embedded file bytes for a key; empty when there is no such clip.
  using ClipBytes = std::function<QByteArray(const QString& key)>;

  SoundLoader(SoundOutput& output, ClipDecoder& decoder, ClipBytes bytes);

  // Calls `done` with the clip, or with null when there is no output or it cannot be decoded.
  void load(const QString& key, Done done);
  // Whether decoding of `key` has begun (for tests and warming).
  bool requested(const QString& key) const { return m_requests.contains(key); }

 private:
  struct Request {
    bool finished = false;
    ClipPtr clip;
    std::vector<Done> waiting;
  };

  void finish(const QString& key, ClipPtr clip);

  SoundOutput& m_output;
  ClipDecoder& m_decoder;
  ClipBytes m_bytes;
  QHash<QString, Request> m_requests;
};

}  // namespace keystrel::sounds
