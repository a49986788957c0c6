/*
 * Answers the arranging questions from two constant tables and a few code ranges, keeping no state
 * between calls. A selection is tested against the table picked by twentyOne. The 13-card glow
 * ranges list exactly the codes of the four 13-card sequences a second time, so a change to one
 * must be carried to the other.
 */
#include "TutorialArrangeRules.h"

#include <algorithm>

namespace tutorial_arrange {

const std::vector<std::vector<int>>& expectedSequences(bool twentyOne) {
  static const std::vector<std::vector<int>> thirteen = {{10, 11, 12, 13}, {28, 29, 30}, {17, 18, 19}, {0, 23, 24}};
  static const std::vector<std::vector<int>> twentyOneCards = {
      {18, 19, 20, 21, 22, 23, 24, 25}, {29, 30, 31}, {47, 48, 49, 50}, {0, 8, 10, 11, 12, 13}};
  return twentyOne ? twentyOneCards : thirteen;
}

int matchingSequence(const std::vector<int>& selectedCodes, bool twentyOne) {
  const auto& sequences = expectedSequences(twentyOne);
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    const std::vector<int>& sequence = sequences[i];
    // Equal size is what makes the test exact: once every code has been found, nothing is left
    // over. An empty selection has the size of no sequence and ends at -1.
    if (selectedCodes.size() != sequence.size()) continue;
    // Each selected card uses up one code of the sequence, so a doubled card
    // cannot stand for two places.
    std::vector<int> left = sequence;
    bool all = true;
    for (int code : selectedCodes) {
      auto found = std::find(left.begin(), left.end(), code);
      if (found == left.end()) {
        all = false;
        break;
      }
      // For {12, 10, 13, 11} the copy shrinks to empty and index 0 is returned.
      left.erase(found);
    }
    if (all) return static_cast<int>(i);
  }
  return -1;
}

int glowColour(int code, bool twentyOne) {
  // With 21 cards whole ranges glow, so code 9 gets colour 3 although no sequence holds it.
  if (twentyOne) {
    if (code >= 0 && code <= 13) return 3;
    if (code >= 14 && code <= 26) return 0;
    if (code >= 27 && code <= 39) return 1;
    if (code >= 40 && code <= 52) return 2;
    return -1;
  }
  if (code >= 10 && code <= 13) return 3;
  if (code >= 28 && code <= 30) return 0;
  if (code >= 17 && code <= 19) return 1;
  if (code == 0 || code == 23 || code == 24) return 2;
  return -1;
}

std::string glowPicture(int colour) {
  switch (colour) {
    case 0: return "player_background_glow.png";
    case 1: return "tutorial_glow.png";
    case 2: return "purple_glow.png";
    case 3: return "green_glow.png";
    default: return "";
  }
}

std::string progressInstruction(int looseCards) {
  if (looseCards <= 0) return "";
  return looseCards <= 4 ? "Well Done!! Now make last sequence." : "Well Done!! Make next sequence.";
}

tutorial_table::ArrowPlacement arrowBesideWidget(int direction, float x, float y, float w, float h) {
  tutorial_table::ArrowPlacement place = tutorial_table::arrowPlacement(direction, w, h);
  // With y = 200 and h = 40, below gives 180 but above gives 240: one uses half the height, the
  // other all of it.
  switch (direction) {
    case 0: place.x = x; place.y = y - h / 2; break;
    case 1: place.x = x; place.y = y + h; break;
    case 2: place.x = x + w / 2; place.y = y; break;
    case 3: place.x = x - w / 2; place.y = y; break;
    default: break;
  }
  return place;
}

}  // namespace tutorial_arrange
