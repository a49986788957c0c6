/*
 * Builds the forced popup's record from two sources: the JSON text gives the body, box and cta
 * texts, while the configuration picks the kind and, for missions, supplies the ids and the
 * amount. forcePopupFromDocument parses first, asks forcePopupKind which members to read, and
 * fills a local record that is copied out only at the end.
 */
#include "ForcePopupDocument.h"

#include <rapidjson/document.h>

#include "velmo/DocumentParse.h"
#include "xmpp/records/ForcePopupInfoStruct.h"
#include "xmpp/records/GameStuffStruct.h"

namespace appcore {

namespace {

std::string member(const rapidjson::Value& object, const char* name) {
  // Valid JSON may have an array or a number as its root, and FindMember may only be called on an
  // object.
  if (!object.IsObject()) return std::string();
  const auto it = object.FindMember(name);
  if (it == object.MemberEnd() || !it->value.IsString()) return std::string();
  return std::string(it->value.GetString(), it->value.GetStringLength());
}

}  // namespace

ForcePopupKind forcePopupKind(const Zuver_Ediriz::GameStuffStruct* config) {
  // Equal switches give kNone, so past this line the two differ and testing one of them is enough.
  if (!config || config->show_update_popup == config->show_mission_popup) return ForcePopupKind::kNone;
  return config->show_update_popup ? ForcePopupKind::kAppUpdate : ForcePopupKind::kMissions;
}

std::string missionIdsOf(const std::string& missionIdText) {
  rapidjson::Document root;
  if (velmo::parseJsonDocument(root, missionIdText).IsError() || !root.IsObject()) return std::string();
  const auto list = root.FindMember("mission_id");
  if (list == root.MemberEnd() || !list->value.IsArray()) return std::string();
  std::string ids;
  // A flag rather than ids.empty() decides on the comma, so an empty first id keeps its place:
  // [[""],["7"]] gives ",7". Skipped elements add no comma: [["a"],[],["b"]] gives "a,b".
  bool first = true;
  for (const rapidjson::Value& entry : list->value.GetArray()) {
    if (!entry.IsArray() || entry.Empty() || !entry[0].IsString()) continue;
    if (!first) ids += ",";
    ids.append(entry[0].GetString(), entry[0].GetStringLength());
    first = false;
  }
  return ids;
}

bool forcePopupFromDocument(const std::string& text, const Zuver_Ediriz::GameStuffStruct* config,
                            Zuver_Ediriz::ForcePopupInfoStruct* out) {
  rapidjson::Document root;
  if (velmo::parseJsonDocument(root, text).IsError()) return false;
  Zuver_Ediriz::ForcePopupInfoStruct record;
  switch (forcePopupKind(config)) {
    case ForcePopupKind::kAppUpdate:
      record.heading = "App Update";
      record.body = member(root, "upgrade_body");
      record.popupKind = "app_update";
      record.boxText = member(root, "upgrade_box_text");
      record.ctaText = member(root, "upgrade_cta_android");
      break;
    case ForcePopupKind::kMissions:
      record.heading = "Missions";
      record.body = member(root, "mission_body");
      record.popupKind = "mission";
      record.boxText = member(root, "claim_box_text");
      record.ctaText = member(root, "claim_cta");
      // config cannot be null here, because forcePopupKind answers kMissions only with a
      // configuration.
      record.mission_id = missionIdsOf(config->mission_id);
      record.amount = config->amount;
      break;
    // The default record is still copied to out and the result is true; false means only that the
    // text did not parse.
    case ForcePopupKind::kNone:
      break;
  }
  *out = record;
  return true;
}

}  // namespace appcore
