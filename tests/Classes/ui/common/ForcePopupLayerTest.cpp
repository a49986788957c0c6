// The forced popup: its decisions as tables, and the popup as the
// application shows it on the lobby from its forced-popup document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/SessionSeams.h"
#include "Classes/ui/common/ForcePopupLayer.h"
#include "Classes/ui/common/ForcePopupLayout.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

// A rules text and the lines it should be cut into.
struct RulesCase {
  const char* text;
  std::vector<std::string> lines;
};

TEST(ForcePopupLayoutTest, RulesAreCutAtEveryDelimiterAsLineReadsCutThem) {
  // A delimiter ends a line rather than starting a new one. "one#two#" therefore gives two lines
  // and no empty third, "#" gives one empty line, and an empty text gives none. Empty lines at the
  // start or in the middle are kept.
  const std::vector<RulesCase> cases{
      {"", {}},
      {"one", {"one"}},
      {"one#two", {"one", "two"}},
      {"one#two#", {"one", "two"}},
      {"one##two", {"one", "", "two"}},
      {"#one", {"", "one"}},
      {"#", {""}},
  };
  for (const RulesCase& c : cases) EXPECT_EQ(ForcePopupLayout::getruleinfo(c.text, '#'), c.lines) << c.text;
}

TEST(ForcePopupLayoutTest, HeadingsAndLinksAreKnownByTheirText) {
  EXPECT_TRUE(ForcePopupLayout::isHeadingLine("Rules:"));
  // One space counts as a heading but two do not, so the text is not trimmed before the test.
  EXPECT_TRUE(ForcePopupLayout::isHeadingLine(" "));
  EXPECT_FALSE(ForcePopupLayout::isHeadingLine("  "));
  EXPECT_FALSE(ForcePopupLayout::isHeadingLine("Play three games"));
  // The link words may be followed by more text, but their case must match, as "upgrade now" below
  // shows.
  EXPECT_TRUE(ForcePopupLayout::isLinkLine("Claim now and play"));
  EXPECT_TRUE(ForcePopupLayout::isLinkLine("Upgrade now"));
  EXPECT_FALSE(ForcePopupLayout::isLinkLine("upgrade now"));
}

// The flag changes an update press from a download to a deep link and makes no difference to a
// mission. Both spellings "App Update" and "App update" are accepted, while "missions" in small
// letters does nothing.
TEST(ForcePopupLayoutTest, TheButtonActsByTheRecordsType) {
  using Press = ForcePopupLayout::Press;
  EXPECT_EQ(ForcePopupLayout::pressFor("Missions", false), Press::kClaim);
  EXPECT_EQ(ForcePopupLayout::pressFor("Missions", true), Press::kClaim);
  EXPECT_EQ(ForcePopupLayout::pressFor("App Update", false), Press::kDownload);
  EXPECT_EQ(ForcePopupLayout::pressFor("App update", false), Press::kDownload);
  EXPECT_EQ(ForcePopupLayout::pressFor("App Update", true), Press::kDeepLink);
  EXPECT_EQ(ForcePopupLayout::pressFor("", false), Press::kNothing);
  EXPECT_EQ(ForcePopupLayout::pressFor("missions", false), Press::kNothing);
}

// Carries a mission part and an update part at once; the switches in config_ decide which the
// popup shows. Each body cuts at '#' into three lines, a heading, a rule and a link, which is why
// the tests expect three labels.
constexpr const char* kDocument =
    "{\"mission_body\":\"Missions:#Play three cash games#Claim now\","
    "\"claim_box_text\":\"CLAIM\",\"claim_cta\":\"https://claims.quandrelo.test/claim\","
    "\"upgrade_body\":\"A new version:#Faster tables#Upgrade now\","
    "\"upgrade_box_text\":\"UPGRADE\",\"upgrade_cta_android\":\"quandrelo://update\"}";

// Shows the popup from kDocument against a configuration that each test adjusts for itself.
class ForcePopupLayerTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    appcore::SessionSeams seams;
    // The seam hands out the address of config_, so switches a test sets after SetUp are still
    // seen, provided they are set before show().
    seams.gameConfiguration = [this]() -> const Zuver_Ediriz::GameStuffStruct* { return &config_; };
    seams.startDownloadApk = [this] { ++downloads_; };
    app_->setSessionSeams(seams);
    config_.mission_id = "{\"mission_id\":[[\"m1\"],[\"m2\"]]}";
    config_.amount = "50";
  }
  // The lobby's forced popup, shown by the application.
  ForcePopupLayer* show() {
    // Parsing comes first because it makes the record from which the popup takes its texts.
    app_->parseJsonforForceUpdate(kDocument);
    app_->showForcePopupLayer();
    driver_->tick();
    // Gives null when there is no scene layer, no child with the tag or a child of another type,
    // so callers assert on the result before using it.
    return dynamic_cast<ForcePopupLayer*>(sceneLayer() ? sceneLayer()->getChildByTag(2101) : nullptr);
  }
  engine::Node* panel(ForcePopupLayer* popup) const { return popup->getChildByTag(ForcePopupLayer::kPanelTag); }
  // The rules scroll view's labels, in order.
  std::vector<engine::Label*> ruleLabels(ForcePopupLayer* popup) const {
    std::vector<engine::Label*> labels;
    // The labels are children of the scroll view's inner container, not of the view itself. Other
    // nodes in there are skipped, and an absent view gives an empty list.
    auto* rules = dynamic_cast<engine::ui::ScrollView*>(panel(popup)->getChildByTag(ForcePopupLayer::kRulesTag));
    if (!rules) return labels;
    for (engine::Node* node : rules->getInnerContainer()->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(node)) labels.push_back(label);
    }
    return labels;
  }

  Zuver_Ediriz::GameStuffStruct config_;
  int downloads_ = 0;
};

