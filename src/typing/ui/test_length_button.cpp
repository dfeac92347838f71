/*
 * Draws a button that states the current test length, the difficulty unless it is mixed, and the
 * word "Change" after a thin divider; a click opens the settings dialog. The base button gets an
 * empty text because the words have different fonts and are painted here. parts() reads the
 * settings afresh for both sizeHint() and paintEvent(), so measuring and drawing use the same
 * words. When the settings change, refresh() renews the accessible name, the size and the picture.
 */
#include "typing/ui/test_length_button.h"

#include <QFontMetrics>
#include <QPainter>

#include "shell/ui/app_context.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"
#include "typing/durations.h"
#include "typing/test_settings_value.h"
#include "typing/ui/test_settings_dialog.h"

namespace keystrel::typing::ui {
namespace {

constexpr int kDividerGap = 10;
constexpr int kDividerHeight = 14;
constexpr shell::ui::TextStyle kLengthText{14.0, QFont::Bold, std::nullopt,
                                           shell::ui::TextFamily::Mono};
constexpr shell::ui::TextStyle kDifficultyText{14.0, QFont::Bold};
constexpr shell::ui::TextStyle kChangeText{14.0, QFont::Medium};

}  // namespace

// The button's words, each in its own font.
struct TestLengthButton::Parts {
  QString length;
  QString difficulty;  // empty for mixed text
  QString change = QStringLiteral("Change");
  QFont lengthFont = shell::ui::fontFor(kLengthText);
  QFont difficultyFont = shell::ui::fontFor(kDifficultyText);
  QFont changeFont = shell::ui::fontFor(kChangeText);
};

TestLengthButton::TestLengthButton(shell::ui::AppContext& context, QWidget* parent)
    : Button(context.palette, QString(), shell::ui::kOutlineButton, shell::ui::kStandardButton,
             parent)
    , m_settings(new TestSettingsValue(context.records, context.wallClock, this)) {
  setIconName(QStringLiteral("timer"));
  connect(m_settings, &TestSettingsValue::changed, this, &TestLengthButton::refresh);
  // The window is looked up at the click, not at construction, when the button may not yet be in
  // its final window. The context is captured by reference and has to outlive the button.
  connect(this, &QAbstractButton::clicked, this,
          [this, &context] { TestSettingsDialog::openOver(window(), context); });
  refresh();
}

TestLengthButton::Parts TestLengthButton::parts() const {
  const TestSettings settings = m_settings->settings();
  Parts parts;
  parts.length = shortDurationLabel(settings.duration);
  if (settings.textDifficulty != TextDifficulty::Mixed)
    parts.difficulty = textDifficultyLabel(settings.textDifficulty);
  return parts;
}

// The width depends on the words, so the layout must be told to ask for the size hint again;
// update() alone would repaint the new words in the old width.
void TestLengthButton::refresh() {
  setAccessibleName(lengthButtonName(m_settings->settings()));
  updateGeometry();
  update();
}

// Adds up the same steps that paintEvent() takes from left to right, so a change to the spacing in
// one belongs in the other too. The divider accounts for 2 * 10 + 1 = 21 px, and a difficulty adds
// its own width plus one gap.
QSize TestLengthButton::sizeHint() const {
  const Parts words = parts();
  const shell::ui::ButtonMetrics& size = metrics();
  int width = 2 * size.paddingX + size.iconPx + size.gap;
  width += QFontMetrics(words.lengthFont).horizontalAdvance(words.length);
  if (!words.difficulty.isEmpty())
    width += size.gap + QFontMetrics(words.difficultyFont).horizontalAdvance(words.difficulty);
  width += 2 * kDividerGap + 1 + QFontMetrics(words.changeFont).horizontalAdvance(words.change);
  return {width, size.height};
}

void TestLengthButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The surface is painted first, under the words. The offset it returns is added to every
  // vertical position below, so that icon, words and divider move together with it.
  const int sink = paintSurface(painter);
  const Parts words = parts();
  const shell::ui::ButtonMetrics& size = metrics();
  const shell::ui::Palette& palette = themePalette();
  const QRect line(0, sink, width(), height());
  int x = size.paddingX;
  painter.drawPixmap(x, (height() - size.iconPx) / 2 + sink,
                     m_icon.get(iconName(), textColour(), size.iconPx, devicePixelRatioF()));
  x += size.iconPx + size.gap;
  // Draws one word at x and then moves x past it by the word's advance, so the order of the calls
  // is the order on the button. It captures x by reference and relies on the gaps being added
  // between calls.
  const auto word = [&](const QString& text, const QFont& font, const QColor& colour) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(line.adjusted(x, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    x += QFontMetrics(font).horizontalAdvance(text);
  };
  word(words.length, words.lengthFont, textColour());
  if (!words.difficulty.isEmpty()) {
    x += size.gap;
    word(words.difficulty, words.difficultyFont, textColour());
  }
  x += kDividerGap;
  // Centres the 14 px line in the height: in a button 36 px high it starts 11 px from the top,
  // plus the offset.
  painter.fillRect(QRect(x, (height() - kDividerHeight) / 2 + sink, 1, kDividerHeight),
                   palette.color(shell::ColourRole::Border));
  x += 1 + kDividerGap;
  word(words.change, words.changeFont, palette.color(shell::ColourRole::MutedForeground));
}

}  // namespace keystrel::typing::ui
