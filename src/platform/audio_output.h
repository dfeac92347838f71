#pragma once

#include <QThread>

#include "sounds/sound_output.h"

namespace keystrel::platform {

class SinkFeeder;

// The program's one audio output: a single audio sink on a thread of its own, fed from our
// mixer in small steps so that a key sound starts within a few milliseconds. Opened on first
// need and kept; with no device, or when opening fails, every sound is skipped without a word.
class AudioOutput final : public sounds::SoundOutput {
 public:
  AudioOutput();
  ~AudioOutput() override;

  bool available() override;
  void play(sounds::ClipPtr clip, double rate, double gain) override;

 private:
  enum class State { Unopened, Open, Missing };
  State m_state = State::Unopened;
  QThread m_thread;
  SinkFeeder* m_feeder = nullptr;  // lives on m_thread
};

}  // namespace keystrel::platform
