#pragma once

#include <vector>

#include <QAudioFormat>
#include <QIODevice>
#include <QMutex>

#include "sounds/mixer.h"

namespace keystrel::platform {

// The mixer's voices in the sink's format, read as a device. Voices are added from the
// interface thread and read on the audio thread.
class MixerDevice final : public QIODevice {
  Q_OBJECT

 public:
  explicit MixerDevice(const QAudioFormat& format, QObject* parent = nullptr);

  void addVoice(sounds::ClipPtr clip, double rate, double gain);
  // Whether a voice was sounding at the last read. Audio thread only.
  bool playing() const { return m_mixer.playing(); }
  bool isSequential() const override { return true; }
  // Always ready: silence between sounds keeps the stream running, so a sound starts at once.
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  struct NewVoice {
    sounds::ClipPtr clip;
    double rate;
    double gain;
  };

  QAudioFormat m_format;
  sounds::Mixer m_mixer;
  QMutex m_lock;
  std::vector<NewVoice> m_added;  // guarded by m_lock
  std::vector<float> m_frames;
};

}  // namespace keystrel::platform
