// Where Qt has no accessibility bridge over D-Bus there is nothing to guard.

#include "accessibility_guard.hpp"

namespace tarvolin::app {

void guardAccessibilityBridge() {}

} // namespace tarvolin::app
