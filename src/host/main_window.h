#pragma once

#include <QWidget>

namespace keystrel::host {

// The one window of the program.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kInitialSize{1120, 640};
  static constexpr QSize kMinimumSize{900, 600};

  explicit MainWindow(QWidget* parent = nullptr);

  void setContent(QWidget* content);
  // Restores the window from minimized, shows it and gives it the keyboard focus; each
  // step is tried whatever became of the one before.
  void bringToFront();

 Q_SIGNALS:
  void firstFramePainted();
  // The first frame with the content in it, once the records are loaded.
  void contentPainted();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_painted = false;
  bool m_hasContent = false;
  bool m_contentPainted = false;
};

}  // namespace keystrel::host
