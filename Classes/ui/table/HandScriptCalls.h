#pragma once

// The hand's calls into the shipped rules scripts through the script bridge
// (velmo::LuaHelper), with the argument orders and forms the scripts take:
//   validate_meld(wild, cards)                         -> group word
//   variation_validate_meld(wild, upper, lower, cards) -> group word (21 cards)
//   count_points(cards, wild)                          -> points as text
//   checkForBestHandTest(wild code, hand text)         -> table, strength at "4"
// The cards object is a table with one string list under "cards": the
// decimal codes in group order. Every rule stays in the scripts; these only
// build the arguments and read the answers. Main thread (the bridge's);
// the helper is borrowed for the call only.

#include <string>
#include <vector>

namespace velmo {
class LuaHelper;
}

namespace hand_script {

// A usable script: a helper that exists and has loaded its script.
bool usable(const velmo::LuaHelper* helper);

// The wild value passed to the rules script: the table's wild card code when
// there is one and it is not 0, else the other wild card's under the same
// condition, else "0". A missing card is -1.
std::string wildValue(int wildCode, int otherWildCode);
// The upper or lower wild card value: its code when present and not 0, else
// "-1". A missing card is -1.
std::string sideWildValue(int code);

// The script's word for one group ("invalid" without a usable script; the
// empty text when the call failed, which the hand counts as invalid).
std::string rateGroup(velmo::LuaHelper* rules, const std::string& wild, const std::vector<int>& codes);
std::string rateTwentyOneCardGroup(velmo::LuaHelper* rules, const std::string& wild, const std::string& upper,
                                   const std::string& lower, const std::vector<int>& codes);
// The script's points for one group as text (empty without a usable script
// or when the call failed); hand_points::pointsFromText reads it.
std::string groupPoints(velmo::LuaHelper* rules, const std::vector<int>& codes, const std::string& wild);

// The hand text sent for a throw: the codes joined by ",", leaving out every
// card whose code is `thrownCode` (none when it is -1).
std::string handText(const std::vector<int>& codes, int thrownCode);
// The hand strength for a throw: 0 without a usable script or with an empty
// hand text; else the integer under "4" of checkForBestHandTest, called with
// the wild code (-1 for none) and the hand text.
int handStrength(velmo::LuaHelper* strength, int wildCode, const std::vector<int>& codes, int thrownCode);

}  // namespace hand_script
