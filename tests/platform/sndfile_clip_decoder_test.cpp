/*
 * Checks the decoder against the sound files built into the program: their headers, decoded rate,
 * length and loudness, and that the catalogues name only files that are embedded. Clips are
 * fetched as bytes from SoundServices and decoded either at once with decodeNow or through decode
 * and its callback. The remaining tests feed it damaged or shortened bytes, where the outcome is
 * either no clip or the samples that are left.
 */
#include "platform/sndfile_clip_decoder.h"

#include <cmath>

#include <QFile>

#include <gtest/gtest.h>

#include "sounds/sound_catalogue.h"
#include "sounds/sound_services.h"

namespace keystrel::platform {
namespace {

struct ClipLength {
  const char* file;
  double seconds;
};

// Every clip built into the program, with its length.
constexpr ClipLength kClips[] = {
    {"key-press.wav", 0.11},         {"key-press-2.wav", 0.11},
    {"key-press-3.wav", 0.11},       {"wrong.wav", 0.15},
    {"test-complete.wav", 0.56},     {"achievement.wav", 0.90},
    {"game/spawn.wav", 0.07},        {"game/correct-1.wav", 0.22},
    {"game/correct-2.wav", 0.22},    {"game/correct-3.wav", 0.22},
    {"game/wrong.wav", 0.18},        {"game/setback.wav", 0.30},
    {"game/streak.wav", 0.32},       {"game/level-complete.wav", 0.70},
    {"game/new-best.wav", 0.95},     {"game/button.wav", 0.04},
    {"click-soft.mp3", 0.007},       {"click-001.mp3", 0.097},
    {"select-001.mp3", 0.04},        {"switch-on.mp3", 0.364},
    {"switch-off.mp3", 0.213},       {"open-002.mp3", 0.315},
    {"close-002.mp3", 0.315},        {"card-slide-2.mp3", 0.584},
    {"confirmation-003.mp3", 0.322},
};

// Goes from the last byte down, so the byte at the highest offset ends up most significant: 44 AC
// 00 00 gives 0x0000AC44, which is 44100. A size above 4 would shift the first bytes out.
quint32 littleEndian(const QByteArray& bytes, int at, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<quint8>(bytes[at + i]);
  return value;
}

// The first frame header of an MP3 with no tag in front.
void expectMp3Format(const QByteArray& bytes) {
  ASSERT_GE(bytes.size(), 4);
  const auto b = [&](int i) { return static_cast<quint8>(bytes[i]); };
  EXPECT_EQ(b(0), 0xFF);
  // The mask drops the lowest bit, which only says whether a checksum follows, so 0xFA and 0xFB
  // both pass.
  EXPECT_EQ(b(1) & 0xFE, 0xFA) << "MPEG-1 Layer III";
  EXPECT_EQ(b(2) >> 4, 5) << "64 kbit/s";
  EXPECT_EQ((b(2) >> 2) & 3, 0) << "44 100 Hz";
  EXPECT_EQ(b(3) >> 6, 3) << "mono";
}

void expectWavFormat(const QByteArray& bytes) {
  // The last field read is two bytes at offset 34, so 36 bytes are needed. The fixed offsets hold
  // only when the fmt chunk comes first.
  ASSERT_GE(bytes.size(), 36);
  EXPECT_EQ(bytes.mid(0, 4), "RIFF");
  EXPECT_EQ(bytes.mid(12, 4), "fmt ");
  EXPECT_EQ(littleEndian(bytes, 20, 2), 1U) << "PCM";
  EXPECT_EQ(littleEndian(bytes, 22, 2), 1U) << "mono";
  EXPECT_EQ(littleEndian(bytes, 24, 4), 44100U);
  EXPECT_EQ(littleEndian(bytes, 34, 2), 16U) << "bits";
}

TEST(SndfileClipDecoder, EveryEmbeddedClipDecodesAtItsFormatAndLength) {
  for (const ClipLength& clip : kClips) {
    SCOPED_TRACE(clip.file);
    const QByteArray bytes = sounds::SoundServices::embeddedClip(clip.file);
    ASSERT_FALSE(bytes.isEmpty());
    const bool mp3 = QString(clip.file).endsWith(".mp3");
    if (mp3) {
      expectMp3Format(bytes);
    } else {
      expectWavFormat(bytes);
    }
    const sounds::ClipPtr decoded = SndfileClipDecoder::decodeNow(bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->sampleRate, 44100);
    // For example, 0.11 s is 4851 frames. A WAV must match to within half a frame, while an MP3
    // may be off by 64, about 1.5 ms.
    const double expectedFrames = clip.seconds * 44100.0;
    // The encoder's padding is trimmed on decoding; a few frames either way are inaudible.
    EXPECT_NEAR(static_cast<double>(decoded->samples.size()), expectedFrames, mp3 ? 64.0 : 0.5);
    // Compares magnitudes, since the loudest sample may be a negative one.
    const auto loudest =
        std::max_element(decoded->samples.begin(), decoded->samples.end(),
                         [](float a, float b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 0.05F) << "a clip should be heard";
  }
}

TEST(SndfileClipDecoder, EveryCatalogueClipIsEmbedded) {
  for (const sounds::SoundCatalogue* catalogue :
       {&sounds::interfaceSounds(), &sounds::gameSounds(), &sounds::clickSounds()}) {
    for (const sounds::SoundEntry& entry : *catalogue) {
      for (const QString& file : entry.clips) {
        EXPECT_FALSE(sounds::SoundServices::embeddedClip(file).isEmpty()) << file.toStdString();
      }
    }
  }
}

TEST(SndfileClipDecoder, BytesThatAreNotAClipGiveNothing) {
  const QByteArray wav = sounds::SoundServices::embeddedClip("wrong.wav");
  const QByteArray mp3 = sounds::SoundServices::embeddedClip("click-001.mp3");
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  for (const Case& c : {Case{"nothing", {}}, Case{"text", "not a sound at all"},
                        Case{"a WAV header alone", wav.left(44)},
                        Case{"the start of an MP3 header", mp3.left(3)}}) {
    // No event loop runs here, so the callback has to be called before decode returns, also on
    // failure.
    bool called = false;
    SndfileClipDecoder().decode(c.bytes, [&](sounds::ClipPtr clip) {
      called = true;
      EXPECT_EQ(clip, nullptr) << c.what;
    });
    EXPECT_TRUE(called) << c.what;
  }
}

TEST(SndfileClipDecoder, ATruncatedClipKeepsWhatIsThere) {
  const QByteArray wav = sounds::SoundServices::embeddedClip("wrong.wav");
  // The header takes 44 bytes and each 16-bit mono sample 2, so 2044 bytes hold exactly 1000
  // samples.
  const sounds::ClipPtr half = SndfileClipDecoder::decodeNow(wav.left(44 + 2 * 1000));
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->samples.size(), 1000U);
}

}  // namespace
}  // namespace keystrel::platform
