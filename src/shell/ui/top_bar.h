#pragma once

#include <QWidget>

class QLabel;

namespace keystrel::shell::ui {

class Button;
class Motion;
class Palette;
class ThemeController;
class ThemeMenu;

// The bar across the top of the content: the sidebar toggle, where the learner is, the
// practice settings and the theme menu.
class TopBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 56;

  TopBar(const Palette& palette, ThemeController& theme, Motion& motion, QWidget* parent = nullptr);

  void setArea(const QString& area);
  void setSidebarOpen(bool open);
  Button* sidebarToggle() const { return m_toggle; }
  Button* practiceSettings() const { return m_settings; }
  ThemeMenu* themeMenu() const { return m_themeMenu; }

 Q_SIGNALS:
  void toggleSidebar();
  void practiceSettingsRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Palette& m_palette;
  Button* m_toggle;
  QLabel* m_area;
  QWidget* m_divider;
  QLabel* m_subtitle;
  Button* m_settings;
  ThemeMenu* m_themeMenu;
};

}  // namespace keystrel::shell::ui
