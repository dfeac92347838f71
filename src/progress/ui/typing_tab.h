#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::progress::ui {

class KeyPerformanceTable;
struct ProgressRecords;

// "Typing": what to work on, the share of correct keystrokes, errors by finger, the most
// difficult keys, the commonest mistakes, every key's figures, speed against accuracy and the
// days of practice.
class TypingTab : public QWidget {
  Q_OBJECT

 public:
  TypingTab(shell::ui::AppContext& context, const ProgressRecords& records,
            QWidget* parent = nullptr);

  KeyPerformanceTable* keyPerformance() const { return m_keyPerformance; }

 private:
  KeyPerformanceTable* m_keyPerformance = nullptr;
};

}  // namespace keystrel::progress::ui
