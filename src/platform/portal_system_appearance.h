#pragma once

#include <QDBusVariant>
#include <QString>

#include "shell/system_appearance.h"

namespace keystrel::platform {

// Reads the desktop's appearance settings from the desktop portal over D-Bus (on Linux) or
// from the system settings (on Windows). Unknown settings mean light and full motion.
class PortalSystemAppearance final : public shell::SystemAppearance {
  Q_OBJECT

 public:
  explicit PortalSystemAppearance(QObject* parent = nullptr);

  bool prefersDark() const override { return m_dark; }
  bool prefersReducedMotion() const override { return m_reducedMotion; }

 private Q_SLOTS:
  void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void readAll();
  bool apply(const QString& group, const QString& key, const QVariant& value);

  bool m_dark = false;
  bool m_reducedMotion = false;
};

}  // namespace keystrel::platform
