/*
 * Checks the shared cache of pixmaps and the text keys that name its pictures. A caller passes a
 * key, a size, a pixel ratio and a drawing function, which runs only when no matching picture is
 * held. The calls share one cache, so a test uses keys of its own or empties the cache first.
 */
#include "shell/ui/drawing_cache.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace keystrel::shell::ui {
namespace {

// Parts that read alike once run together must still name different drawings.
TEST(DrawingKey, PartsNeverRunTogether) {
  const auto text = [](const DrawingKey& key) { return key.text(); };
  // "ab" then "c" and "a" then "bc" both join to "abc", so the key must mark where parts end. In
  // doubles 0.1 + 0.2 is slightly above 0.3, so rounding to a few digits would merge those two
  // keys.
  const struct {
    const char* why;
    DrawingKey a;
    DrawingKey b;
  } cases[] = {
      {"a split moved between texts", DrawingKey(u"k").add(u"ab").add(u"c"),
       DrawingKey(u"k").add(u"a").add(u"bc")},
      {"a text against a number", DrawingKey(u"k").add(u"1"), DrawingKey(u"k").add(1)},
      {"close numbers", DrawingKey(u"k").add(0.1 + 0.2), DrawingKey(u"k").add(0.3)},
      {"colours that differ in alpha only", DrawingKey(u"k").add(QColor(10, 20, 30, 255)),
       DrawingKey(u"k").add(QColor(10, 20, 30, 254))},
      {"no colour against black", DrawingKey(u"k").add(QColor()),
       DrawingKey(u"k").add(QColor(Qt::black))},
      {"different kinds", DrawingKey(u"key").add(1), DrawingKey(u"hand").add(1)},
  };
  for (const auto& each : cases)
    EXPECT_NE(text(each.a), text(each.b)) << each.why;
  EXPECT_EQ(text(DrawingKey(u"k").add(u"a").add(2).add(QColor(Qt::red))),
            text(DrawingKey(u"k").add(u"a").add(2).add(QColor(Qt::red))));
}

TEST(SharedDrawing, DrawsEachKeySizeAndRatioOnce) {
  int draws = 0;
  const auto drawRed = [&draws](QPainter& painter) {
    ++draws;
    painter.fillRect(QRect(0, 0, 4, 4), Qt::red);
  };
  const DrawingKey key = DrawingKey(u"drawing-cache-test").add(u"red square");
  const QPixmap first = sharedDrawing(key, QSize(4, 4), 1, drawRed);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(first.toImage().pixelColor(1, 1), QColor(Qt::red));
  // Copies of a QPixmap share a cacheKey, so this shows the held picture came back, not an equal
  // one drawn again.
  EXPECT_EQ(sharedDrawing(key, QSize(4, 4), 1, drawRed).cacheKey(), first.cacheKey());
  EXPECT_EQ(draws, 1);

  const QPixmap larger = sharedDrawing(key, QSize(8, 4), 1, drawRed);
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(larger.size(), QSize(8, 4));
  const QPixmap sharper = sharedDrawing(key, QSize(4, 4), 2, drawRed);
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(sharper.size(), QSize(8, 8));
  EXPECT_EQ(sharper.devicePixelRatio(), 2);
  // Where the drawing leaves off, the picture is clear.
  EXPECT_EQ(larger.toImage().pixelColor(6, 1).alpha(), 0);

  EXPECT_TRUE(sharedDrawing(key, QSize(0, 4), 1, drawRed).isNull());
  EXPECT_EQ(draws, 3);
}

// One window, one pixel ratio: a picture drawn at a new ratio lets go of the others, and many
// pictures seen once never hold more than the cache's room.
TEST(SharedDrawing, KeepsOneRatioInBoundedRoom) {
  forgetSharedDrawings();
  const auto nothing = [](QPainter&) {};
  // This picture must be gone once ratio 1 is drawn, or the held ratios would list 2 as well.
  sharedDrawing(DrawingKey(u"drawing-cache-test").add(u"sharp"), QSize(4, 4), 2, nothing);
  // At 4 bytes a pixel these come to 2000 × 6,400 = 12,800,000 bytes, more than the room must
  // allow if some are to be let go.
  for (int i = 0; i < 2000; ++i)
    sharedDrawing(DrawingKey(u"drawing-cache-test").add(i), QSize(40, 40), 1, nothing);
  const SharedDrawingsHeld held = sharedDrawingsHeld();
  EXPECT_EQ(held.ratios, QList<qreal>{1});
  EXPECT_LT(held.pictures, 2000);
  EXPECT_LE(held.bytes, sharedDrawingsRoom(1));
  // Twice the ratio means four times the pixels for the same picture.
  EXPECT_EQ(sharedDrawingsRoom(2), 4 * sharedDrawingsRoom(1));
}

}  // namespace
}  // namespace keystrel::shell::ui
