// The buy-chips dialog: sizes with and without advertisements, the choice
// callback, the strip's pictures (the panel grows once), "non_clickable"
// slots, and pictures that arrive after the dialog closed.
// Screenshots go to screenshots/social/.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/social/BuyChipsDialog.h"
#include "SocialFixture.h"
#include "engine/core/FileUtils.h"

// Shows the dialog on a plain scene with its download, cancel and advertisement hooks replaced by
// recorders. Opening a dialog with advertisements stores its picture requests in fetches_, and the
// tests call the stored completions by hand, so they decide when a picture arrives and with which
// bytes. Choices, cancelled ids and tapped actions pile up in vectors that are compared
// afterwards. These records last for a whole test, so a test that loops over several dialogs
// clears the ones it compares.
class BuyChipsDialogTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    runPlainScene();
    BuyChipsDialog::Hooks hooks;
    hooks.fetch = [this](const std::string& address, std::function<void(const std::vector<unsigned char>*)> done) {
      // Ids start at 1 and the completion is only stored, so a picture stays pending until a test
      // calls it.
      fetches_[++lastId_] = {address, std::move(done)};
      return lastId_;
    };
    hooks.cancel = [this](int id) { cancelled_.push_back(id); };
    hooks.advertisementTapped = [this](const std::string& action) { adTaps_.push_back(action); };
    BuyChipsDialog::setHooks(hooks);
  }
  void TearDown() override {
    // The installed hooks capture this fixture, so they are replaced before it is destroyed;
    // otherwise a later dialog could call into a dead object.
    BuyChipsDialog::setHooks({});
    SocialFixture::TearDown();
  }
  BuyChipsDialog* show(const Zuver_Ediriz::BuyChipsDialogStruct& record) {
    BuyChipsDialog* dialog = BuyChipsDialog::showBuyChipsDialog(record, [this](int v) { choices_.push_back(v); });
    driver_->tick();
    return dialog;
  }
  // Both slots are filled whatever the count, with one clickable action and one that is not, so a
  // single record serves the one-slot and two-slot cases.
  static Zuver_Ediriz::BuyChipsDialogStruct withAds(int count, bool onTop) {
    Zuver_Ediriz::BuyChipsDialogStruct record;
    record.message = "Your chips are running low. Top up to keep playing.";
    record.buyChipsLabel = "Buy Chips";
    record.otherOffersLabel = "Other Offers";
    record.adCount = count;
    record.firstPicture = "https://cdn.velmo.com/ad1.png";
    record.secondPicture = "https://cdn.velmo.com/ad2.png";
    record.firstAction = "open_sku";
    record.secondAction = "non_clickable";
    record.adsOnTop = onTop;
    return record;
  }
  std::vector<unsigned char> picture() const {
    return engine::FileUtils::getInstance()->getDataFromFile(
        engine::FileUtils::getInstance()->fullPathForFilename("chipswinlossadbg.png"));
  }
  // Searches the scene's direct children rather than using a pointer kept from opening, which may
  // dangle once the dialog has closed.
  engine::Node* dialogOnScreen() const {
    for (engine::Node* node : sceneLayer()->getChildren()) {
      if (dynamic_cast<BuyChipsDialog*>(node)) return node;
    }
    return nullptr;
  }
  // Depth first, starting with the root itself, and only the first match is returned; a null root
  // gives null.
  static engine::Node* find(engine::Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (engine::Node* child : root->getChildren()) {
      if (engine::Node* found = find(child, tag)) return found;
    }
    return nullptr;
  }

  // Ordered by id, so begin() is the oldest request. Cancelling does not erase an entry, which
  // lets a test deliver a picture late.
  std::map<int, std::pair<std::string, std::function<void(const std::vector<unsigned char>*)>>> fetches_;
  int lastId_ = 0;
  std::vector<int> cancelled_, choices_;
  std::vector<std::string> adTaps_;
};

TEST_F(BuyChipsDialogTest, ChoicesReachTheCallbackAndCloseTheDialog) {
  enum Act { kBuy, kOther, kOutside, kBack };
  struct Case {
    const char* name;
    Act act;
    std::vector<int> choices;
  };
  // A tap outside reports 0, while the back key closes the dialog without calling the callback,
  // hence its empty list.
  const Case cases[] = {
      {"buy chips", kBuy, {1}}, {"other offers", kOther, {2}}, {"outside", kOutside, {0}}, {"back key", kBack, {}}};
  for (const Case& c : cases) {
    choices_.clear();
    BuyChipsDialog* dialog = BuyChipsDialog::showBuyChipsDialog("Buy more chips?", "Buy Chips", "Other Offers",
                                                                [this](int v) { choices_.push_back(v); });
    driver_->tick();
    const engine::Size visible = ScreenContext::visibleSize();
    EXPECT_FLOAT_EQ(dialog->panel()->getContentSize().width, 0.7f * visible.width) << c.name;
    // The panel holds its content: under the button row only a margin is left.
    engine::Node* buy = find(dialog, BuyChipsDialog::kBuyChipsTag);
    ASSERT_NE(buy, nullptr) << c.name;
    // The node's origin in world space is its lower left corner, so the difference below is the
    // space under the button: bottoms at 150 and 110 leave 40, which passes.
    const float buttonsBottom = buy->convertToWorldSpace(engine::Vec2::ZERO).y;
    const float panelBottom = dialog->panel()->convertToWorldSpace(engine::Vec2::ZERO).y;
    EXPECT_GT(buttonsBottom - panelBottom, 10) << c.name;
    EXPECT_LT(buttonsBottom - panelBottom, 80) << c.name;
    EXPECT_LT(dialog->panelHeight(), 0.5f * visible.height) << c.name;
    if (std::string(c.name) == "buy chips") screenshot("social", "buy_chips_plain");
    switch (c.act) {
      case kBuy:
        driver_->tap(find(dialog, BuyChipsDialog::kBuyChipsTag));
        break;
      case kOther:
        driver_->tap(find(dialog, BuyChipsDialog::kOtherOffersTag));
        break;
      case kOutside:
        tapOutside();
        break;
      case kBack:
        driver_->pressBack();
        break;
    }
    driver_->tick();
    EXPECT_EQ(choices_, c.choices) << c.name;
    EXPECT_EQ(dialogOnScreen(), nullptr) << c.name;
  }
  // The map is never cleared in this test, so this covers all four cases.
  EXPECT_TRUE(fetches_.empty()) << "no strip, no downloads";
}

