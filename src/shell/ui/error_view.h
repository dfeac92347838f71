#pragma once

#include <functional>

#include <QWidget>

namespace keystrel::shell::ui {

class Palette;

// Guards an intricate area of a screen: if it cannot be made, or reports that it failed,
// a panel takes its place and offers to start the whole interface again.
class ErrorView : public QWidget {
  Q_OBJECT

 public:
  static const QString kHeading;
  static const QString kText;

  ErrorView(const Palette& palette, const std::function<QWidget*()>& build,
            QWidget* parent = nullptr);

  bool hasFailed() const { return m_failed; }
  QWidget* guarded() const { return m_guarded; }
  void fail();

 Q_SIGNALS:
  void startAgain();

 private:
  const Palette& m_palette;
  QWidget* m_guarded = nullptr;
  bool m_failed = false;
};

}  // namespace keystrel::shell::ui
