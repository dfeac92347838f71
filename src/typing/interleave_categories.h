#pragma once

#include <QList>

#include "typing/passage.h"

namespace keystrel::typing {

// The same passages reordered so that no category comes twice in a row while another still
// has passages, spending the categories with most passages left first; ties keep the order
// of the list, so a shuffled list stays as random as it was.
QList<Passage> interleaveCategories(const QList<Passage>& passages);

}  // namespace keystrel::typing
