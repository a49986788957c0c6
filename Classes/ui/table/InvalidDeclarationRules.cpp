/*
 * Turns the server's verdict on a declaration into plain data a screen can draw. One step finds a
 * player's entry by id; another maps the server's type string to a mistake number from 0 to 3.
 * That number then selects the example groups, the sentence and the x share where drawing starts,
 * so a new mistake needs a case in each of those switches. No state is kept between calls.
 */
#include "InvalidDeclarationRules.h"

#include "xmpp/records/InvalidDeclareResult.h"

namespace invalid_declaration {

namespace {

// An id without '@' gives an empty node, not the whole id: "anna@host/phone" gives "anna", "anna"
// gives "".
std::string nodeOf(const std::string& jid) {
  const std::size_t at = jid.find('@');
  return at == std::string::npos ? std::string() : jid.substr(0, at);
}

// Borrows the record of a real group so examples can be drawn like declared ones; points then
// carries a caption, not a score.
Zuver_Ediriz::RummyHouseStruct example(std::vector<std::string> cards, const char* tag, const char* caption) {
  Zuver_Ediriz::RummyHouseStruct group;
  group.cards = std::move(cards);
  group.type = tag;
  group.points = caption;
  return group;
}

}  // namespace

Zuver_Ediriz::PlayerResultStruct myEntry(const Zuver_Ediriz::InvalidDeclareResult* result, const std::string& myNode) {
  // The empty check matters because nodeOf gives "" for an id without '@', which would otherwise
  // match an empty myNode.
  if (result && !myNode.empty()) {
    for (const Zuver_Ediriz::PlayerResultStruct& player : result->players) {
      if (nodeOf(player.playerid) == myNode) return player;
    }
  }
  return Zuver_Ediriz::PlayerResultStruct();
}

// The numbers don't follow the server's codes: "3" becomes 1 while "2" stays 2. Matching is on the
// exact string, so an empty type falls to 3.
int mistakeType(const std::string& invalidType) {
  if (invalidType == "1") return 0;
  if (invalidType == "3") return 1;
  if (invalidType == "2") return 2;
  return 3;
}

// Groups are appended to whatever the vector already holds, while text is replaced. A type outside
// 0 to 3 adds no group and empties text.
void examples(int type, std::vector<Zuver_Ediriz::RummyHouseStruct>& groups, std::string& text) {
  switch (type) {
    case 0:
      groups.push_back(example({"10", "11", "12"}, "valid", "Pure Sequence 3 cards"));
      groups.push_back(example({"16", "17", "18", "19"}, "valid", "Pure Sequence 4 Cards"));
      text = "You have not created any Pure Sequence in your cards. It can be created with 3 or more cards.";
      return;
    case 1:
      groups.push_back(example({"16", "17", "18", "19"}, "valid", "Pure Sequence 4 Cards"));
      // "0" stands in for the missing 18 here; the captions below call such a card a joker.
      groups.push_back(example({"16", "17", "0", "19"}, "valid", "Impure Sequence 4 Cards"));
      groups.push_back(example({"0", "17", "18", "0"}, "invalid", "Invalid Group"));
      text = "You have not created any 4 or 4+ cards sequence in your declared cards.";
      return;
    case 2:
      groups.push_back(example({"16", "17", "18"}, "valid", "Pure Sequence 3 Cards"));
      groups.push_back(example({"16", "17", "0"}, "valid", "Impure Sequence 3 Cards"));
      groups.push_back(example({"30", "31", "32", "33"}, "valid", "Pure Sequence 4 Cards"));
      groups.push_back(example({"30", "31", "0", "33"}, "valid", "Impure Sequence 4 Cards"));
      text = "You have not created 2nd sequence (second life) with 3 or more cards.";
      return;
    case 3:
      groups.push_back(example({"1", "1", "27"}, "invalid", "2 cards of same suit"));
      groups.push_back(example({"0", "17", "18", "0"}, "invalid", "2 Jokers used"));
      groups.push_back(example({"0", "17", "0"}, "invalid", "2 Jokers used"));
      groups.push_back(example({"1", "28"}, "invalid", "Cards not arranged"));
      groups.push_back(example({"17"}, "invalid", "Left alone"));
      groups.push_back(example({"1", "14", "27"}, "valid", "Set"));
      groups.push_back(example({"1", "2", "3", "4"}, "valid", "Pure Sequence"));
      groups.push_back(example({"1", "2", "0", "4"}, "valid", "Impure Sequence"));
      text = "You have not arranged all your cards in valid sets and sequences.";
      return;
    default:
      text.clear();
  }
}

// The more examples a type has, the further left they start: two groups at 0.3, three at 0.2, four
// at 0.15, eight at 0.05.
float firstExampleX(int type) {
  switch (type) {
    case 0: return 0.3f;
    case 1: return 0.2f;
    case 2: return 0.15f;
    default: return 0.05f;
  }
}

bool invalidTag(const std::string& type) { return type == "invalid"; }

}  // namespace invalid_declaration
