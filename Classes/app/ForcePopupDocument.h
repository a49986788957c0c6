#pragma once
// Reads the forced-popup document (the configuration's `msg_from_inbox`
// JSON text) into the record the forced popup shows: the app-update texts
// when only `show_update_popup` is on, the missions texts when only
// `show_mission_popup` is on, and a record of empty texts otherwise (both
// on, both off, or no configuration).
//
// Called by the application object on the main thread from
// parseJsonforForceUpdate with the configuration it keeps. Outside input:
// never throws; a member that is missing or not a string reads as "".
// Namespace appcore: the application core's plain decisions.

#include <string>

namespace Zuver_Ediriz {
struct ForcePopupInfoStruct;
struct GameStuffStruct;
}  // namespace Zuver_Ediriz

namespace appcore {

enum class ForcePopupKind { kNone, kAppUpdate, kMissions };

// By the configuration's two switches; kNone without a configuration.
ForcePopupKind forcePopupKind(const Zuver_Ediriz::GameStuffStruct* config);

// The ids of the configuration's `mission_id` text, itself JSON: its member
// "mission_id" is an array, and each element that is a non-empty array
// gives its first item when that is a string; joined with "," in order.
// Text that is not such a document gives "".
std::string missionIdsOf(const std::string& missionIdText);

// Fills `out` from the document; false (and `out` untouched) when the text
// does not parse as JSON.
bool forcePopupFromDocument(const std::string& text, const Zuver_Ediriz::GameStuffStruct* config,
                            Zuver_Ediriz::ForcePopupInfoStruct* out);

}  // namespace appcore