TEST_F(ForcePopupLayerTest, MissionsShowHeadingBulletsLinkAndTheAmount) {
  runLobby();
  config_.show_mission_popup = true;
  ForcePopupLayer* popup = show();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(panel(popup), nullptr);
  EXPECT_NE(panel(popup)->getChildByTag(ForcePopupLayer::kIconTag), nullptr);
  EXPECT_NE(panel(popup)->getChildByTag(ForcePopupLayer::kAmountBoxTag), nullptr);
  const std::vector<engine::Label*> labels = ruleLabels(popup);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0]->getString(), "Missions:");
  EXPECT_EQ(labels[2]->getString(), "Claim now");
  // Green marks the link alone; the check below makes sure the rule before it is not drawn in the
  // same colour.
  EXPECT_EQ(labels[2]->getTextColor(), engine::Color4B(0, 250, 52, 255));
  EXPECT_NE(labels[1]->getTextColor(), engine::Color4B(0, 250, 52, 255));
  screenshot("common", "force_popup_missions");

  // Nothing below can be touched.
  int touchesBelow = 0;
  auto* below = engine::EventListenerTouchOneByOne::create();
  below->onTouchBegan = [&touchesBelow](engine::Touch*, engine::Event*) {
    ++touchesBelow;
    return true;
  };
  // The listener has the scene layer's own priority, and the popup lies above that layer, so it is
  // offered touches first. A count of 0 shows that it kept the touch to itself.
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, sceneLayer());
  driver_->tap(engine::Vec2(5, 5));
  EXPECT_EQ(touchesBelow, 0);
  EXPECT_EQ(sceneLayer()->getChildByTag(2101), popup);

  driver_->tap(panel(popup)->getChildByTag(ForcePopupLayer::kButtonTag));
  // The whole list is compared, so a second event from the same press would fail as well.
  EXPECT_EQ(app_->journeyEvents, std::vector<std::string>{"ForcedClaim_MissionClaim"});
  EXPECT_EQ(sceneLayer()->getChildByTag(2101), popup);  // only a successful claim removes it
  // The back key does not close it (it passes on to the lobby).
  driver_->pressBack();
  EXPECT_EQ(sceneLayer()->getChildByTag(2101), popup);
  app_->removeForcePopupLayer();
  EXPECT_EQ(sceneLayer()->getChildByTag(2101), nullptr);
}

TEST_F(ForcePopupLayerTest, AnAppUpdateButtonReportsAndAsksForTheUpdate) {
  runLobby();
  config_.show_update_popup = true;
  ForcePopupLayer* popup = show();
  ASSERT_NE(popup, nullptr);
  // The amount goes with missions, so an update must not show its box even though config_.amount
  // is set.
  EXPECT_EQ(panel(popup)->getChildByTag(ForcePopupLayer::kAmountBoxTag), nullptr);
  const std::vector<engine::Label*> labels = ruleLabels(popup);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[2]->getString(), "Upgrade now");
  screenshot("common", "force_popup_update");
  // The button's word stays on its face, clear of its edges.
  engine::Node* button = panel(popup)->getChildByTag(ForcePopupLayer::kButtonTag);
  ASSERT_NE(button, nullptr);
  engine::Label* word = nullptr;
  // The word is found by its type among the button's children; with several labels the last would
  // be taken.
  for (engine::Node* node : button->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) word = label;
  }
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->getString(), "UPGRADE");
  // Leaves at least a tenth of the face free: on a button 200 wide the word may take up to 180.
  EXPECT_LE(word->getBoundingBox().size.width, 0.9f * button->getContentSize().width) << "the word runs to its button's edges";
  driver_->tap(panel(popup)->getChildByTag(ForcePopupLayer::kButtonTag));
  EXPECT_EQ(app_->journeyEvents, std::vector<std::string>{"ForcedClaim_AppUpdate"});
}

// Both switches on: the record keeps empty texts; pictures, an empty button
// that does nothing.
TEST_F(ForcePopupLayerTest, BothSwitchesOnShowAnEmptyPopupWhoseButtonDoesNothing) {
  runLobby();
  config_.show_update_popup = true;
  config_.show_mission_popup = true;
  ForcePopupLayer* popup = show();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(ruleLabels(popup).empty());
  driver_->tap(panel(popup)->getChildByTag(ForcePopupLayer::kButtonTag));
  // Claim and update presses each record an event, as the tests above show, so an empty list means
  // that neither path ran.
  EXPECT_TRUE(app_->journeyEvents.empty());
}

// A document that is not JSON leaves no record: the popup shows its panel only.
TEST_F(ForcePopupLayerTest, WithoutARecordOnlyThePanelShows) {
  runLobby();
  config_.show_update_popup = true;
  // The popup is shown by hand here because show() would parse kDocument and so supply a record.
  app_->parseJsonforForceUpdate("{broken");
  app_->showForcePopupLayer();
  driver_->tick();
  auto* popup = dynamic_cast<ForcePopupLayer*>(sceneLayer()->getChildByTag(2101));
  ASSERT_NE(popup, nullptr);
  // The button and the icon are built from the record, so without one the panel must stay bare and
  // not offer a button with no action.
  EXPECT_EQ(panel(popup)->getChildByTag(ForcePopupLayer::kButtonTag), nullptr);
  EXPECT_EQ(panel(popup)->getChildByTag(ForcePopupLayer::kIconTag), nullptr);
}

}  // namespace
