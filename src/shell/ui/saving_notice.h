#pragma once

#include <functional>

#include <QWidget>

#include "shell/ui/line_icon.h"

class QLabel;

namespace keystrel::records {
class RecordStore;
}

namespace keystrel::shell::ui {

class Palette;

// The strip under the top bar that is there exactly while saving does not work.
class SavingNotice : public QWidget {
  Q_OBJECT

 public:
  static const QString kText;

  SavingNotice(records::RecordStore& store, const Palette& palette, QWidget* parent = nullptr);
  ~SavingNotice() override;

  QLabel* textLabel() const { return m_text; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();

  records::RecordStore& m_store;
  const Palette& m_palette;
  QLabel* m_text;
  std::function<void()> m_unsubscribe;
  CachedLineIcon m_icon;
};

}  // namespace keystrel::shell::ui
