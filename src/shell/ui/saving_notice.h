#pragma once

#include <QWidget>

#include "shell/ui/line_icon.h"

class QLabel;

namespace keystrel::records {
class RecordAccess;
}

namespace keystrel::shell::ui {

class Palette;

// The strip under the top bar that is there exactly while saving does not work.
class SavingNotice : public QWidget {
  Q_OBJECT

 public:
  static const QString kText;

  SavingNotice(records::RecordAccess& records, const Palette& palette, QWidget* parent = nullptr);

  QLabel* textLabel() const { return m_text; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();

  records::RecordAccess& m_records;
  const Palette& m_palette;
  QLabel* m_text;
  CachedLineIcon m_icon;
};

}  // namespace keystrel::shell::ui
