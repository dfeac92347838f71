#pragma once

#include "records/recovery_outcome.h"

class QWidget;

namespace keystrel::shell::ui {

class Motion;
class Palette;

// Opens the modal notice about an interrupted import over `host`, when the outcome calls for
// one; it goes away with "OK".
void showRecoveryNotice(QWidget* host, records::RecoveryOutcome outcome, const Palette& palette,
                        Motion& motion);

}  // namespace keystrel::shell::ui
