#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QByteArrayList>

#include "sounds/clip_decoder.h"

namespace keystrel::testing {

// "Decodes" any bytes into a one-sample clip, except the bytes "broken"; keeps every request.
// Held back, it completes only when the test calls finishAll().
class FakeClipDecoder final : public sounds::ClipDecoder {
 public:
  QByteArrayList decoded;
  bool holdBack = false;

  void decode(const QByteArray& bytes, std::function<void(sounds::ClipPtr)> done) override {
    decoded.append(bytes);
    sounds::ClipPtr clip;
    if (bytes != "broken") {
      auto made = std::make_shared<sounds::AudioClip>();
      made->samples = {0.5F};
      m_made.push_back({made.get(), bytes});
      clip = made;
    }
    if (holdBack) {
      m_waiting.push_back([done, clip] { done(clip); });
    } else {
      done(clip);
    }
  }

  // The bytes a clip was made from.
  QByteArray bytesOf(const sounds::ClipPtr& clip) const {
    for (const auto& [made, bytes] : m_made) {
      if (made == clip.get()) return bytes;
    }
    return {};
  }

  void finishAll() {
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (auto& finish : waiting)
      finish();
  }

 private:
  std::vector<std::function<void()>> m_waiting;
  std::vector<std::pair<const sounds::AudioClip*, QByteArray>> m_made;
};

}  // namespace keystrel::testing
