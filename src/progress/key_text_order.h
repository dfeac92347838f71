#pragma once

#include <QString>

namespace keystrel::progress {

// True when key text `a` comes before `b` in British English collation; texts the collation
// holds equal fall back to their code units, so the order is total.
bool keyTextBefore(const QString& a, const QString& b);

}  // namespace keystrel::progress
