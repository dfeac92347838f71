#include "games/game_hash.h"

namespace keystrel::games {

double gameHash(quint32 n) {
  // MurmurHash3's 32-bit finaliser over n shifted by the golden ratio.
  quint32 x = n + 0x9E3779B9u;
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  return static_cast<double>(x) / 4294967296.0;
}

}  // namespace keystrel::games
