// The VIP call: the lobby's button when the configuration offers it, the
// popup's two states (the call-back text with its buttons, then the server's
// answer with "Close"), and its closing; in both orientations.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/lobby/VipLayer.h"
#include "tests/Classes/ui/lobby/LobbyFixture.h"

namespace {

class VipLayerTest : public LobbyFixture {
 protected:
  VipLayer* popup() const { return dynamic_cast<VipLayer*>(child(MainScene::kVipPopupTag)); }
  engine::Node* part(int tag) const { return driver_->findByTagPath("10/" + std::to_string(tag), popup()); }
};

TEST_F(VipLayerTest, RequestACallBackAndReadTheAnswer) {
  for (bool upright : {false, true}) {
    orient(upright);
    configure(true, "active", true, true);
    runLobby();
    // Portrait places it only beside the header strip; both layouts have a rewards button here.
    engine::Node* button = child(MainScene::kVipButtonTag);
    ASSERT_NE(button, nullptr) << upright;
    EXPECT_GT(button->getContentSize().width, 0);
    driver_->tap(button);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(textAt("10/11", popup()), "Ask for a call back from your manager");
    ASSERT_NE(part(VipLayer::kYesTag), nullptr);
    ASSERT_NE(part(VipLayer::kNoTag), nullptr);
    screenshot("lobby", "vip_popup" + suffix(upright));
    driver_->tap(part(VipLayer::kYesTag));
    EXPECT_EQ(app()->vipCalls, upright ? 2 : 1);
    // The application hands the answer to the open popup.
    app_->OnVipCallReply("");
    EXPECT_EQ(textAt("10/11", popup()), "Your request has been processed.");
    EXPECT_FALSE(part(VipLayer::kYesTag)->isVisible());
    EXPECT_FALSE(part(VipLayer::kNoTag)->isVisible());
    ASSERT_NE(part(VipLayer::kCloseTag), nullptr);
    screenshot("lobby", "vip_answered" + suffix(upright));
    driver_->tap(part(VipLayer::kCloseTag));
    driver_->tick();
    EXPECT_EQ(popup(), nullptr);
    // An answer after closing finds no popup.
    app_->OnVipCallReply("late");
    // A second VIP button is never made.
    lobby()->showVipBtn("", true);
    EXPECT_EQ(countChildren(MainScene::kVipButtonTag), 1);
  }
}

TEST_F(VipLayerTest, TheBackKeyAndATapOutsideClose) {
  configure(true, "active", true, true);
  runLobby();
  lobby()->openVipCallLayer(nullptr, engine::ui::Widget::TouchEventType::ENDED);
  ASSERT_NE(popup(), nullptr);
  driver_->tap(engine::Vec2(3, 3));
  driver_->tick();
  EXPECT_EQ(popup(), nullptr);
  lobby()->openVipCallLayer(nullptr, engine::ui::Widget::TouchEventType::ENDED);
  driver_->pressBack();
  driver_->tick();
  EXPECT_EQ(popup(), nullptr);
  // Without the configuration's flag there is no button.
  configure(true, "active", true, false);
  runLobby();
  EXPECT_EQ(child(MainScene::kVipButtonTag), nullptr);
}

}  // namespace
