#pragma once

#include <QString>

namespace keystrel::host {

// True for an https address on the product site's host, with any path. Other schemes,
// hosts, ports and addresses carrying user names are refused.
bool isProductSiteAddress(const QString& address);

}  // namespace keystrel::host
