#pragma once

class QUrl;

namespace keystrel::platform {

// Opens the address in the user's default browser; false when no browser could be started.
bool openInBrowser(const QUrl& address);

}  // namespace keystrel::platform
