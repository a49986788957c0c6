/*
 * Gives lobby tests a scene whose outgoing requests end up in plain vectors and counters. SetUp
 * installs the recording application first and then fills its lobby seams, so requests land in the
 * application's members and opened pages in the fixture's. Tests feed data in through configure,
 * levels, money and buttons, act on the screen, and read the result from those records or through
 * the dialog and text helpers. The button source is static state of MainScene, so TearDown has to
 * remove it.
 */
#pragma once
// The fixture of the lobby's screen tests: the screen harness with an
// application that records what the lobby and its choosers ask of it that
// would reach the server (confirmations, joins, server events, a new button
// order, created tables, purchases offered) and the pages they open, the
// configuration, the stake levels and the money push of the worked example,
// both orientations, and the lobby's game buttons from a chosen order.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "engine/gfx/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/lobby/LobbyTestApp.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/records/TableMoneyInfoStruct.h"

// The lobby tests' recording: what the lobby asks of the application that
// would reach the server, recorded in place of the application's members.
class LobbyRecordingApp : public LobbyTestApp {
 public:
  // The hooks are set in the constructor, so they are in place before a screen can ask for
  // anything. They hold this, so the object must not be copied or moved.
  LobbyRecordingApp() {
    hooks.tableJoinConfirmation = [this](const std::string& type, const std::string& point, const std::string& level) {
      confirmations.push_back({type, point, level});
    };
    // The flag becomes text so that a join compares as one row of four strings: true, "t1", "3",
    // "5" is recorded as {"21", "t1", "3", "5"}.
    hooks.joinTable = [this](bool twentyOne, const std::string& tableId, const std::string& level,
                             const std::string& point) {
      joins.push_back({twentyOne ? "21" : "13", tableId, level, point});
    };
    // Only the name is kept, here and in the two other event hooks below; the event's further data
    // cannot be checked through these records.
    hooks.LogEventToServer = [this](const std::string& name, const std::string&) { serverEvents.push_back(name); };
    hooks.sendGetButtonOrder = [this] { ++buttonOrderRequests; };
    hooks.JoinTournamentTable = [this](int level) { tournamentJoins.push_back(level); };
    hooks.joinPoolRummyTable = [this](const std::string& level, const std::string& poolType,
                                      const std::string& players, const std::string& source) {
      poolJoins.push_back({level, poolType, players, source});
    };
    hooks.CreatePrivareTable = [this](const std::string& value, bool) { privateTables.push_back(value); };
    // Text and source are joined into one string: "Low" with source 2 is recorded as "Low|2".
    hooks.showGetChipsAlertWithMessage = [this](const std::string& text, int source) {
      chipsAlerts.push_back(text + "|" + std::to_string(source));
    };
    hooks.sendEventsToAppsFlyerAndSingular = [this](const std::string& name,
                                                    const std::map<std::string, std::string>&) {
      attributionEvents.push_back(name);
    };
    hooks.logConfiguredEvent = [this](const std::string& name, const std::map<std::string, std::string>&) {
      configuredEvents.push_back(name);
    };
    // This hook answers instead of recording. It reads storeBuild at each call, so a test can
    // change the flag after the lobby is up.
    hooks.isgooglePlayStoreBuild = [this] { return storeBuild; };
    hooks.loginWithFbPressed = [this] { ++facebookLoginsAsked; };
    // Keeps only the target; the hook itself turns nothing.
    hooks.toOrientation = [this](bool, bool, const std::string& target) { orientations.push_back(target); };
    hooks.sendPacketForVipCall = [this] { ++vipCalls; };
  }

  // A row of confirmations has three strings, a row of joins or poolJoins four, in the order in
  // which the hooks write them.
  std::vector<std::vector<std::string>> confirmations, joins, poolJoins;
  std::vector<std::string> serverEvents, privateTables, chipsAlerts, attributionEvents, configuredEvents, orientations;
  std::vector<int> tournamentJoins;
  int buttonOrderRequests = 0;
  int facebookLoginsAsked = 0;
  int vipCalls = 0;
  bool storeBuild = false;
};

// The seams hold this fixture, so the application must not call them after the fixture is gone.
class LobbyFixture : public ScreenHarness {
 protected:
  struct Page {
    std::string address, title;
    int kind;
    bool signedPage;
  };

