/*
 * Compares WrappedLabel with a plain word-wrapped QLabel, whose heightForWidth serves as the right
 * answer. One test asks a single label about many widths; the other changes something that affects
 * the height between two questions.
 */
#include "shell/ui/controls/wrapped_label.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace keystrel::shell::ui {
namespace {

const QString kTexts[] = {
    QStringLiteral("Short."),
    QStringLiteral("Keep your fingers on the home row and reach for each key from there; the "
                   "keyboard below shows which finger presses which key."),
    QStringLiteral("Two paragraphs\n\nwith a line between them and words long enough to wrap."),
    QStringLiteral("<b>Bold</b> words in rich text that wrap like any other."),
};
// 120 comes twice running, while 40 and 1 return after other widths, so a height remembered for
// the wrong width would show.
constexpr int kWidths[] = {1, 40, 120, 120, 333, 40, 900, 1};

int plainHeight(const QString& text, const QFont& font, int width) {
  QLabel plain(text);
  plain.setWordWrap(true);
  plain.setFont(font);
  return plain.heightForWidth(width);
}

TEST(WrappedLabel, AnswersAsAPlainLabelAtEveryWidthAskedInAnyOrder) {
  for (const QString& text : kTexts) {
    WrappedLabel label(text);
    ASSERT_TRUE(label.wordWrap());
    for (const int width : kWidths) {
      SCOPED_TRACE(text.toStdString() + " at " + std::to_string(width));
      EXPECT_EQ(label.heightForWidth(width), plainHeight(text, label.font(), width));
    }
  }
}

TEST(WrappedLabel, ForgetsItsHeightsWhenTheTextFontOrMarginsChange) {
  struct Change {
    const char* name;
    // Called through QLabel&, the non-virtual setters are QLabel's own, so WrappedLabel has to
    // notice a change without replacing them.
    void (*apply)(QLabel&);
  };
  const Change changes[] = {
      {"text", [](QLabel& l) { l.setText(kTexts[1] + kTexts[1]); }},
      {"font size",
       [](QLabel& l) {
         QFont font = l.font();
         font.setPixelSize(30);
         l.setFont(font);
       }},
      {"margins", [](QLabel& l) { l.setContentsMargins(40, 0, 40, 0); }},
      {"indent", [](QLabel& l) { l.setIndent(60); }},
  };
  constexpr int kWidth = 200;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    WrappedLabel label(kTexts[1]);
    QLabel plain(kTexts[1]);
    plain.setWordWrap(true);
    // Asking before the change gives the label a height to remember. Without this call the last
    // check could not tell whether an old height is dropped.
    const int before = label.heightForWidth(kWidth);
    change.apply(label);
    change.apply(plain);
    const int after = plain.heightForWidth(kWidth);
    ASSERT_NE(after, before);  // the change must show at this width
    EXPECT_EQ(label.heightForWidth(kWidth), after);
  }
}

}  // namespace
}  // namespace keystrel::shell::ui
