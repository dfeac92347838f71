// A key sound from play() to the first samples handed to the audio sink, and what mixing
// costs the audio thread.

#include <QAudioFormat>

#include <benchmark/benchmark.h>

#include "core/idle_queue.h"
#include "core/random_source.h"
#include "platform/mixer_device.h"
#include "platform/sndfile_clip_decoder.h"
#include "sounds/mixer.h"
#include "sounds/sound_catalogue.h"
#include "sounds/sound_output.h"
#include "sounds/sound_player.h"
#include "sounds/sound_services.h"

namespace {

using namespace keystrel;

QAudioFormat sinkFormat() {
  QAudioFormat format;
  format.setSampleRate(44100);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

// The audio output without a device: voices go straight to the mixer the sink pulls from.
class DeviceOutput final : public sounds::SoundOutput {
 public:
  explicit DeviceOutput(platform::MixerDevice& device) : m_device(device) {}
  bool available() override { return true; }
  void play(sounds::ClipPtr clip, double rate, double gain) override {
    m_device.addVoice(std::move(clip), rate, gain);
  }

 private:
  platform::MixerDevice& m_device;
};

class NeverIdle final : public core::IdleQueue {
 public:
  int whenIdle(std::function<void()>, qint64) override { return 1; }
  void cancel(int) override {}
};

class CountingRandom final : public core::RandomSource {
 public:
  quint32 nextUInt32() override { return m_next += 2654435761U; }

 private:
  quint32 m_next = 0;
};

// One play of `keyPress` on a warm player, then the sink's next pull of one 5 ms period.
void BM_PlayToFirstSamples(benchmark::State& state) {
  platform::MixerDevice device(sinkFormat());
  DeviceOutput output(device);
  platform::SndfileClipDecoder decoder;
  NeverIdle idle;
  CountingRandom random;
  sounds::SoundServices services(output, decoder, idle, random);
  sounds::SoundPlayer player(sounds::interfaceSounds(), services.catalogueClips(), output, random,
                             idle);
  player.setEnabled(true);
  QByteArray period(2 * 220, Qt::Uninitialized);
  for (auto _ : state) {
    player.play("keyPress");
    benchmark::DoNotOptimize(device.read(period.data(), period.size()));
    state.PauseTiming();
    // Let the voice finish so each pull mixes one voice.
    for (int i = 0; i < 30; ++i)
      device.read(period.data(), period.size());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlayToFirstSamples)->Unit(benchmark::kMicrosecond);

// 10 ms of audio with eight voices at different rates.
void BM_MixEightVoicesPer10Ms(benchmark::State& state) {
  const sounds::ClipPtr clip = platform::SndfileClipDecoder::decodeNow(
      sounds::SoundServices::embeddedClip("game/new-best.wav"));
  sounds::Mixer mixer;
  std::vector<float> out(441);
  for (auto _ : state) {
    while (mixer.voiceCount() < 8)
      mixer.add(clip, 0.95 + 0.015 * mixer.voiceCount(), 0.3);
    mixer.mix(out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixEightVoicesPer10Ms)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
