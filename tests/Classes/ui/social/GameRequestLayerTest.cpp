// The game requests list: closing on an empty list, panel heights by count,
// the row texts, Accept in the lobby and at a table (with its confirmation),
// Ignore, and taps outside the panel. Screenshots go to screenshots/social/.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/social/GameRequestLayer.h"
#include "SocialFixture.h"
#include "engine/gfx/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "xmpp/records/CPPInviteReceived.h"

// Records each answer the list sends instead of passing it to a server. A pair holds the row index
// and true for Accept or false for Ignore, so a test can check both which invitation was answered
// and how.
class RequestsRecordingApp : public SocialRecordingApp {
 public:
  RequestsRecordingApp() {
    hooks.replyInvitation = [this](int index, bool accept) { replies.emplace_back(index, accept); };
  }
  std::vector<std::pair<int, bool>> replies;
};

// The tests and the layer work on the same list_: invite() appends to it, and the layer reads it
// through the source set in SetUp, when it opens and again on refresh().
class GameRequestLayerTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    // Has to come before a test uses requests(), which casts app_ to this type without a check.
    useApplication<RequestsRecordingApp>();
    // Hands out the address of list_, not a copy, so invitations added later are seen without
    // setting the source again.
    GameRequestLayer::setInvitationSourceForTesting([this] { return &list_; });
  }
  void TearDown() override {
    // The source captures this fixture, so it is dropped before the fixture and its list go away.
    GameRequestLayer::setInvitationSourceForTesting(nullptr);
    SocialFixture::TearDown();
  }
  RequestsRecordingApp* requests() const { return static_cast<RequestsRecordingApp*>(app_.get()); }
  // The counter goes up once, for the table, and is reused for the sender: the first call makes
  // table1 and friend1. The position in list_ is the row index that comes back in replies.
  void invite(const std::string& name, const std::string& points) {
    auto record = std::make_unique<CPPInviteReceived>();
    record->tableid = "table" + std::to_string(++count_) + "@game.rummy.test";
    record->sender = "friend" + std::to_string(count_) + "@rummy.test";
    record->name = name;
    record->pointvalue = points;
    record->time = 0;
    list_.push_back(std::move(record));
  }
  // Returns what the scene holds after a tick, not the pointer just created: with an empty list
  // the layer has removed itself by then and that pointer may no longer be valid.
  GameRequestLayer* open() {
    GameRequestLayer* layer = GameRequestLayer::createGameRequest();
    sceneLayer()->addChild(layer, GameRequestLayer::kLayerTag, GameRequestLayer::kLayerTag);
    driver_->tick();
    return dynamic_cast<GameRequestLayer*>(child(GameRequestLayer::kLayerTag));
  }
  // Depth first, parent before children, and the first match wins. When text is given, a node with
  // the right tag counts only if it is a label showing exactly that text.
  static engine::Node* find(engine::Node* root, int tag, const char* text = nullptr) {
    if (!root) return nullptr;
    auto* label = dynamic_cast<engine::Label*>(root);
    if (root->getTag() == tag && (!text || (label && label->getString() == text))) return root;
    for (engine::Node* c : root->getChildren()) {
      if (engine::Node* found = find(c, tag, text)) return found;
    }
    return nullptr;
  }
  // The buttons of the row with that index (-1: of every row): Accept, then Ignore.
  static std::vector<engine::MenuItemSprite*> buttons(engine::Node* root, int row = 0) {
    std::vector<engine::MenuItemSprite*> found;
    // Each button's own tag is its row index. Visiting children in order keeps Accept ahead of
    // Ignore within a row, which the tests rely on when they use row[0] and row[1].
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
      auto* item = dynamic_cast<engine::MenuItemSprite*>(n);
      if (item && (row < 0 || item->getTag() == row)) found.push_back(item);
      for (engine::Node* c : n->getChildren()) walk(c);
    };
    walk(root);
    return found;
  }
  int count_ = 0;
  rummy_test::AppUnderTest::InvitationList list_;
};

