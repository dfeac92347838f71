#pragma once

#include <QtGlobal>

namespace keystrel::games {

// A fixed fraction in [0, 1) for an integer: the same number always gives the same place,
// so particles and stars are scattered alike on every run.
double gameHash(quint32 n);

}  // namespace keystrel::games
