#pragma once

#include "input/typing_state.h"

// The typing engine lives with the input rules, where every activity can reach it; the typing
// screens still name it from here.
namespace keystrel::typing {
using input::applyBackspace;
using input::createTypingState;
using input::extendText;
using input::finishTyping;
using input::isComplete;
using input::Outcome;
using input::typeCharacter;
using input::TypingProgress;
using input::TypingState;
using input::TypingStatus;
using input::TypingStep;
}  // namespace keystrel::typing
