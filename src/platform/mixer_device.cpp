/*
 * Turns queued voices into a stream of samples. addVoice only puts a voice on a list under the
 * lock; the next readData moves the list into the mixer, mixes one block of mono floats and writes
 * it in the sink's sample format. The mixer and the frame buffer are used on the reading side
 * alone, so they need no lock.
 */
#include "platform/mixer_device.h"

#include <algorithm>
#include <cmath>

namespace keystrel::platform {
namespace {

constexpr qint64 kAlwaysAvailableBytes = 1 << 16;

}  // namespace

MixerDevice::MixerDevice(const QAudioFormat& format, QObject* parent)
    : QIODevice(parent), m_format(format), m_mixer(format.sampleRate()) {
  open(QIODevice::ReadOnly);
}

void MixerDevice::addVoice(sounds::ClipPtr clip, double rate, double gain) {
  const QMutexLocker locker(&m_lock);
  m_added.push_back({std::move(clip), rate, gain});
}

qint64 MixerDevice::bytesAvailable() const {
  return kAlwaysAvailableBytes + QIODevice::bytesAvailable();
}

qint64 MixerDevice::readData(char* data, qint64 maxSize) {
  const int channels = std::max(1, m_format.channelCount());
  const int bytesPerSample = m_format.bytesPerSample();
  if (bytesPerSample <= 0) return 0;
  // Only whole frames are written: 1023 bytes of 16-bit stereo hold 255 frames, 1020 bytes.
  const qint64 frames = maxSize / (bytesPerSample * channels);
  if (frames <= 0) return 0;
  {
    // Held only for the hand-over, so addVoice does not wait while a block is mixed.
    const QMutexLocker locker(&m_lock);
    for (NewVoice& voice : m_added)
      m_mixer.add(std::move(voice.clip), voice.rate, voice.gain);
    m_added.clear();
  }
  m_frames.resize(static_cast<std::size_t>(frames));
  m_mixer.mix(m_frames);

  // Every channel carries the same mono signal.
  for (std::size_t frame = 0; frame < m_frames.size(); ++frame) {
    const float value = m_frames[frame];
    for (int channel = 0; channel < channels; ++channel) {
      char* out = data + (static_cast<qint64>(frame) * channels + channel) * bytesPerSample;
      switch (m_format.sampleFormat()) {
        case QAudioFormat::Float:
          *reinterpret_cast<float*>(out) = value;
          break;
        // Full scale stays just below 2^31, which a qint32 cannot hold.
        case QAudioFormat::Int32:
          *reinterpret_cast<qint32*>(out) = static_cast<qint32>(std::lround(value * 2147483520.0));
          break;
        // Unsigned samples rest at 128: 1.0 gives 255 and -1.0 gives 1.
        case QAudioFormat::UInt8:
          *reinterpret_cast<quint8*>(out) =
              static_cast<quint8>(std::lround(value * 127.0F + 128.0F));
          break;
        default:
          *reinterpret_cast<qint16*>(out) = static_cast<qint16>(std::lround(value * 32767.0F));
          break;
      }
    }
  }
  return frames * bytesPerSample * channels;
}

}  // namespace keystrel::platform
