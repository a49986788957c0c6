#pragma once
// The fixture of the pool board and the 21-card point summary: a shown table
// of the given kind with up to six seats, round results with real-looking
// players, and finders for the boards' labels.

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/MenuScreensFixture.h"
#include "xmpp/records/RummyResultStruct.h"

namespace table_screen {

class ResultBoardsFixture : public MenuScreensFixture {
 protected:
  // A table of the type with `seats` players (me at seat 1, bob_42 at seat 2).
  void showTable(const std::string& type, int seats) {
    auto info = snapshot();
    info->type = type;
    for (int seat = 3; seat <= seats; ++seat) {
      info->seats.push_back(table_test::seatRecord(seat, "p" + std::to_string(seat) + "@rummy.test", "playing"));
    }
    show(std::move(info));
    // A 21-card table first offers the card-layout choice: it is not what these tests look at.
    advance(1.5);
    if (engine::Node* choice = findTag(engine::Director::getInstance()->getRunningScene(), kTierChoiceTag)) {
      choice->removeFromParentAndCleanup(true);
    }
  }
  static constexpr int kTierChoiceTag = 6999;
  static Zuver_Ediriz::RummyHouseStruct house(const std::string& type, const std::string& points,
                                              std::vector<std::string> cards, const std::string& count = "") {
    Zuver_Ediriz::RummyHouseStruct h;
    h.type = type;
    h.points = points;
    h.cards = std::move(cards);
    h.count = count;
    return h;
  }
  static Zuver_Ediriz::PlayerResultStruct player(const std::string& id, const std::string& name,
                                                 const std::string& points, const std::string& winloss) {
    Zuver_Ediriz::PlayerResultStruct p;
    p.playerid = id;
    p.playername = name;
    p.points = points;
    p.winloss = winloss;
    p.rake_amount = "0";
    return p;
  }
  Zuver_Ediriz::RummyResultStruct round(double newRoundIn, double resetIn) const {
    Zuver_Ediriz::RummyResultStruct r;
    r.table_jid = table_test::kTable;
    r.result_deadline = now() + newRoundIn;
    r.reset_deadline = now() + resetIn;
    return r;
  }
  // Every label text under the node, depth first.
  static void texts(engine::Node* root, std::vector<std::string>& out) {
    if (!root) return;
    if (auto* label = dynamic_cast<engine::Label*>(root)) out.push_back(label->getString());
    for (engine::Node* child : root->getChildren()) texts(child, out);
  }
  static bool shows(engine::Node* root, const std::string& wanted) {
    std::vector<std::string> all;
    texts(root, all);
    for (const auto& t : all) {
      if (t == wanted) return true;
    }
    return false;
  }
  static std::string labelText(engine::Node* parent, int tag) {
    auto* label = parent ? dynamic_cast<engine::Label*>(parent->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
};

}  // namespace table_screen
