// The invalid declaration screen over a running table, made through the
// application's table maker: my groups with their tags, the reason, the
// explanation, and the back key that closes it and clears the stored copy.

#include <gtest/gtest.h>

#include <string>

#include "Classes/model/Card.h"
#include "Classes/ui/table/InvalidDeclarationLayerNew.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/MenuScreensFixture.h"
#include "xmpp/records/InvalidDeclareResult.h"

namespace table_screen {
namespace {

class InvalidDeclarationLayerTest : public MenuScreensFixture {
 protected:
  static Zuver_Ediriz::InvalidDeclareResult pushFor(const std::string& me, const std::string& invalidType) {
    Zuver_Ediriz::InvalidDeclareResult result;
    Zuver_Ediriz::PlayerResultStruct player;
    player.playerid = me;
    player.reason = "No pure sequence";
    player.invalid_type = invalidType;
    Zuver_Ediriz::RummyHouseStruct a, b;
    a.cards = {"1", "2", "3"};
    a.type = "pure";
    b.cards = {"14", "29", "44"};
    b.type = "invalid";
    player.houses = {a, b};
    result.players = {player};
    return result;
  }
  static int countNamed(engine::Node* root, const std::string& name) {
    int n = root->getName() == name ? 1 : 0;
    for (engine::Node* child : root->getChildren()) n += countNamed(child, name);
    return n;
  }
  static std::string labelText(engine::Node* root, int tag) {
    if (auto* label = dynamic_cast<engine::Label*>(root); label && root->getTag() == tag) return label->getString();
    for (engine::Node* child : root->getChildren()) {
      const std::string found = labelText(child, tag);
      if (!found.empty()) return found;
    }
    return "";
  }
};

// The fixture's session has no address of mine, so no entry is mine: no
// groups, an empty reason and the panel of the fourth mistake (the entry
// lookup itself is a table of cases beside the rules).
TEST_F(InvalidDeclarationLayerTest, WithoutMyEntryExplainsArrangingEveryCardAndTheBackKeyCloses) {
  show(snapshot());
  ASSERT_EQ(app->getMyJidString(), "");
  const Zuver_Ediriz::InvalidDeclareResult push = pushFor("me@rummy.test/Rummy", "1");
  engine::Node* screen = app->getTableScreens()->createInvalidDeclarationLayer(push, Card(27), nullptr);
  ASSERT_NE(screen, nullptr);
  engine::RefPtr<engine::Node> kept(screen);
  scene()->addChild(screen, InvalidDeclarationLayerNew::kZOrder);
  advance(0.05);
  EXPECT_EQ(labelText(screen, InvalidDeclarationLayerNew::kTitleTag), "Invalid Declaration");
  EXPECT_EQ(labelText(screen, InvalidDeclarationLayerNew::kExplanationTag),
            "You have not arranged all your cards in valid sets and sequences.");
  // The eight examples alone: five invalid groups, three valid ones.
  EXPECT_EQ(countNamed(screen, "invalid tag"), 5);
  EXPECT_EQ(countNamed(screen, "valid tag"), 3);
  screenshot("invalid_declaration");
  driver->pressBack();
  advance(0.05);
  EXPECT_EQ(screen->getParent(), nullptr);
}

}  // namespace
}  // namespace table_screen
