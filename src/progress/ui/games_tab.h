#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::progress::ui {

struct ProgressRecords;

// "Games": how often each game was played, and each game's bests and recent rounds.
class GamesTab : public QWidget {
  Q_OBJECT

 public:
  GamesTab(shell::ui::AppContext& context, const ProgressRecords& records,
           QWidget* parent = nullptr);
};

}  // namespace keystrel::progress::ui
