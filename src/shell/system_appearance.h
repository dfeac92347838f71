#pragma once

#include <QObject>

namespace keystrel::shell {

// The computer's light/dark and reduced-motion settings, watched for changes.
class SystemAppearance : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual bool prefersDark() const = 0;
  virtual bool prefersReducedMotion() const = 0;

 Q_SIGNALS:
  void changed();
};

}  // namespace keystrel::shell
