#pragma once

#include <QWidget>

#include "records/import_flow.h"

class QLabel;

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::records::ui {

// The line under a backup row: a done mark and the text in the done tone, the text alone
// in the problem tone, or plain; hidden while empty.
class BackupStatusLine : public QWidget {
  Q_OBJECT

 public:
  BackupStatusLine(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void showStatus(const records::StatusLine& status);
  QString text() const;
  StatusTone tone() const { return m_tone; }

 private:
  const shell::ui::Palette& m_palette;
  QLabel* m_mark;
  QLabel* m_text;
  StatusTone m_tone = StatusTone::Plain;
};

}  // namespace keystrel::records::ui
