#pragma once

#include "input/character_status.h"

// The status marks live with the typing engine in input/; the typing screens name them here.
namespace keystrel::typing {
using input::CharacterStatus;
using input::kCorrectMark;
using input::kIncorrectMark;
using input::kPendingMark;
using input::markFor;
using input::pendingStatusString;
using input::setStatusAt;
using input::statusAt;
}  // namespace keystrel::typing
