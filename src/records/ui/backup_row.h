#pragma once

#include <QString>

class QWidget;

namespace keystrel::shell::ui {
class Button;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::records::ui {

class BackupStatusLine;

// The parts of a row of the data sheet that a row drives.
struct BackupRowParts {
  shell::ui::Button* button;
  BackupStatusLine* status;
};

// Lays out `row`: a title and a hint beside a small outline button, a status line under them.
BackupRowParts layOutBackupRow(QWidget* row, const shell::ui::Palette& palette,
                               const QString& title, const QString& hint,
                               const QString& buttonText);

}  // namespace keystrel::records::ui
