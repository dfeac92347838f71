/*
 * Keeps one request per key, which goes from waiting to finished and stays there. load() answers
 * from a finished request, joins a waiting one or starts the decoding, and finish() settles the
 * request and calls its waiters.
 */
#include "sounds/sound_loader.h"

#include <utility>

#include "sounds/clip_decoder.h"
#include "sounds/sound_output.h"

namespace keystrel::sounds {

SoundLoader::SoundLoader(SoundOutput& output, ClipDecoder& decoder, ClipBytes bytes)
    : m_output(output), m_decoder(decoder), m_bytes(std::move(bytes)) {}

void SoundLoader::load(const QString& key, Done done) {
  auto found = m_requests.find(key);
  if (found != m_requests.end()) {
    if (found->finished) {
      done(found->clip);
    } else {
      found->waiting.push_back(std::move(done));
    }
    return;
  }
  // Without an output decoding would be wasted; nothing is remembered either.
  if (!m_output.available()) {
    done(nullptr);
    return;
  }
  // Stored before the decoder runs: it may answer before decode() returns, and finish() drops an
  // answer whose request it cannot find.
  m_requests[key].waiting.push_back(std::move(done));
  const QByteArray bytes = m_bytes(key);
  if (bytes.isEmpty()) {
    finish(key, nullptr);
    return;
  }
  // The callback holds a bare `this`, so the loader must outlive any decoding under way.
  m_decoder.decode(bytes, [this, key](ClipPtr clip) { finish(key, std::move(clip)); });
}

void SoundLoader::finish(const QString& key, ClipPtr clip) {
  auto found = m_requests.find(key);
  if (found == m_requests.end() || found->finished) return;
  found->finished = true;
  found->clip = clip;
  std::vector<Done> waiting = std::exchange(found->waiting, {});
  // A waiter may load again, which may move the table's entries.
  for (Done& done : waiting)
    done(clip);
}

}  // namespace keystrel::sounds
