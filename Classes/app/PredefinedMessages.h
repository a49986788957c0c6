#pragma once
// The player's predefined chat messages and the lists the chat screen shows:
// the property-list file that keeps the player's own messages, and the list
// operations of the application object's chat area (RummyApplication_Chat.cpp).
// Plain functions over plain values, main thread. Messages compare as exact
// byte strings.

#include <string>
#include <vector>

namespace appcore {

// The file in the writable folder and the one key of its dictionary.
constexpr const char* kPdmFileName = "PDM_PLIST_NAME";
constexpr const char* kPdmKey = "PDM_PLIST_KEY";

// The XML property-list dictionary whose "PDM_PLIST_KEY" is `messages` in order.
std::string writePdmPlist(const std::vector<std::string>& messages);
// The strings of "PDM_PLIST_KEY" in order; false (and nothing) when the text
// is not a property-list dictionary or has no such key. Never throws.
bool readPdmPlist(const std::string& text, std::vector<std::string>* messages);

// Appends each message of `fromFile` to `local` and then to `shown`, each
// unless that list holds it already. Reading twice changes nothing.
void mergeSavedPdms(const std::vector<std::string>& fromFile, std::vector<std::string>* local,
                    std::vector<std::string>* shown);
// Removes the last occurrence of `message`; false when there is none.
bool removeLastOccurrence(std::vector<std::string>* list, const std::string& message);
// Appends `entry` unless it is there; true when it was appended.
bool appendUnique(std::vector<std::string>* list, const std::string& entry);

}  // namespace appcore
