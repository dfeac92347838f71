/*
 * Lays out the header above an exercise and fills it from the session. The constructor builds
 * empty parts; each call to show then updates the live figures and the progress rule, and goes on
 * to the markers, counter, prompt and key caps only when the exercise index has changed. The
 * figures' accessible names double as the text that figureTexts returns.
 */
#include "course/ui/session_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/exercise_session.h"
#include "course/session_texts.h"
#include "course/ui/course_labels.h"
#include "course/ui/course_marker_strip.h"
#include "input/ui/progress_rule.h"
#include "input/ui/steady_label.h"
#include "keyboard/character_targets.h"
#include "keyboard/key_label.h"
#include "keyboard/ui/key_cap.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;
using shell::ui::TextFamily;
using shell::ui::TextStyle;

constexpr TextStyle kFigureValue{16.0, QFont::DemiBold, ColourRole::Foreground, TextFamily::Mono};
constexpr TextStyle kPromptText{18.0, QFont::Medium, ColourRole::Foreground};

}  // namespace

SessionHeader::SessionHeader(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                             QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  m_markers = new CourseMarkerStrip(palette, this);
  m_markers->setWideHere(true);
  m_counter = styledLabel({}, palette, shell::ui::kMutedText, this);

  auto* figures = new QHBoxLayout;
  figures->setSpacing(shell::ui::kSpace6);
  figures->addWidget(m_counter);
  // The stretch keeps the counter at the left and pushes the three figures to the right.
  figures->addStretch(1);
  m_accuracy = addFigure(figures, QStringLiteral("Accuracy"));
  m_mistakes = addFigure(figures, QStringLiteral("Mistakes"));
  m_done = addFigure(figures, QStringLiteral("Done"));

  m_prompt = new shell::ui::WrappedLabel(this);
  m_prompt->setWordWrap(true);
  shell::ui::applyTextStyle(m_prompt, palette, kPromptText);

  m_focusKeys = new QWidget(this);
  m_focusCaps = new QHBoxLayout(m_focusKeys);
  m_focusCaps->setContentsMargins(0, 0, 0, 0);
  m_focusCaps->setSpacing(shell::ui::kSpace2);
  m_focusCaps->addWidget(
      styledLabel(QStringLiteral("Keys in this exercise"), palette, shell::ui::kMutedText, this));
  // This stretch stays last in the row: the caps are inserted before it, so they gather at the
  // left next to the caption.
  m_focusCaps->addStretch(1);

  m_rule = new input::ui::ProgressRule(palette, motion, QStringLiteral("Exercise done"), this);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(m_markers);
  column->addLayout(figures);
  column->addWidget(m_prompt);
  column->addWidget(m_focusKeys);
  column->addWidget(m_rule);
}

// The phrase widget is the parent of both labels and carries the accessible name, so the pair can
// be read as one. The caller adds figures in the order they appear, and the returned pointers stay
// owned by the widget tree.
SessionHeader::Figure SessionHeader::addFigure(QHBoxLayout* row, const QString& label) {
  auto* phrase = new shell::ui::AccessiblePhrase(this);
  auto* name = styledLabel(label, m_palette, shell::ui::kMutedText, phrase);
  Figure figure{phrase, new input::ui::SteadyLabel(phrase)};
  shell::ui::applyTextStyle(figure.value, m_palette, kFigureValue);
  auto* pair = new QHBoxLayout(phrase);
  pair->setContentsMargins(0, 0, 0, 0);
  pair->setSpacing(shell::ui::kSpace1_5);
  // The value has its own font, so the two are lined up on their baselines and not on their boxes.
  pair->addWidget(name, 0, Qt::AlignBaseline);
  pair->addWidget(figure.value, 0, Qt::AlignBaseline);
  row->addWidget(phrase);
  return figure;
}

void SessionHeader::showFigure(Figure& figure, const QString& label, const QString& value) {
  // An unchanged value is skipped, which also spares screen readers a rename on keystrokes that
  // leave the figure as it was. Text and name change together, so comparing the text covers both.
  if (figure.value->text() == value) return;
  figure.value->showText(value);
  shell::ui::renameForScreenReaders(figure.phrase, label + QLatin1Char(' ') + value);
}

void SessionHeader::show(const ExerciseSession& session) {
  const int done = session.donePercent();
  showFigure(m_accuracy, QStringLiteral("Accuracy"), accuracyFigure(session));
  showFigure(m_mistakes, QStringLiteral("Mistakes"), QString::number(session.errors()));
  showFigure(m_done, QStringLiteral("Done"), QString::number(done) + QLatin1Char('%'));
  // Dividing by 100.0 keeps the fraction: 45 percent gives 0.45, where whole numbers would give 0.
  m_rule->setRatio(done / 100.0);
  // The rest changes only with the exercise, and laying it out again on every keystroke
  // would cost more than the keystroke itself.
  if (session.exerciseIndex() == m_shownExercise) return;
  // The stored index starts at -1, which matches no exercise, so the first call always fills the
  // whole header. Only the index is compared, so one header goes with one session.
  m_shownExercise = session.exerciseIndex();
  // The index counts from 0, so it is also the number of exercises behind the current one: at
  // index 2 of 5 the text says "2 of 5 exercises done".
  m_markers->setMarkers(exerciseMarkers(session.exerciseIndex(), session.exerciseCount()),
                        QStringLiteral("%1 of %2 exercises done")
                            .arg(session.exerciseIndex())
                            .arg(session.exerciseCount()));
  m_counter->setText(exerciseCounter(session));
  m_prompt->setText(session.exercise().prompt);
  m_prompt->setVisible(!session.exercise().prompt.isEmpty());
  showFocusKeys(session);
}

// Replaces the caps of the last exercise. Deleting a widget also takes it out of its layout, so
// afterwards the row holds just the caption and the stretch again; the list must be cleared at
// once, as its pointers are then dangling.
void SessionHeader::showFocusKeys(const ExerciseSession& session) {
  qDeleteAll(m_caps);
  m_caps.clear();
  const QStringList& keys = session.exercise().focusKeys;
  for (const QString& character : keys) {
    auto* cap = new keyboard::ui::KeyCap(m_palette, keyboard::keyLabel(character, session.layout()),
                                         m_focusKeys);
    // A character with no target on this layout still gets its cap, only without a finger.
    if (const auto target = keyboard::targetForCharacter(character, session.layout()))
      cap->setFinger(target->finger);
    cap->setTone(keyboard::ui::KeyCapTone::Hint);
    // Position 0 is the caption, so the first cap goes to 1, the second to 2, each one before the
    // stretch. The cap is appended after this, so the size is still the number of caps already
    // placed.
    m_focusCaps->insertWidget(static_cast<int>(m_caps.size()) + 1, cap);
    m_caps.append(cap);
  }
  // Hides the caption too when the exercise names no keys.
  m_focusKeys->setVisible(!keys.isEmpty());
}

QString SessionHeader::counterText() const {
  return m_counter->text();
}

QStringList SessionHeader::figureTexts() const {
  QStringList texts;
  for (const Figure& figure : {m_accuracy, m_mistakes, m_done})
    texts.append(figure.phrase->accessibleName());
  return texts;
}

QString SessionHeader::promptText() const {
  return m_prompt->text();
}

QStringList SessionHeader::focusKeyLabels() const {
  QStringList labels;
  for (const keyboard::ui::KeyCap* cap : m_caps)
    labels.append(cap->text());
  return labels;
}

}  // namespace keystrel::course::ui
