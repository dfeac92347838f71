#pragma once

#include <QStringList>

#include "shell/host_operations.h"

namespace keystrel::testing {

// Records what the interface asked of the host and answers as told.
class FakeHostOperations final : public shell::HostOperations {
 public:
  bool succeeds = true;
  QStringList openedPages;
  int clearCount = 0;

  bool openWebPage(const QString& address) override {
    openedPages.append(address);
    return succeeds;
  }
  bool clearBrowsingData() override {
    ++clearCount;
    return succeeds;
  }
};

}  // namespace keystrel::testing
