#pragma once

namespace keystrel::shell {

// The palette actually in use: the learner's choice, or the computer's setting for "system".
enum class ResolvedTheme { Light, Dark };

}  // namespace keystrel::shell