  void SetUp() override {
    ScreenHarness::SetUp();
    useApplication<LobbyRecordingApp>();
    // Starts from an empty set and fills only the four seams below, so code that uses another one
    // meets its default value.
    appcore::LobbySeams seams;
    // The fourth argument is left out of the record.
    seams.openPage = [this](const std::string& address, const std::string& title, int kind, const std::string&,
                            bool signedPage) { pages.push_back({address, title, kind, signedPage}); };
    seams.openSignedPage = [this](const std::string& address) { signedPages.push_back(address); };
    seams.openKycWebPage = [this] { ++kycPages; };
    // Reads the member at each call, so a test sets jabberState before the step that should see
    // it.
    seams.jabberState = [this] { return jabberState; };
    app_->setLobbySeams(seams);
  }
  void TearDown() override {
    // The source outlives the fixture; left in place, it would give the next test this test's
    // buttons.
    MainScene::setButtonOrderSourceForTesting(nullptr);
    // The children go while the application still exists and before the orientation turns back, so
    // they do not take part in that turn.
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    orient(false);
    ScreenHarness::TearDown();
  }
  // The cast is unchecked and holds only after SetUp, while LobbyRecordingApp is the application.
  LobbyRecordingApp* app() const { return static_cast<LobbyRecordingApp*>(app_.get()); }

  // The lobby is the scene layer itself, while the chooser is a child of it. Both give null when
  // something else is there.
  MainScene* lobby() const { return dynamic_cast<MainScene*>(sceneLayer()); }
  TableSelectionLayer* chooser() const { return dynamic_cast<TableSelectionLayer*>(child(TableSelectionLayer::kTag)); }
  // A missing label gives its path back, such as "<no label at 1/2>", so the failed check names
  // the place.
  std::string textAt(const std::string& path, engine::Node* root) const {
    auto* label = dynamic_cast<engine::Label*>(driver_->findByTagPath(path, root));
    return label ? label->getString() : "<no label at " + path + ">";
  }

