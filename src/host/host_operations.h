#pragma once

#include "shell/host_operations.h"

namespace keystrel::host {

// The desktop's browser and data area.
class DesktopHostOperations final : public shell::HostOperations {
 public:
  bool openWebPage(const QString& address) override;
  bool clearBrowsingData() override;
};

}  // namespace keystrel::host
