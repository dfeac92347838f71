/*
 * Shows one line for each kept record, with a summary and a clear button, then the export and
 * import rows and a button that clears everything. The sheet makes its own value objects over the
 * shared records and redraws its lines whenever one of them reports a change. A clear button
 * therefore only changes its record, and the new summary arrives through that signal. The lines
 * and the summaries are matched by position, so their order is fixed in two places.
 */
#include "progress/ui/data_sheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/learning_record_value.h"
#include "games/catch_save_value.h"
#include "games/rocket_save_value.h"
#include "progress/data_summaries.h"
#include "records/ui/data_services.h"
#include "records/ui/export_row.h"
#include "records/ui/import_row.h"
#include "records/ui/two_step_clear_button.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "typing/test_history_value.h"
#include "typing/test_settings_value.h"

namespace keystrel::progress::ui {

using records::ui::TwoStepClearButton;

// The value objects are children of the sheet, so they and their connections go when it does. They
// must exist before the first refresh(), which reads all five.
DataSheet::DataSheet(shell::ui::AppContext& context, QWidget* host)
    : SideSheet(context.palette, context.motion, host, QStringLiteral("Your data"))
    , m_context(context)
    , m_history(new typing::TestHistoryValue(context.records, this))
    , m_learning(new course::LearningRecordValue(context.records, context.wallClock, this))
    , m_catch(new games::CatchSaveValue(context.records, context.wallClock, this))
    , m_rocket(new games::RocketSaveValue(context.records, context.wallClock, this))
    , m_settings(new typing::TestSettingsValue(context.records, context.wallClock, this))
    , m_announcer(new shell::ui::LiveAnnouncer(this)) {
  setClosesOnOutsideClick(true);
  setDescription(
      QStringLiteral("Everything Keystrel keeps is listed here. What you type is never "
                     "stored, so there is nothing of that kind to remove."));
  addSection(shell::ui::wrappedLabel(
      QStringLiteral("Everything here is saved on this computer only, and nowhere else. Clearing "
                     "it removes it from Keystrel."),
      context.palette, shell::ui::kMutedText));
  addSection(recordList());
  addSection(footer());
  connect(m_history, &typing::TestHistoryValue::changed, this, &DataSheet::refresh);
  connect(m_learning, &course::LearningRecordValue::changed, this, &DataSheet::refresh);
  connect(m_catch, &games::CatchSaveValue::changed, this, &DataSheet::refresh);
  connect(m_rocket, &games::RocketSaveValue::changed, this, &DataSheet::refresh);
  connect(m_settings, &typing::TestSettingsValue::changed, this, &DataSheet::refresh);
  // This first call fills the summaries, which are created empty. It has to follow recordList(),
  // because refresh() walks the lines that were added there.
  refresh();
}

// Opens a sheet that cleans up after itself: dismissal schedules its deletion, so a caller that
// keeps the result needs a guarded pointer such as QPointer. A sheet made directly with the
// constructor does not get this connection.
DataSheet* DataSheet::openOver(QWidget* host, shell::ui::AppContext& context) {
  auto* sheet = new DataSheet(context, host);
  connect(sheet, &Overlay::dismissed, sheet, &QObject::deleteLater);
  sheet->open();
  return sheet;
}

QString DataSheet::lastAnnouncement() const {
  return m_announcer->lastAnnouncement();
}

QWidget* DataSheet::recordList() {
  auto* list = new QWidget;
  auto* grid = new QGridLayout(list);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(shell::ui::kSpace4);
  grid->setVerticalSpacing(shell::ui::kSpace4);
  grid->setColumnStretch(0, 1);
  // The order of these five calls is the index used by clearButton() and summaryLabel(), and must
  // match the array in refresh(): 0 is typing tests, 4 is preferences.
  addLine(list, QStringLiteral("Typing tests"), [this] { m_history->clearHistory(); });
  addLine(list, QStringLiteral("Lessons and key accuracy"),
          [this] { m_learning->resetProgress(); });
  addLine(list, QStringLiteral("Catch the Letter"), [this] { m_catch->clearSave(); });
  addLine(list, QStringLiteral("Rocket Typing"), [this] { m_rocket->clearSave(); });
  addLine(list, QStringLiteral("Preferences"), [this] { m_settings->resetSettings(); });
  return list;
}

// Adds a row to the grid and remembers its summary label and button in m_lines. The list must
// already have its QGridLayout, as the cast is not checked.
void DataSheet::addLine(QWidget* list, const QString& name, std::function<void()> clear) {
  auto* grid = static_cast<QGridLayout*>(list->layout());
  // The count grows with each line added, so a new line always lands below the last one.
  const int row = grid->rowCount();
  auto* texts = new QVBoxLayout;
  texts->setSpacing(shell::ui::kSpace0_5);
  auto* title = shell::ui::wrappedLabel(name, m_context.palette, shell::ui::kStrongText, list);
  auto* summary = shell::ui::wrappedLabel(QString(), m_context.palette, shell::ui::kHintText, list);
  texts->addWidget(title);
  texts->addWidget(summary);
  grid->addLayout(texts, row, 0);
  // The record's name is passed along with the short word on the button, since all five buttons
  // read just "Clear".
  auto* button = new TwoStepClearButton(
      m_context.palette, {QStringLiteral("Clear"), name, false},
      [this, name, clear = std::move(clear)] {
        // The record is cleared first, so the announcement, for example "Typing tests cleared.",
        // comes after the fact. Focus then moves to the panel, because the button just used may no
        // longer be clearable once its record is empty.
        clear();
        m_announcer->announce(name + QStringLiteral(" cleared."));
        panel()->setFocus(Qt::OtherFocusReason);
      },
      list);
  grid->addWidget(button, row, 1, Qt::AlignRight | Qt::AlignVCenter);
  m_lines.append({summary, button});
}

QWidget* DataSheet::footer() {
  auto* footer = new QWidget;
  auto* column = new QVBoxLayout(footer);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace5);
  // The placeholder is filled at compile time: "Windows user" on Windows and "user account"
  // elsewhere.
  column->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("Your progress is kept only on this computer, for this %1. An exported file "
                     "is your backup: Keystrel saves it straight to your Downloads folder without "
                     "asking where, so move it somewhere safe, such as a USB stick.")
#if defined(Q_OS_WIN)
          .arg(QStringLiteral("Windows user")),
#else
          .arg(QStringLiteral("user account")),
#endif
      m_context.palette, shell::ui::kMutedText));
  m_export = new records::ui::ExportRow(m_context);
  m_import = new records::ui::ImportRow(m_context);
  column->addWidget(m_export);
  column->addWidget(m_import);
  column->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("Clearing everything leaves Keystrel as it was the first time you opened it: "
                     "every record above, your preferences, the keyboard you chose and the theme."),
      m_context.palette, shell::ui::kHintText));
  m_clearEverything = new TwoStepClearButton(
      m_context.palette, {QStringLiteral("Clear everything"), QString(), true}, [this] {
        // The sheet goes at once; the clearing finishes behind it.
        dismiss();
        // Dismissal deletes the sheet through deleteLater, which waits for the event loop, so
        // m_context can still be read here.
        m_context.data.clearEverything();
      });
  column->addWidget(m_clearEverything);
  return footer;
}

// Rewrites every line, whichever record changed. A record that is already empty keeps its line and
// summary, but its button is set as not clearable.
void DataSheet::refresh() {
  // One entry for each addLine() call, in the same order. The loop below is bounded by m_lines and
  // not by this array, so a new line needs its summary here as well.
  const RecordSummary summaries[] = {
      historySummary(m_history->history()), learningSummary(*m_learning->record()),
      catchSummary(*m_catch->save()), rocketSummary(*m_rocket->save()),
      settingsSummary(m_settings->settings())};
  for (int i = 0; i < m_lines.size(); ++i) {
    m_lines.at(i).summary->setText(summaries[i].text);
    m_lines.at(i).clear->setClearable(!summaries[i].empty);
  }
}

}  // namespace keystrel::progress::ui
