/*
 * Shows, for each key of a finished round, its accuracy before the drill, its accuracy in it and
 * the change between them. Everything is built once in the constructor: weakKeyReport supplies the
 * texts, roundKeyLine supplies the cap's label and finger, and the two are joined row by row. Each
 * row is also kept as one spoken sentence, which serves as the row's accessible name and is what
 * spokenLines returns.
 */
#include "practice/ui/weak_keys_report_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/ui/course_labels.h"
#include "keyboard/ui/key_cap.h"
#include "practice/weak_key_lines.h"
#include "practice/weak_keys_report.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::practice::ui {

WeakKeysReportView::WeakKeysReportView(const shell::ui::Palette& palette,
                                       const QList<course::WeakKey>& roundKeys,
                                       const course::KeyStatsMap& drillStats,
                                       const keyboard::KeyboardLayout& layout, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  column->addWidget(shell::ui::sectionHeading(
      palette, QStringLiteral("Your weak keys in this drill"), this, shell::ui::kStrongText));
  const QList<WeakKeyReportLine> report = weakKeyReport(roundKeys, drillStats);
  // weakKeyReport gives one line per round key in the same order, so index i means the same key in
  // both lists. Dropping or sorting lines there would put the wrong cap beside the figures.
  for (qsizetype i = 0; i < report.size(); ++i) {
    const WeakKeyReportLine& line = report[i];
    const WeakKeyLine key = roundKeyLine(roundKeys[i], layout);
    auto* phrase = new shell::ui::AccessiblePhrase(this);
    QStringList spoken{key.label, line.before, line.thisDrill};
    // The change is empty for a key the drill never saw typed. Leaving it out ends the phrase at
    // "This drill not typed", without a trailing comma; the visible row skips its label for the
    // same reason.
    if (!line.change.isEmpty()) spoken.append(line.change);
    m_spoken.append(spoken.join(QStringLiteral(", ")));
    phrase->setAccessibleName(m_spoken.last());
    auto* row = new shell::ui::FlowLayout(phrase, shell::ui::kSpace3, shell::ui::kSpace1);
    row->setContentsMargins(0, 0, 0, 0);
    auto* cap = new keyboard::ui::KeyCap(palette, key.label, phrase);
    cap->setStyle(keyboard::ui::kKeyCapSm);
    cap->setFinger(key.finger);
    cap->setTone(keyboard::ui::KeyCapTone::Lit);
    row->addWidget(cap);
    row->addWidget(course::ui::styledLabel(line.before, palette, shell::ui::kMutedText, phrase));
    row->addWidget(
        course::ui::styledLabel(line.thisDrill, palette, shell::ui::kStrongText, phrase));
    if (!line.change.isEmpty())
      row->addWidget(course::ui::styledLabel(line.change, palette, shell::ui::kStrongText, phrase));
    column->addWidget(phrase);
  }
}

}  // namespace keystrel::practice::ui
