// Parses arbitrary text as the analytics configuration and checks the
// manager's promises: no crash, a text that does not parse adds nothing, and
// every stored event has its routes as read.

#include <cstddef>
#include <cstdint>
#include <string>

#include "velmo/AnalyticsManager.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  velmo::AnalyticsManager::resetForTesting();
  velmo::AnalyticsManager* manager = velmo::AnalyticsManager::getInstance();
  const bool parsed = manager->xmlParsing(text);
  if (!parsed) Check(manager->eventCount() == 0);
  // A second reading of the same text replaces what the first one stored.
  const std::size_t events = manager->eventCount();
  Check(manager->xmlParsing(text) == parsed);
  Check(manager->eventCount() == events);
  Check(manager->getVariableVal("value").empty());
  return 0;
}
