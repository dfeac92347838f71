/*
 * Checks that SoundLoader decodes a key at most once and hands the same clip, or the same failure,
 * to whoever asks. A request goes from the key to its bytes, then to the decoder and back through
 * a callback. The fake decoder lists what it was given, which shows whether an answer came from
 * memory.
 */
#include "sounds/sound_loader.h"

#include <gtest/gtest.h>

#include "support/fake_clip_decoder.h"
#include "support/fake_sound_output.h"

namespace keystrel::sounds {
namespace {

using testing::FakeClipDecoder;
using testing::FakeSoundOutput;

// The loader is built from `output` and `decoder`, so both are declared before it.
struct LoaderFixture {
  FakeSoundOutput output;
  FakeClipDecoder decoder;
  // "missing" has no embedded bytes; every other key's bytes are its name.
  SoundLoader loader{output, decoder, [](const QString& key) {
                       return key == "missing" ? QByteArray() : key.toUtf8();
                     }};

  ClipPtr loadNow(const QString& key) {
    ClipPtr result;
    // A failed load also gives null, so the flag is what tells "called with nothing" from "not
    // called".
    bool called = false;
    loader.load(key, [&](ClipPtr clip) {
      result = clip;
      called = true;
    });
    EXPECT_TRUE(called) << key.toStdString();
    return result;
  }
};

TEST(SoundLoader, RequestsWhileDecodingShareOneResult) {
  LoaderFixture f;
  f.decoder.holdBack = true;
  ClipPtr first;
  ClipPtr second;
  f.loader.load("wrong.wav", [&](ClipPtr clip) { first = clip; });
  f.loader.load("wrong.wav", [&](ClipPtr clip) { second = clip; });
  EXPECT_EQ(first, nullptr);
  f.decoder.finishAll();

  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  // Asked after decoding has finished, the loader answers before load() returns, and the decoder's
  // list stays at one entry.
  EXPECT_EQ(f.loadNow("wrong.wav"), first);
  EXPECT_EQ(f.decoder.decoded, QByteArrayList{"wrong.wav"});
}

TEST(SoundLoader, AClipThatFailedIsNotTriedAgain) {
  LoaderFixture f;
  EXPECT_EQ(f.loadNow("broken"), nullptr);
  EXPECT_EQ(f.loadNow("broken"), nullptr);
  EXPECT_EQ(f.loadNow("missing"), nullptr);
  EXPECT_EQ(f.loadNow("missing"), nullptr);
  // "missing" has no bytes and so never gets to the decoder, while "broken" gets there once for
  // two requests.
  EXPECT_EQ(f.decoder.decoded, QByteArrayList{"broken"});
}

TEST(SoundLoader, WithoutAnOutputNothingIsDecodedOrRemembered) {
  LoaderFixture f;
  f.output.present = false;
  EXPECT_EQ(f.loadNow("wrong.wav"), nullptr);
  EXPECT_TRUE(f.decoder.decoded.isEmpty());

  f.output.present = true;
  // The refusal without an output must not be kept as a failure, or this second request would give
  // null too.
  EXPECT_NE(f.loadNow("wrong.wav"), nullptr);
}

}  // namespace
}  // namespace keystrel::sounds
