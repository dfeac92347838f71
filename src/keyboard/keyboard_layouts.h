#pragma once

#include <optional>

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QVariant>

#include "keyboard/keyboard_layout.h"

namespace keystrel::keyboard {

// Used whenever no layout has been chosen or the stored id is unknown.
inline constexpr QLatin1StringView kDefaultLayoutId{"us"};

// The seventeen layouts in the order they are offered, built on first use. An inconsistent
// table stops the program with its message, so call this once at start-up.
const QList<KeyboardLayout>& keyboardLayouts();

const KeyboardLayout& defaultLayout();

// True for the exact id of a layout (ids are lower case); false for anything but a string.
bool isLayoutId(const QString& value);
bool isLayoutId(const QVariant& value);

// The layout with that id, or the default layout for a missing or unknown id.
const KeyboardLayout& layoutById(const std::optional<QString>& id = std::nullopt);

}  // namespace keystrel::keyboard
