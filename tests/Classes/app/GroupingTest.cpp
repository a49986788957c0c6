// Card grouping at the table on the engine's virtual clock: when it is
// active, the debounce that sends one grouped-cards request after the hand
// has been still, the record of the groups, and the glow countdowns.

#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "xmpp/records/GroupingFeatureStruct.h"
#include "Classes/app/TutorialAddresses.h"
#include "tests/Classes/support/TableScreenRecorder.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"

namespace table_screen_test {
namespace {

// This must stay equal to the key the application schedules under: the EXPECT_FALSE checks on it
// would pass just as well for a key that nothing uses.
constexpr const char* kGroupingTick = "updateCardGroupingTimer";

// Tests drive the application object directly and move time by hand with the driver's advance, so
// a countdown of seconds runs at once and at exact moments.
class GroupingTest : public TableScreenFixture {
 protected:
  // The record lives on this stack frame and goes in by address, so it is valid only while the
  // callback runs.
  void configure(bool grouping) {
    Zuver_Ediriz::GameStuffStruct configuration;
    configuration.grouping_status = grouping;
    app->OnGetRummyGameStuffSuccess(&configuration);
  }
  // The delay travels in the table snapshot, not in the configuration, so a test needs both
  // configure(true) and a delay above 0 before a grouping timer can start.
  void openWithDelay(int seconds, const std::string& table = table_test::kTable) {
    auto info = snapshot();
    info->sync_card_groups_time = seconds;
    info->table_jid = table;
    open(std::move(info));
  }
  // Counts the recorded requests since the test began; it is a running total, which is why the
  // tests expect 0 and then 1 without clearing.
  std::size_t sent() const { return app->lines("sendGroupedCards").size(); }
};

TEST_F(GroupingTest, NothingIsScheduledWhereGroupingIsOff) {
  struct Row {
    const char* name;
    bool configured;
    bool grouping;
    const char* table;
    int delay;
  };
  // All rows share one application object, and a configuration given by one row is still there for
  // the next. The row without a configuration must therefore come first; its grouping value is
  // never read.
  for (const Row& row : {Row{"no_configuration", false, true, table_test::kTable, 3},
                         Row{"grouping_status_off", true, false, table_test::kTable, 3},
                         Row{"tutorial_table", true, true, appcore::kTutorialTableAddress, 3},
                         Row{"no_delay", true, true, table_test::kTable, 0}}) {
    if (row.configured) configure(row.grouping);
    openWithDelay(row.delay, row.table);
    app->startSendCardsGroupingTimer();
    EXPECT_FALSE(app->isKeyScheduled(kGroupingTick)) << row.name;
  }
}

// With a delay of 3 and changes at t = 0 to 0.9 s, the count goes back to 3 each time. The beats
// near 1, 2 and 3 s then take it to 2, 1 and 0, and the last one sends. If a change also restarted
// the beat, the request would leave at about 3.9 s and the check at 3.1 s would fail.
TEST_F(GroupingTest, ManyChangesWithinASecondSendOneRequestAfterTheLastOne) {
  configure(true);
  runTableScene();
  openWithDelay(3);
  for (int change = 0; change < 10; ++change) {
    app->startSendCardsGroupingTimer();
    driver->advance(0.1);
  }
  // The tick keeps its one-second beat; the countdown restarted at the last change (t = 0.9 s).
  driver->advance(1.9);  // t = 2.9 s: two ticks counted down
  EXPECT_EQ(sent(), 0u);
  driver->advance(0.2);  // t = 3.1 s: the third tick sends
  EXPECT_EQ(sent(), 1u);
  EXPECT_FALSE(app->isKeyScheduled(kGroupingTick));
  // A long quiet stretch shows that the timer ended with its request and does not repeat it.
  driver->advance(10);
  EXPECT_EQ(sent(), 1u);
}

TEST_F(GroupingTest, AChangeDuringTheCountdownPostponesTheRequest) {
  configure(true);
  openWithDelay(2);
  app->startSendCardsGroupingTimer();
  driver->advance(1.5);  // one tick counted
  // The count had dropped from 2 to 1 at t = 1 s and goes back to 2 here. Without that, the beat
  // at 2 s would send and the check at t = 2.5 s would fail; with it, the beats at 2 and 3 s count
  // down and the second sends.
  app->startSendCardsGroupingTimer();
  driver->advance(1.0);  // t = 2.5: one tick after the restart
  EXPECT_EQ(sent(), 0u);
  driver->advance(1.0);  // t = 3.5
  EXPECT_EQ(sent(), 1u);
}

TEST_F(GroupingTest, StoppingTheTimerSendsNothing) {
  configure(true);
  openWithDelay(2);
  app->startSendCardsGroupingTimer();
  // The qualified name runs RummyApplication's own body without virtual dispatch, so an override
  // in the test's recording class cannot stand in for it.
  app->RummyApplication::stopSendCardsGroupingTimer();  // what the model's stop calls
  driver->advance(5);
  EXPECT_EQ(sent(), 0u);
}

TEST_F(GroupingTest, TheGroupsRecordKeepsEmptyGroupsInTheirPlace) {
  EXPECT_EQ(app->getGroupedCardsVector(), nullptr);  // no table scene
  RecordingTableScene* scene = runTableScene();
  openDefault();
  // The empty group sits in the middle on purpose: dropping it would move the third group to index
  // 1. Card values come out as decimal text, so Card(14) becomes "14" and Card(0) becomes "0".
  scene->playLayer()->groups = {{0, {Card(1), Card(14)}}, {1, {}}, {2, {Card(0)}}};
  auto record = app->getGroupedCardsVector();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->tableId, table_test::kTable);
  EXPECT_EQ(record->group, (std::vector<std::vector<std::string>>{{"1", "14"}, {}, {"0"}}));
}

TEST_F(GroupingTest, TheLastGroupingSettingsAreKept) {
  for (const char* status : {"1", "2"}) {
    // Each record is made on the heap and handed to the callback; the test does not delete it, and
    // reads the last one back through the getter after the loop.
    auto* settings = new Zuver_Ediriz::GroupingFeatureStruct();
    settings->grouping_status = status;
    app->OnGroupingFeatureInfoReceived(settings);
  }
  ASSERT_NE(app->getGroupingFeatureStruct(), nullptr);
  EXPECT_EQ(app->getGroupingFeatureStruct()->grouping_status, "2");
}

struct GlowTick {
  int counter;
  float elapsed;
  int after;
};

TEST_F(GroupingTest, AGlowTickDropsTheCounterByTheTruncatedElapsedTime) {
  // The results fit cutting the difference down to a whole number: 10 - 1.01 = 8.99 gives 8 and 3
  // - 0.5 = 2.5 gives 2, so a slightly late tick costs an extra step. A counter at 0 stays there
  // and does not go negative.
  for (const GlowTick& tick : {GlowTick{10, 1.0f, 9}, GlowTick{10, 1.01f, 8}, GlowTick{1, 1.0f, 0},
                               GlowTick{0, 1.0f, 0}, GlowTick{3, 0.5f, 2}}) {
    app->setTableValueCardsGlowTimer(tick.counter);
    app->updateTableValueCardBaseGlowTimer(tick.elapsed);
    EXPECT_EQ(app->getTableValueCardsGlowTimer(), tick.after) << tick.counter << " " << tick.elapsed;
  }
}

TEST_F(GroupingTest, GlowCountdownsRunOutAndARunningOneIsNotRestarted) {
  app->startHandsValueCardBaseGlowTimer();
  EXPECT_EQ(app->getHandValueCardsGlowTimer(), 10);
  // A value other than the starting 10 makes a restart visible: the second start must leave 6
  // alone.
  app->setHandValueCardsGlowTimer(6);
  app->startHandsValueCardBaseGlowTimer();
  EXPECT_EQ(app->getHandValueCardsGlowTimer(), 6);
  app->startTableValueCardBaseGlowTimer();
  EXPECT_EQ(app->getTableValueCardsGlowTimer(), 10);
  driver->advance(15);
  EXPECT_EQ(app->getHandValueCardsGlowTimer(), 0);
  EXPECT_EQ(app->getTableValueCardsGlowTimer(), 0);
  EXPECT_FALSE(app->isKeyScheduled("updateHandsValueCardBaseGlowTimer"));
  EXPECT_FALSE(app->isKeyScheduled("updateTableValueCardBaseGlowTimer"));
}

TEST_F(GroupingTest, TheGroupHolderGlowEndsByRedrawingTheHolders) {
  runTableScene();
  openDefault();
  app->startGroupHolderGlowTimer();
  EXPECT_EQ(app->getGroupHolderGlowTimer(), 3);
  // Still short of the 3 seconds, so the counter is above 0 and no holder may have been redrawn
  // yet.
  driver->advance(2.5);
  EXPECT_GT(app->getGroupHolderGlowTimer(), 0);
  EXPECT_TRUE(logged("layer showHolders").empty());
  driver->advance(5);
  EXPECT_EQ(app->getGroupHolderGlowTimer(), 0);
  // Comparing the whole list also proves that the redraw happened once, not on each tick.
  EXPECT_EQ(logged("layer showHolders"), std::vector<std::string>{"layer showHolders 1 0 -1 -1"});
}

TEST_F(GroupingTest, TheJokerMarkByTableKindAndLayout) {
  engine::FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
  // The frames are loaded by bare file name, so the art folder has to be on the search path before
  // this point.
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  ASSERT_TRUE(frames->addSpriteFramesWithFile("Plist_Rummy_1.plist"));
  ASSERT_TRUE(frames->addSpriteFramesWithFile("plist_3_rummy.plist"));
  struct Row {
    const char* type;
    bool showMark;
    int cardValue;
    const char* picture;  // none: no mark
    float scale;
  };
  app->setTierType("single_tier");  // the 21-card table in one row: its own mark
  // The first two rows differ by table type in both picture and scale. Each of the last two
  // changes one condition of the first, the switch or the card value, and either alone is enough
  // to leave the card unmarked.
  for (const Row& row : {Row{"Public", true, 1, "jocker.png", 0.9f}, Row{"TwentyOneCards", true, 1, "Joker_New.png", 1.0f},
                         Row{"Public", false, 1, nullptr, 0}, Row{"Public", true, 2, nullptr, 0}}) {
    auto info = snapshot();
    info->type = row.type;
    info->show_joker_img_status = row.showMark;
    open(std::move(info));
    engine::Sprite* picture = engine::Sprite::create();
    picture->setContentSize(engine::Size(100, 140));
    const Card card(row.cardValue);  // the ace of clubs, or the two
    app->addJocker(picture, 1, &card);
    // This has to stop the test on a mismatch, because the first child is read below without
    // another check.
    ASSERT_EQ(picture->getChildrenCount(), row.picture ? 1u : 0u) << row.type << row.cardValue;
    if (!row.picture) continue;
    auto* mark = dynamic_cast<engine::Sprite*>(picture->getChildren()[0]);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getSpriteFrame(), frames->getSpriteFrameByName(row.picture)) << row.type;
    EXPECT_FLOAT_EQ(mark->getScale(), row.scale) << row.type;
  }
  // The frame cache is a single shared instance, so it is emptied here to keep these frames out of
  // later tests.
  frames->removeSpriteFrames();
}

TEST_F(GroupingTest, TheStoredGroupingKeyIsTheUsersOwn) {
  EXPECT_EQ(app->getGroupingEnabledKey(), "me@rummy.test_grouping_enabled_key");
  EXPECT_FALSE(app->isGroupingEnabled());
  // Writing the key as literal text, not through getGroupingEnabledKey, shows that
  // isGroupingEnabled reads exactly this entry.
  engine::UserDefault::getInstance()->setBoolForKey("me@rummy.test_grouping_enabled_key", true);
  EXPECT_TRUE(app->isGroupingEnabled());
  // Without user information the key loses both the address and the joining underscore, so it
  // differs from any key that carries an address.
  app->setMineInfo(nullptr);
  EXPECT_EQ(app->getGroupingEnabledKey(), "grouping_enabled_key");
}

}  // namespace
}  // namespace table_screen_test
