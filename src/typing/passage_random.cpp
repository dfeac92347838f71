#include "typing/passage_random.h"

namespace keystrel::typing {

double PassageRandom::operator()() {
  // quint32 arithmetic wraps, which is exactly the mod 2^32 the generator is defined with.
  m_state += 1831565813u;
  quint32 z = m_state;
  z = (z ^ (z >> 15)) * (z | 1u);
  z ^= z + (z ^ (z >> 7)) * (z | 61u);
  return static_cast<double>(z ^ (z >> 14)) / 4294967296.0;
}

}  // namespace keystrel::typing
