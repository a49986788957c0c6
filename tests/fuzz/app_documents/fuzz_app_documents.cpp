// The local information file, the maintenance page and the forced-popup
// document (with its mission ids): any bytes give a document or a reply,
// never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/app/ForcePopupDocument.h"
#include "Classes/app/LocalInfoDocument.h"
#include "Classes/app/MaintenanceReply.h"
#include "xmpp/records/ForcePopupInfoStruct.h"
#include "xmpp/records/GameStuffStruct.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const LocalInfoDocument document = LocalInfoDocument::parse(text);
  (void)document.parsed;
  (void)LocalInfoDocument::daysSince(text, 1700000000.0);
  (void)LocalInfoDocument::consentAccepted(text);
  (void)MaintenanceReply::fromBody(text);
  Zuver_Ediriz::GameStuffStruct config;
  config.show_mission_popup = true;
  config.mission_id = text;
  Zuver_Ediriz::ForcePopupInfoStruct record;
  (void)appcore::forcePopupFromDocument(text, &config, &record);
  return 0;
}
