// The invalid declaration screen's decisions as tables of cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/table/InvalidDeclarationRules.h"
#include "xmpp/records/InvalidDeclareResult.h"

namespace invalid_declaration {
namespace {

// The table pairs each type string with its mistake number, the number of example groups, the text
// and the x of the first example. "7" and the empty string both give mistake 3, so a type without
// a row of its own here still gets a full explanation.
TEST(InvalidDeclarationRulesTest, MistakeTypesAndTheirExamples) {
  const struct {
    const char* invalidType;
    int mistake;
    std::size_t groups;
    const char* text;
    float firstX;
  } cases[] = {
      {"1", 0, 2, "You have not created any Pure Sequence in your cards. It can be created with 3 or more cards.", 0.3f},
      {"3", 1, 3, "You have not created any 4 or 4+ cards sequence in your declared cards.", 0.2f},
      {"2", 2, 4, "You have not created 2nd sequence (second life) with 3 or more cards.", 0.15f},
      {"7", 3, 8, "You have not arranged all your cards in valid sets and sequences.", 0.05f},
      {"", 3, 8, "You have not arranged all your cards in valid sets and sequences.", 0.05f},
  };
  for (const auto& c : cases) {
    // The number returned here feeds both examples and firstExampleX, so a wrong mapping also
    // shows up in the checks on groups, text and position.
    const int mistake = mistakeType(c.invalidType);
    EXPECT_EQ(mistake, c.mistake) << c.invalidType;
    std::vector<Zuver_Ediriz::RummyHouseStruct> groups;
    std::string text;
    examples(mistake, groups, text);
    EXPECT_EQ(groups.size(), c.groups) << c.invalidType;
    EXPECT_EQ(text, c.text);
    EXPECT_FLOAT_EQ(firstExampleX(mistake), c.firstX);
  }
  std::vector<Zuver_Ediriz::RummyHouseStruct> groups;
  // Starting from "left" proves that examples empties the text for a number outside 0 to 3 and
  // does not just leave it alone.
  std::string text = "left";
  examples(9, groups, text);
  EXPECT_TRUE(groups.empty());
  EXPECT_EQ(text, "");
  examples(1, groups, text);
  // Index 2 exists only while mistake 1 yields three groups, as the "3" row of the table above
  // expects.
  EXPECT_EQ(groups[2].cards, (std::vector<std::string>{"0", "17", "18", "0"}));
  EXPECT_EQ(groups[2].type, "invalid");
  EXPECT_EQ(groups[2].points, "Invalid Group");
}

TEST(InvalidDeclarationRulesTest, MyEntryIsFoundByTheNodeOfItsAddress) {
  Zuver_Ediriz::InvalidDeclareResult result;
  Zuver_Ediriz::PlayerResultStruct other, mine, second;
  other.playerid = "bob@rummy.test";
  mine.playerid = "me@other.domain/Rummy";
  mine.reason = "first";
  second.playerid = "me@rummy.test";
  second.reason = "second";
  // mine and second share the node "me" on different domains. Getting "first" shows that domain
  // and resource are ignored and that the earlier entry wins.
  result.players = {other, mine, second};
  EXPECT_EQ(myEntry(&result, "me").reason, "first");
  // A miss gives an entry with an empty playerid, so callers test that field. An empty node and a
  // null result end the same way.
  EXPECT_EQ(myEntry(&result, "nobody").playerid, "");
  EXPECT_EQ(myEntry(&result, "").playerid, "");
  EXPECT_EQ(myEntry(nullptr, "me").playerid, "");
  // A part of a node is no match.
  EXPECT_EQ(myEntry(&result, "m").playerid, "");
}

TEST(InvalidDeclarationRulesTest, OnlyTheExactWordTakesTheInvalidTag) {
  EXPECT_TRUE(invalidTag("invalid"));
  EXPECT_FALSE(invalidTag("Invalid"));
  EXPECT_FALSE(invalidTag("pure"));
  EXPECT_FALSE(invalidTag(""));
}

}  // namespace
}  // namespace invalid_declaration
