/*
 * Decodes a whole sound clip held in memory into mono float samples. libsndfile pulls the bytes
 * through the callbacks, which share one MemoryFile as their read position; decodeNow collects the
 * interleaved samples block by block and then averages the channels of each frame. A clip that
 * cannot be opened, is empty or ends in a decoding error gives null rather than a partial result.
 */
#include "platform/sndfile_clip_decoder.h"

#include <algorithm>
#include <memory>
#include <sndfile.h>

namespace keystrel::platform {
namespace {

// libsndfile reads through these callbacks straight from the embedded bytes.
struct MemoryFile {
  const QByteArray& bytes;
  sf_count_t position = 0;
};

sf_count_t memoryLength(void* data) {
  return static_cast<MemoryFile*>(data)->bytes.size();
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* data) {
  auto* file = static_cast<MemoryFile*>(data);
  const sf_count_t size = file->bytes.size();
  sf_count_t target = offset;
  if (whence == SEEK_CUR) target = file->position + offset;
  if (whence == SEEK_END) target = size + offset;
  // The end itself is a valid position, from which a read returns 0; a refused seek leaves the
  // position alone.
  if (target < 0 || target > size) return -1;
  file->position = target;
  return target;
}

sf_count_t memoryRead(void* destination, sf_count_t count, void* data) {
  auto* file = static_cast<MemoryFile*>(data);
  const sf_count_t available = std::max<sf_count_t>(0, file->bytes.size() - file->position);
  const sf_count_t taken = std::min(count, available);
  std::copy_n(file->bytes.constData() + file->position, taken, static_cast<char*>(destination));
  file->position += taken;
  return taken;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t memoryTell(void* data) {
  return static_cast<MemoryFile*>(data)->position;
}

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

// Checked before each block, so full blocks stop at 646 * 4096 = 2646016 frames; a longer clip is
// cut there, not refused.
constexpr sf_count_t kMaxFrames = 44100 * 60;  // no clip of ours is anywhere near a minute

}  // namespace

sounds::ClipPtr SndfileClipDecoder::decodeNow(const QByteArray& bytes) {
  if (bytes.isEmpty()) return nullptr;
  SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
  // Declared before file, so it is still there when sf_close runs at the end of the scope.
  MemoryFile memory{bytes};
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open_virtual(&io, SFM_READ, &info, &memory));
  if (!file || info.channels < 1 || info.samplerate <= 0) return nullptr;

  // MP3s may not know their length up front, so read in blocks.
  std::vector<float> interleaved;
  std::vector<float> block(4096 * static_cast<std::size_t>(info.channels));
  const sf_count_t blockFrames = 4096;
  sf_count_t frames = 0;
  while (frames < kMaxFrames) {
    const sf_count_t got = sf_readf_float(file.get(), block.data(), blockFrames);
    if (got <= 0) break;
    interleaved.insert(interleaved.end(), block.begin(),
                       block.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
    frames += got;
  }
  if (sf_error(file.get()) != SF_ERR_NO_ERROR || frames == 0) return nullptr;

  auto clip = std::make_shared<sounds::AudioClip>();
  clip->sampleRate = info.samplerate;
  clip->samples.resize(static_cast<std::size_t>(frames));
  const auto channels = static_cast<std::size_t>(info.channels);
  for (std::size_t frame = 0; frame < clip->samples.size(); ++frame) {
    float sum = 0.0F;
    for (std::size_t channel = 0; channel < channels; ++channel) {
      sum += interleaved[frame * channels + channel];
    }
    // The mean of the channels: 0.5 and -0.1 give 0.2. Decoded floats can go past full scale,
    // hence the clamp.
    clip->samples[frame] = std::clamp(sum / static_cast<float>(channels), -1.0F, 1.0F);
  }
  return clip;
}

void SndfileClipDecoder::decode(const QByteArray& bytes,
                                std::function<void(sounds::ClipPtr)> done) {
  // The callback runs before decode returns, with null when decoding failed.
  done(decodeNow(bytes));
}

}  // namespace keystrel::platform
