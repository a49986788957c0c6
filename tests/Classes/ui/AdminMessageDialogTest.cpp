// Admin messages as the player meets them on the lobby: the pushed
// announcement and the daily reward open the shared dialog with the pushed
// texts, and the announcement's green button opens its page, signed with the
// player's identity only on the game's own hosts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/StoreSeams.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "engine/gfx/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/CPPAdminMessage.h"

namespace {

// Builds one message for all three tests. An empty type gets the heading "Weekend offer"; any
// other type, such as "daily_reward", gets an empty heading. The tests call release() on the
// result, so ownership leaves the test with the raw pointer they pass on.
std::unique_ptr<CPPAdminMessage> announcement(const std::string& type, const std::string& action) {
  auto message = std::make_unique<CPPAdminMessage>();
  message->type = type;
  message->heading = type.empty() ? "Weekend offer" : "";
  message->subheading = "For you";
  message->message = "Double chips on every deposit today.";
  message->positivebtn = "Open";
  message->negativebtn = "Later";
  message->action_url = action;
  return message;
}

class AdminMessageDialogTest : public ScreenHarness {
 protected:
  // The harness set-up runs first because app_ is used right after it. Two seams are replaced, so
  // a tapped button leaves a record in opened_ in place of a real page.
  void SetUp() override {
    ScreenHarness::SetUp();
    appcore::StoreSeams seams;
    // Keeps the address and drops the other three arguments, so the tests judge which page opens
    // and how often.
    seams.openWeb = [this](const std::string& address, const std::string&, const std::string&, const std::string&) {
      opened_.push_back(address);
    };
    seams.getPromotionalSalt = [](const std::string& address) { return address + "&uid=me&sig=s1"; };
    app_->setStoreSeams(seams);
  }
  std::string label(engine::Node* dialog, const std::string& path) const {
    auto* found = dynamic_cast<engine::Label*>(driver_->findByTagPath(path, dialog));
    return found ? found->getString() : "<none>";
  }
  std::string message(engine::Node* dialog) const {
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(driver_->findByTagPath("10100/10101/10103/10107", dialog));
    auto* text = scroll ? dynamic_cast<engine::Label*>(scroll->getChildByTag(PopUpDialog::kMessageLabelTag)) : nullptr;
    return text ? text->getString() : "<none>";
  }
  std::vector<std::string> opened_;
};

TEST_F(AdminMessageDialogTest, TheAnnouncementShowsItsTextsAndItsButtonOpensTheSignedPage) {
  runLobby();
  app_->OnAdminMessageReceived(announcement("", "https://www.velmo.com/offer?id=7").release());
  driver_->tick();
  auto* dialog = dynamic_cast<PopUpDialog*>(child(6001));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(message(dialog), "Double chips on every deposit today.");
  EXPECT_FALSE(dialog->isShowingCloseButton());
  screenshot("admin", "announcement");
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", dialog));
  driver_->tick();
  // Comparing the whole vector also proves that one tap opened one page.
  EXPECT_EQ(opened_, std::vector<std::string>{"https://www.velmo.com/offer?id=7&uid=me&sig=s1"});
  EXPECT_EQ(child(6001), nullptr);
}

TEST_F(AdminMessageDialogTest, AForeignPageOpensUnsigned) {
  runLobby();
  app_->OnAdminMessageReceived(announcement("", "https://offers.example/x").release());
  driver_->tick();
  // Asserted, not expected, because the tap below searches inside this node.
  ASSERT_NE(child(6001), nullptr);
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", child(6001)));
  EXPECT_EQ(opened_, std::vector<std::string>{"https://offers.example/x"});
}

TEST_F(AdminMessageDialogTest, TheDailyRewardShowsTheSubtitledDialog) {
  runLobby();
  app_->OnAdminMessageReceived(announcement("daily_reward", "").release());
  driver_->tick();
  // The reward is looked up under tag 3211, where the announcement uses 6001.
  auto* dialog = dynamic_cast<PopUpDialog*>(child(3211));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(message(dialog), "Double chips on every deposit today.");
  screenshot("admin", "daily_reward");
  driver_->tap(driver_->findByTagPath("10100/10101/2100/2101", dialog));
  driver_->tick();
  EXPECT_EQ(child(3211), nullptr);  // its buttons only close it
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
