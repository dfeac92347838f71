/*
 * Checks that the colours a Palette hands out are the designed Oklch values for the theme in use,
 * converted to QColor. Each case pairs the shown colour with the designed one, and the cases cover
 * three kinds of role through the overloads of color().
 */
#include "shell/ui/palette.h"

#include <functional>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "shell/ui/colour.h"

namespace keystrel::shell::ui {
namespace {

// Every table of the palette is converted for the theme in use, again after each switch.
TEST(PaletteColours, EveryTableFollowsTheTheme) {
  struct Case {
    const char* name;
    std::function<QColor(const Palette&)> shown;
    std::function<Oklch(ResolvedTheme)> designed;
  };
  const Case cases[] = {
      {"a theme role", [](const Palette& p) { return p.color(ColourRole::FingerForeground); },
       [](ResolvedTheme t) { return paletteColour(ColourRole::FingerForeground, t); }},
      {"a finger", [](const Palette& p) { return p.color(keyboard::Finger::Thumb); },
       [](ResolvedTheme t) { return paletteColour(keyboard::Finger::Thumb, t); }},
      {"a typing mark", [](const Palette& p) { return p.color(MarkRole::IncorrectTint); },
       [](ResolvedTheme t) { return paletteColour(MarkRole::IncorrectTint, t); }},
  };
  Palette palette(ResolvedTheme::Light);
  QSignalSpy changed(&palette, &Palette::changed);
  for (const ResolvedTheme theme : {ResolvedTheme::Dark, ResolvedTheme::Light}) {
    palette.setTheme(theme);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(c.shown(palette), toQColor(c.designed(theme)));
      // A role with the same colour in both themes would match even if the palette had not
      // switched.
      EXPECT_NE(c.designed(ResolvedTheme::Light), c.designed(ResolvedTheme::Dark));
    }
  }
  // Light to Dark and back again makes two changes, with one signal for each.
  EXPECT_EQ(changed.count(), 2);
}

}  // namespace
}  // namespace keystrel::shell::ui
