#pragma once

#include "input/typing_input_driver.h"

// The driver lives with the typing engine in input/; the typing screens name it here.
namespace keystrel::typing {
using input::TypingInputDriver;
}  // namespace keystrel::typing
