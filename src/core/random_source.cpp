/*
 * Builds doubles and version-4 UUIDs from 32-bit draws alone, so both depend only on the source's
 * sequence.
 */
#include "core/random_source.h"

#include <array>

namespace keystrel::core {

double RandomSource::nextDouble() {
  // 53 random bits, so every double in [0, 1) on that grid is equally likely.
  const quint64 high = nextUInt32() >> 5;
  // 27 high bits and 26 low bits make 53, and dividing by 2^53 keeps the result below 1.
  const quint64 low = nextUInt32() >> 6;
  return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

QString uuidV4(RandomSource& random) {
  std::array<quint8, 16> bytes{};
  for (int i = 0; i < 16; i += 4) {
    const quint32 word = random.nextUInt32();
    for (int j = 0; j < 4; ++j)
      bytes[i + j] = static_cast<quint8>(word >> (8 * j));
  }
  // Sets the version nibble to 4 and the variant bits to 10, so 0xff becomes 0x4f here and 0xbf
  // below.
  bytes[6] = static_cast<quint8>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<quint8>((bytes[8] & 0x3f) | 0x80);

  static constexpr char kHex[] = "0123456789abcdef";
  QString text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.append(QLatin1Char('-'));
    text.append(QLatin1Char(kHex[bytes[i] >> 4]));
    text.append(QLatin1Char(kHex[bytes[i] & 0x0f]));
  }
  return text;
}

}  // namespace keystrel::core
