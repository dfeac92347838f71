#include "records/json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace keystrel::records {
namespace {

QString nested(int depth, const QString& open, const QString& inner, const QString& close) {
  return open.repeated(depth) + inner + close.repeated(depth);
}

// Anything nested deeper than 64 levels is not a record: whatever reads it gets none, so
// nothing downstream ever walks a value deep enough to run out of stack.
TEST(ParseJsonText, NestingDeeperThanSixtyFourLevelsIsNotJson) {
  const QString arrays = QStringLiteral("[");
  const QString objects = QStringLiteral("{\"a\":");
  struct Case {
    QString text;
    bool parses;
  } cases[] = {
      {nested(64, arrays, QStringLiteral("1"), QStringLiteral("]")), true},
      {nested(65, arrays, QStringLiteral("1"), QStringLiteral("]")), false},
      {nested(64, objects, QStringLiteral("1"), QStringLiteral("}")), true},
      {nested(65, objects, QStringLiteral("1"), QStringLiteral("}")), false},
      {nested(32, arrays, nested(33, objects, QStringLiteral("1"), QStringLiteral("}")),
              QStringLiteral("]")),
       false},
      // A record with one field 70,000 arrays deep: valid JSON, but not a record.
      {QStringLiteral("[{\"id\":\"a\",\"extra\":") +
           nested(70000, arrays, QString(), QStringLiteral("]")) + QStringLiteral("}]"),
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseJsonText(c.text).has_value(), c.parses) << c.text.left(80).toStdString();
  }
}

// A text that holds a surrogate without its partner is kept exactly: escaped in the stored
// text, the same QString again when read.
TEST(JsonText, LoneSurrogatesRoundTripExactly) {
  const QString texts[] = {
      QString(QChar(0xD800)),
      QStringLiteral("a") + QChar(0xDFFF) + QStringLiteral("b"),
      QString(QChar(0xDC00)) + QChar(0xD800),
      QStringLiteral("😀 and ") + QChar(0xDBFF),
      QString(QChar(0xFDD0)) + QChar(0xE000),  // what the escaping itself uses
      QStringLiteral("plain ✓"),
  };
  for (const QString& text : texts) {
    const Json object = Json::object({{"text", jsonFromText(text)}});
    const QString stored = jsonText(object);
    const std::optional<Json> parsed = parseJsonText(stored);
    ASSERT_TRUE(parsed) << stored.toStdString();
    EXPECT_EQ(textOf((*parsed)["text"]), text) << stored.toStdString();
    EXPECT_EQ(jsonText(*parsed), stored);
  }
  EXPECT_EQ(jsonText(jsonFromText(QString(QChar(0xD83D)) + QStringLiteral("x"))),
            QStringLiteral("\"\\ud83dx\""));
  // Escaped or raw, inside a string a lone surrogate reads as itself; a pair stays a pair.
  EXPECT_EQ(textOf(parseJsonText(QStringLiteral("\"\\uDC00\\ud83d\\ude00\"")).value_or(Json())),
            QString(QChar(0xDC00)) + QStringLiteral("😀"));
  EXPECT_EQ(textOf(parseJsonText(QStringLiteral("\"") + QChar(0xD800) + QStringLiteral("\""))
                       .value_or(Json())),
            QString(QChar(0xD800)));
  // Outside a string it is no more JSON than before.
  EXPECT_FALSE(parseJsonText(QString(QChar(0xD800))));
}

}  // namespace
}  // namespace keystrel::records