  // The configuration: add funds "active" unless said, entry fees shown or not.
  void configure(bool entryFees, const std::string& addFundsStatus = "active", bool tutorialWatched = true,
                 bool vip = false) {
    Zuver_Ediriz::GameStuffStruct config;
    config.vipbtn = vip;
    config.vipbtntext = "Ask for a call back from your manager";
    // The vip argument drives two fields of different kinds, the vipbtn flag and this text.
    config.enableRewardsBtn = vip ? "true" : "";
    config.tutorial_screen_status = tutorialWatched;
    config.twenty_one_rummy_zivezi_rule_url = "https://rummy.test/rules21";
    config.entry_fees_point_selection = entryFees;
    // The message, address and header below are filled whatever the status, so a test that passes
    // another status has known texts to look for.
    config.add_funds_status = addFundsStatus;
    config.add_funds_message = "Deposits are paused";
    config.add_funds_url_deeplink = "https://pay.rummy.test/add";
    config.add_funds_header = "Add Cash";
    app_->OnGetRummyGameStuffSuccess(&config);
  }
  // The stake levels: "1" at 0.25, "3" at 5 (most played), "5" at 10 (recommended) and as many more as asked.
  void levels(int extra = 0) {
    // Created with new and handed over by pointer, unlike the configuration on the stack; this
    // function does not free it.
    auto* info = new Zuver_Ediriz::TableMoneyInfoStruct();
    auto add = [info](const std::string& level, const std::string& money, const std::string& tag) {
      Zuver_Ediriz::MoneyRummyTablePointsInfoStruct record;
      record.level = level;
      record.money = money;
      record.tag = tag;
      info->tables.push_back(record);
    };
    add("1", "0.25", "");
    add("3", "5", "MostPlayed");
    add("5", "10", "Recommended");
    // With extra at 2 this adds level "10" at "20" and "11" at "21", both untagged. Counting from
    // 10 keeps them apart from levels 1, 3 and 5.
    for (int i = 0; i < extra; ++i) add(std::to_string(10 + i), std::to_string(20 + i), "");
    app_->setRealMoneyRummyPointsTableInfoStruct(info);
  }
  // The money push: the balance in paise and the worked example's validation
  // data (level 3: min_money 40000, 100 paise per point, 80 points, multipliers 1 and 2).
  void money(const std::string& paise, std::vector<int> mobileLevels = {}) {
    auto* push = new Zuver_Ediriz::RummyPlayerUpdateMoneyStruct();
    // Both balances get the same amount, so a test cannot tell from the result which of them was
    // read.
    push->money = paise;
    push->playable_money = paise;
    push->max_point_13card = "80";
    push->depositor_multiplier = "1";
    push->non_depositor_multiplier = "2";
    push->table_level_money_info_13card["3"].min_money = "40000";
    push->table_level_money_info_13card["3"].money_per_point = "100";
    // Level 5 asks far more than level 3: a balance of 50000 paise is above 40000 but well below
    // 90000000, so one push can cover one level and miss the other.
    push->table_level_money_info_13card["5"].min_money = "90000000";
    push->table_level_money_info_13card["5"].money_per_point = "100";
    push->addfund_msg = "Add ~ more to play";
    push->mobile_verification_status = "false";
    push->mobile_verification_header = "Verify your number";
    push->mobile_verification_msg = "Verify your mobile number first";
    push->mobile_verification_url = "https://rummy.test/verify";
    // The levels are the only verification field a caller can vary, and by default there are none.
    push->mobile_verification_levels_13cards = std::move(mobileLevels);
    // Level "7" does not occur among the three fixed 13-card stakes, so a test can tell the two
    // lists apart.
    Zuver_Ediriz::TournamentLevelsStruct twentyOne;
    twentyOne.level = "7";
    twentyOne.chipsperpoint = "1";
    twentyOne.most_played_or_recommended = "Recommended";
    push->public_21_levels.levels.push_back(twentyOne);
    app_->OnPlayerUpdateMoneyReceived(push);
  }
  // The lobby's game buttons come from these records.
  static void buttons(const std::vector<std::pair<std::string, std::string>>& typesAndIndexes, double endTime = 0) {
    std::vector<Zuver_Ediriz::ButtonOrderStruct> order;
    for (const auto& [type, index] : typesAndIndexes) {
      Zuver_Ediriz::ButtonOrderStruct b;
      b.type = type;
      b.index = index;
      b.actionurl_deeplink = "https://rummy.test/" + type;
      b.actionurl_header = type;
      b.btntimeleft = endTime;
      order.push_back(b);
    }
    // The lambda holds its own copy of the records, so it stays valid after this function returns
    // and gives the same order at each call. A later call replaces it.
    MainScene::setButtonOrderSourceForTesting([order] { return order; });
  }
  // A dialog on the lobby, its buttons (2 first, 1 second), title and message.
  engine::Node* dialogButton(int dialogTag, int buttonTag) const {
    // Null stands both for a dialog that is not open and for an open one without this button.
    engine::Node* dialog = child(dialogTag);
    return dialog ? driver_->findByTagPath("10100/10101/2100/" + std::to_string(buttonTag), dialog) : nullptr;
  }
  engine::Node* firstButton(int dialogTag) const { return dialogButton(dialogTag, PopUpDialog::kPositiveButtonTag); }
  engine::Node* secondButton(int dialogTag) const { return dialogButton(dialogTag, PopUpDialog::kNegativeButtonTag); }
  std::string dialogMessage(int dialogTag) const {
    engine::Node* dialog = child(dialogTag);
    auto* scroll = dialog ? dynamic_cast<engine::ui::ScrollView*>(driver_->findByTagPath("10100/10101/10103/10107", dialog))
                          : nullptr;
    auto* label = scroll ? dynamic_cast<engine::Label*>(scroll->getChildByTag(PopUpDialog::kMessageLabelTag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  std::string dialogTitle(int dialogTag) const {
    engine::Node* dialog = child(dialogTag);
    engine::Node* header = dialog ? driver_->findByTagPath("10100/10101/10102", dialog) : nullptr;
    auto* label = header && !header->getChildren().empty() ? dynamic_cast<engine::Label*>(header->getChildren().front())
                                                          : nullptr;
    return label ? label->getString() : "<none>";
  }

  engine::ui::ScrollView* scroll() const {
    return dynamic_cast<engine::ui::ScrollView*>(child(MainScene::kGameScrollViewTag));
  }
  // Gives a copy of the child list, so a loop over it survives changes to the scroll view, though
  // the nodes themselves are not kept alive. Without a scroll view the list is empty.
  std::vector<engine::Node*> gameButtons() const {
    return scroll() ? scroll()->getChildren() : std::vector<engine::Node*>();
  }

  // Pages stay in the order they were opened and add up over the test; clear the list before
  // checking a later step alone.
  std::vector<Page> pages;
  std::vector<std::string> signedPages;
  int kycPages = 0;
  int jabberState = 3;
};
