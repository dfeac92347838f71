#pragma once

#include <QList>

#include "shell/ui/controls/side_sheet.h"

namespace keystrel::shell::ui {
struct AppContext;
class LiveAnnouncer;
}  // namespace keystrel::shell::ui
namespace keystrel::records::ui {
class ExportRow;
class ImportRow;
class TwoStepClearButton;
}  // namespace keystrel::records::ui
namespace keystrel::course {
class LearningRecordValue;
}
namespace keystrel::games {
class CatchSaveValue;
class RocketSaveValue;
}  // namespace keystrel::games
namespace keystrel::typing {
class TestHistoryValue;
class TestSettingsValue;
}  // namespace keystrel::typing

class QLabel;

namespace keystrel::progress::ui {

// "Your data": every record Keystrel keeps with a summary and its own clear button, the
// backup rows, and clearing everything.
class DataSheet : public shell::ui::SideSheet {
  Q_OBJECT

 public:
  DataSheet(shell::ui::AppContext& context, QWidget* host);

  static DataSheet* openOver(QWidget* host, shell::ui::AppContext& context);

  // In the order of the list: typing tests, lessons, the two games, preferences.
  records::ui::TwoStepClearButton* clearButton(int record) const {
    return m_lines.at(record).clear;
  }
  QLabel* summaryLabel(int record) const { return m_lines.at(record).summary; }
  records::ui::TwoStepClearButton* clearEverythingButton() const { return m_clearEverything; }
  records::ui::ExportRow* exportRow() const { return m_export; }
  records::ui::ImportRow* importRow() const { return m_import; }
  QString lastAnnouncement() const;

 private:
  struct RecordLine {
    QLabel* summary;
    records::ui::TwoStepClearButton* clear;
  };

  QWidget* recordList();
  QWidget* footer();
  void addLine(QWidget* list, const QString& name, std::function<void()> clear);
  void refresh();

  shell::ui::AppContext& m_context;
  typing::TestHistoryValue* m_history;
  course::LearningRecordValue* m_learning;
  games::CatchSaveValue* m_catch;
  games::RocketSaveValue* m_rocket;
  typing::TestSettingsValue* m_settings;
  QList<RecordLine> m_lines;
  records::ui::ExportRow* m_export = nullptr;
  records::ui::ImportRow* m_import = nullptr;
  records::ui::TwoStepClearButton* m_clearEverything = nullptr;
  shell::ui::LiveAnnouncer* m_announcer;
};

}  // namespace keystrel::progress::ui
