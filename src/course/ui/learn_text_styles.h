#pragma once

#include "shell/ui/controls/text_style.h"

namespace keystrel::course::ui {

// The course screens' own sizes of text, beside the common styles.

// A small line in the primary colour above a title: "Start here", "Lesson 3".
inline constexpr shell::ui::TextStyle kEyebrowText{12.0, QFont::DemiBold,
                                                   shell::ColourRole::Primary};
// The title of the lesson on offer.
inline constexpr shell::ui::TextStyle kPanelTitleText{24.0, QFont::DemiBold,
                                                      shell::ColourRole::Foreground};
// A lesson's title in a list of lessons.
inline constexpr shell::ui::TextStyle kLessonTitleText{16.0, QFont::Medium,
                                                       shell::ColourRole::Foreground};
// A lesson's one-line summary in a list.
inline constexpr shell::ui::TextStyle kSummaryText{14.0, std::nullopt,
                                                   shell::ColourRole::MutedForeground};

}  // namespace keystrel::course::ui
