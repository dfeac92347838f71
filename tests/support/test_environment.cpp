#include <ctime>

#include <QtGlobal>

namespace {

// Every test sees the same time zone and locale, whatever the machine's, before anything
// reads them.
const bool kFixedEnvironment = [] {
  qputenv("TZ", "Europe/London");
  qputenv("LC_ALL", "C.UTF-8");
  tzset();
  return true;
}();

}  // namespace