TEST_F(GameRequestLayerTest, AnEmptyListClosesThePopupAtOnce) {
  runPlainScene();
  EXPECT_EQ(open(), nullptr);
}

TEST_F(GameRequestLayerTest, PanelHeightRowsAndAnswersAtATable) {
  runPlainScene();
  invite("Asha", "0.5");
  GameRequestLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  EXPECT_FLOAT_EQ(layer->panel()->getContentSize().height, 100);
  const engine::Size visible = ScreenContext::visibleSize();
  // The panel's y is its bottom edge, so y plus height is the top. On a screen 600 high the top is
  // at 500: one row puts the bottom at 400, the capped panel at 300.
  EXPECT_FLOAT_EQ(layer->panel()->getPositionY() + 100, visible.height / 1.2f) << "hangs from 5/6 of the screen";
  auto* points = dynamic_cast<engine::Label*>(find(layer, GameRequestLayer::kPointsTag));
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->getString(), "1 Point : " + rummy_test::AppUnderTest::getMoneyInFormat("0.5") + " Chips(s)");
  invite("Bharat", "1");
  invite("Chitra", "2");
  // The open layer does not follow the list by itself here; refresh() makes it take in the two new
  // records.
  layer->refresh();
  driver_->tick();
  EXPECT_FLOAT_EQ(layer->panel()->getContentSize().height, 200) << "capped; the third row scrolls";
  EXPECT_FLOAT_EQ(layer->panel()->getPositionY() + 200, visible.height / 1.2f) << "the top edge stays put";
  screenshot("social", "game_requests_three");

  // A row on show (the list may show its later rows first); Accept is added first, Ignore second.
  const std::vector<engine::MenuItemSprite*> any = buttons(layer, -1);
  ASSERT_FALSE(any.empty());
  // Whichever row is on show, its tag tells which index the reply must carry.
  const int shown = any.front()->getTag();
  std::vector<engine::MenuItemSprite*> row = buttons(layer, shown);
  ASSERT_EQ(row.size(), 2u);
  // Ignore answers at once even at a table. The hook only records and leaves list_ alone, so the
  // same invitation can still be accepted next.
  row[1]->activate();
  EXPECT_EQ(requests()->replies, (std::vector<std::pair<int, bool>>{{shown, false}}));
  row[0]->activate();
  // The count is still the one from Ignore, so Accept has sent nothing before the question is
  // answered.
  EXPECT_EQ(requests()->replies.size(), 1u) << "at a table Accept asks first";
  ASSERT_NE(child(3211), nullptr);
  screenshot("social", "game_requests_leave_table_question");
}

TEST_F(GameRequestLayerTest, TapsOutsideThePanelClose) {
  runPlainScene();
  invite("Asha", "0.5");
  GameRequestLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  const engine::Rect box = layer->panel()->getBoundingBox();
  driver_->tap(engine::Vec2(box.getMidX(), box.getMidY()));
  EXPECT_NE(child(GameRequestLayer::kLayerTag), nullptr) << "a tap on the panel keeps it";
  tapOutside();
  driver_->tick();
  EXPECT_EQ(child(GameRequestLayer::kLayerTag), nullptr);
  invite("Bharat", "1");
  open();
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(child(GameRequestLayer::kLayerTag), nullptr);
}

TEST_F(GameRequestLayerTest, AcceptInTheLobbyAnswersAtOnce) {
  // The lobby instead of the plain scene is what makes Accept skip the question.
  runLobby();
  invite("Asha", "0.5");
  GameRequestLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  std::vector<engine::MenuItemSprite*> row = buttons(layer);
  ASSERT_GE(row.size(), 2u);
  row[0]->activate();
  EXPECT_EQ(requests()->replies, (std::vector<std::pair<int, bool>>{{0, true}}));
  EXPECT_EQ(child(3211), nullptr);
}
