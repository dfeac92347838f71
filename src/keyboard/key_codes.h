#pragma once

#include <array>

#include <QLatin1StringView>
#include <QStringView>

namespace keystrel::keyboard {

// Key codes are the same on every layout. A main key is named by the character it types
// unshifted on a US keyboard, the other keys by their physical key code names, so that a
// modifier's code can be compared with the physical code of a key event.
inline constexpr QLatin1StringView kSpaceCode{" "};
inline constexpr QLatin1StringView kBackslashCode{"\\"};
inline constexpr QLatin1StringView kIntlBackslash{"IntlBackslash"};
inline constexpr QLatin1StringView kIntlRo{"IntlRo"};

inline constexpr QLatin1StringView kBackspace{"Backspace"};
inline constexpr QLatin1StringView kTab{"Tab"};
inline constexpr QLatin1StringView kEnter{"Enter"};
inline constexpr QLatin1StringView kEnterLower{"EnterLower"};  // lower cell of a tall Enter
inline constexpr QLatin1StringView kCapsLock{"CapsLock"};
inline constexpr QLatin1StringView kShiftLeft{"ShiftLeft"};
inline constexpr QLatin1StringView kShiftRight{"ShiftRight"};
inline constexpr QLatin1StringView kControlLeft{"ControlLeft"};
inline constexpr QLatin1StringView kMetaLeft{"MetaLeft"};
inline constexpr QLatin1StringView kAltLeft{"AltLeft"};
inline constexpr QLatin1StringView kAltRight{"AltRight"};
inline constexpr QLatin1StringView kMetaRight{"MetaRight"};
inline constexpr QLatin1StringView kContextMenu{"ContextMenu"};
inline constexpr QLatin1StringView kControlRight{"ControlRight"};

// The four character rows (number, top, home, bottom), one code per key from left to
// right; a layout's legend strings follow the same order.
inline constexpr std::array<QStringView, 4> kLegendRowCodes{
    QStringView(u"`1234567890-="),
    QStringView(u"qwertyuiop[]"),
    QStringView(u"asdfghjkl;'"),
    QStringView(u"zxcvbnm,./"),
};

}  // namespace keystrel::keyboard
