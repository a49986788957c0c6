// The local information file and the maintenance page: any bytes give a
// document or a reply, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/app/LocalInfoDocument.h"
#include "Classes/app/MaintenanceReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const LocalInfoDocument document = LocalInfoDocument::parse(text);
  (void)document.parsed;
  (void)LocalInfoDocument::daysSince(text, 1700000000.0);
  (void)LocalInfoDocument::consentAccepted(text);
  (void)MaintenanceReply::fromBody(text);
  return 0;
}
