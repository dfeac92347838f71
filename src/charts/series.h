#pragma once

#include <QList>
#include <QString>

#include "shell/palette_roles.h"

namespace keystrel::charts {

// One plotted series: the key its values go by, its label and its palette colour.
struct SeriesDefinition {
  QString key;
  QString label;
  shell::ColourRole colour = shell::kChart1Role;
};

using SeriesDefinitions = QList<SeriesDefinition>;

}  // namespace keystrel::charts