TEST_F(BuyChipsDialogTest, WithoutLabelsThereIsNoButtonRow) {
  BuyChipsDialog* dialog = BuyChipsDialog::showBuyChipsDialog("Only a message", "", "", nullptr);
  driver_->tick();
  EXPECT_EQ(find(dialog, BuyChipsDialog::kMenuTag), nullptr);
  // One label: one button.
  dialog->removeDialog();
  // The buttons are looked up without a tick, so they must exist as soon as the call returns.
  dialog = BuyChipsDialog::showBuyChipsDialog("One button", "Buy Chips", "", nullptr);
  EXPECT_NE(find(dialog, BuyChipsDialog::kBuyChipsTag), nullptr);
  EXPECT_EQ(find(dialog, BuyChipsDialog::kOtherOffersTag), nullptr);
}

TEST_F(BuyChipsDialogTest, AdvertisementStripGrowsThePanelOnceAndRunsItsActions) {
  for (bool onTop : {false, true}) {
    // lastId_ is not reset, so the second pass gets ids 3 and 4; requests are therefore reached
    // through the map's order, not by number.
    fetches_.clear();
    adTaps_.clear();
    choices_.clear();
    BuyChipsDialog* dialog = show(withAds(2, onTop));
    EXPECT_FLOAT_EQ(dialog->slotHeight(), 85);
    ASSERT_EQ(fetches_.size(), 2u);
    engine::Node* holder = find(dialog, BuyChipsDialog::kAdHolderTag);
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->isVisible()) << "hidden until a picture arrives";
    const float before = dialog->panel()->getContentSize().height;
    const std::vector<unsigned char> bytes = picture();
    ASSERT_FALSE(bytes.empty());
    const std::vector<unsigned char> broken{1, 2, 3};
    // The same completion is called again below with good bytes, so a failed decode must not use
    // up the slot.
    fetches_.begin()->second.second(&broken);
    EXPECT_FALSE(holder->isVisible()) << "a picture that does not decode changes nothing";
    for (auto& [id, fetch] : fetches_) fetch.second(&bytes);
    driver_->tick();
    EXPECT_TRUE(holder->isVisible());
    // The growth is 2 * (85 + 24) = 218; growing again for the second picture would give 436.
    EXPECT_FLOAT_EQ(dialog->panel()->getContentSize().height, before + 2 * (85 + 24)) << "grown once for two pictures";
    screenshot("social", onTop ? "buy_chips_ads_on_top" : "buy_chips_ads_below");

    std::vector<engine::Node*> items;
    // Both slots share one tag, so find() would stop at the first. The lambda calls itself by
    // name, which needs std::function rather than auto.
    std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
      if (n->getTag() == BuyChipsDialog::kAdItemTag) items.push_back(n);
      for (engine::Node* child : n->getChildren()) collect(child);
    };
    collect(dialog);
    ASSERT_EQ(items.size(), 2u);
    // This goes first because the clickable action closes the dialog, after which the pointer must
    // not be used. adTaps_ then shows that only the clickable action was forwarded, and the choice
    // reported is 0, as for a tap outside.
    dialog->HandleAdCallback("non_clickable");
    EXPECT_NE(dialogOnScreen(), nullptr) << "a non-clickable slot keeps the dialog";
    dialog->HandleAdCallback("open_sku");
    EXPECT_EQ(adTaps_, std::vector<std::string>{"open_sku"});
    EXPECT_EQ(choices_, std::vector<int>{0});
    EXPECT_EQ(dialogOnScreen(), nullptr);
  }
  BuyChipsDialog* one = show(withAds(1, false));
  // A lone slot is twice as high as each of two: 170 against 85.
  EXPECT_FLOAT_EQ(one->slotHeight(), 170);
  one->removeDialog();
}

TEST_F(BuyChipsDialogTest, ClosingCancelsPendingPicturesAndLateOnesAreDropped) {
  BuyChipsDialog* dialog = show(withAds(2, false));
  ASSERT_EQ(fetches_.size(), 2u);
  dialog->removeDialog();
  driver_->tick();
  EXPECT_EQ(cancelled_, (std::vector<int>{2, 1})) << "last to first";
  const std::vector<unsigned char> bytes = picture();
  // The dialog is already gone here, so these completions must do nothing with it.
  for (auto& [id, fetch] : fetches_) fetch.second(&bytes);
  EXPECT_EQ(dialogOnScreen(), nullptr);
}
