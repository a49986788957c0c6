/*
 * Runs the application's table screens with recorders in place of the real ones. The application
 * asks the installed screens object for a scene or a board, and what it gets back appends to one
 * shared Log, so lines of the lobby, the scene and the game layer stand in true call order. The
 * fixture owns that Log and the recorders hold a plain pointer to it. Analytics and system alerts
 * go to the application's own trace instead, so the order between the two records is not kept.
 * SetUp() has to prepare the settings folder, driver and application before a scene can be run,
 * and TearDown() undoes this.
 */
#pragma once
// Recording stand-ins of the table screens (TableScreenHooks.h) and the
// fixture that runs them on the engine's virtual clock.
//
// - RecordingPlayLayer: the game layer; every call writes one line into the
//   shared log, and its cards (face-up, drawn, hand, groups) are set by tests.
// - RecordingTableScene: the table scene (or the tutorial scene) with one
//   game layer child; records its calls.
// - RecordingLobby: the lobby layer; raises "ShowMainScene" on entry as the
//   real lobby does and records its table actions.
// - RecordingScreens: AppScreens and TableScreens making those and logging
//   every dialog and board asked for.
// - TableScreenFixture: TableFixture plus the engine's test driver and the
//   recording screens installed; runTableScene() puts a table scene up.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "Classes/app/TableScreenHooks.h"
#include "tests/Classes/support/TableRecordingApplication.h"
#include "xmpp/records/AutoSplitPlayerResultStruct.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/RummyResultStruct.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"

namespace table_screen_test {

using Log = std::vector<std::string>;

// Holds its card and holder key by value and never changes them, which lets a test fill `hand`
// directly with codes and keys.
class RecordingHandCard : public TableHandCard {
 public:
  RecordingHandCard(int code, int holder) : card_(code), holder_(holder) {}
  Card getCard() const override { return card_; }
  int getHolderKey() const override { return holder_; }

 private:
  Card card_;
  int holder_;
};

// The public fields below are its whole state. Calls leave them alone except for setFaceupCard()
// and removeCardSpriteAtIndex(), which change what later getters return; the rest is visible in
// the log only.
class RecordingPlayLayer : public engine::Layer, public TablePlayLayer {
 public:
  explicit RecordingPlayLayer(Log* log) : log_(log) {}

  // The cast cuts off the fraction to keep the line stable: an elapsed time of 1.9 is logged as 1,
  // and 0.5 as 0.
  void updateGame(float elapsed) override { add("updateGame " + std::to_string(static_cast<int>(elapsed))); }
  void animatePickCardFromDeck() override { add("animatePickCardFromDeck"); }
  float animatePickCardFromTable() override {
    add("animatePickCardFromTable");
    return 0;
  }
  float movePickedCardFromDeckToHand() override {
    add("movePickedCardFromDeckToHand");
    return 0;
  }
  void redrawHandCards() override { add("redrawHandCards"); }
  void stopAnimatingPlayers() override { add("stopAnimatingPlayers"); }
  void removeTempObjectsFromTable() override { add("removeTempObjectsFromTable"); }
  // Null while no face-up card is set, which is the starting state. The pointer is borrowed and
  // ends with the next setFaceupCard().
  const Card* getfaceupCard() const override { return faceUp.get(); }
  const Card* gettempDeckCard() const override { return drawn.get(); }
  // Builds a new card from the base value alone, so the layer does not depend on the lifetime of
  // the caller's card.
  void setFaceupCard(const Card& card) override {
    faceUp = std::make_unique<Card>(card.getbaseVal());
    add("setFaceupCard " + std::to_string(card.getbaseVal()));
  }
  engine::Node* getTableSprite() override { return tableSprite; }
  engine::Node* getDeclarationDialogBox() override { return declarationDialog; }
  std::map<int, std::vector<Card>> getCardsGroupsForDeclaration() const override { return groups; }
  void showAlert(const std::string& title, const std::string& text) override { add("alert " + title + " | " + text); }
  void showDeclareAlert(int code, const std::string& text) override {
    add("showDeclareAlert " + std::to_string(code) + " " + text);
  }
  void declaringWithCardThrowFromIndex(int index, bool flag, const std::string& text) override {
    add("declaringWithCardThrowFromIndex " + std::to_string(index) + " " + std::to_string(flag) + " " + text);
  }
  void showDeclareMsg(const std::string& text) override { add("showDeclareMsg " + text); }
  void setDelayInStartingNewRound() override { add("setDelayInStartingNewRound"); }
  void showPreviousHandInfoBtnPressed() override { add("showPreviousHandInfoBtnPressed"); }
  void OnGetPreviousHandInfoError(const std::string& text) override { add("previousHandError " + text); }
  void processTutorialGame() override { add("processTutorialGame"); }
  void updateStateOfPlayersTo(int state) override { add("updateStateOfPlayersTo " + std::to_string(state)); }
  TableHandCard* getCardSpriteAtIndex(int index) override {
    // The size is cast to int so that a negative index is compared as a signed number. With three
    // cards, index 2 gives the last one, while 3 and -1 give null. The pointer leads into the
    // vector and must not be kept while `hand` is changed.
    return index >= 0 && index < static_cast<int>(hand.size()) ? &hand[index] : nullptr;
  }
  void removeCardSpriteAtIndex(int index) override {
    add("removeCardSpriteAtIndex " + std::to_string(index));
    // The call is logged above even when the index is out of range and nothing is erased. Cards
    // behind the erased one move down: after removing index 1 of three cards, the former index 2
    // answers to 1.
    if (index >= 0 && index < static_cast<int>(hand.size())) hand.erase(hand.begin() + index);
  }
  void setSelectedCardIndex(int index) override { add("setSelectedCardIndex " + std::to_string(index)); }
  int getRummyCardCount() const override { return static_cast<int>(hand.size()); }
  // Records the request without moving a card, so `hand` keeps its order and a later
  // getCardSpriteAtIndex() answers as before.
  void replaceHandCardFromIndex(int from, int to) override {
    add("replaceHandCardFromIndex " + std::to_string(from) + " " + std::to_string(to));
  }
  // Logs how many cards were passed, not which ones.
  void showHolders(bool show, const std::vector<Card>& cards, int first, int second) override {
    add("showHolders " + std::to_string(show) + " " + std::to_string(cards.size()) + " " + std::to_string(first) +
        " " + std::to_string(second));
  }

  std::unique_ptr<Card> faceUp;
  std::unique_ptr<Card> drawn;
  std::vector<RecordingHandCard> hand;
  std::map<int, std::vector<Card>> groups;
  // Both nodes are borrowed: this class neither creates nor releases them, and the getters return
  // null until a test points them at something.
  engine::Node* tableSprite = nullptr;
  engine::Node* declarationDialog = nullptr;

 private:
  // The "layer " prefix keeps these lines apart from those of the scene and the lobby, which share
  // the same log.
  void add(const std::string& line) { log_->push_back("layer " + line); }
  Log* log_;
};

// One class plays both the table and the tutorial scene. The flag given at construction decides
// screenKind() and isTutorialScene() together, so the two answers agree.
class RecordingTableScene : public engine::Layer, public ScreenLayer, public TableGameScene {
 public:
  // An instance made with `new` starts with one reference, which sceneWith() later hands over to
  // the scene. The game layer exists as soon as the constructor is done.
  RecordingTableScene(Log* log, RummyViewController* controller, bool tutorial)
      : log_(log), controller_(controller), tutorial_(tutorial) {
    init();
    makePlayLayer();
  }
  appcore::SceneLayerKind screenKind() const override {
    return tutorial_ ? appcore::SceneLayerKind::kTutorialTableScene : appcore::SceneLayerKind::kTableScene;
  }
  bool isTutorialScene() const override { return tutorial_; }
  // Null between deleteGamePlayLayer() and the next setRummyViewController().
  TablePlayLayer* getGamePlayLayer() override { return playLayer_; }
  RecordingPlayLayer* playLayer() { return playLayer_; }
  RummyViewController* controller() const { return controller_; }
  // As the real scene does, a scene bound anew builds a game layer when it has none.
  void setRummyViewController(RummyViewController* controller) override {
    controller_ = controller;
    add("setRummyViewController");
    // A layer that is still there is kept, together with the cards a test gave it; a new one is
    // built only after deleteGamePlayLayer() and starts empty.
    if (!playLayer_) makePlayLayer();
  }
  void showDeclareLayer() override { add("showDeclareLayer"); }
  void deleteGamePlayLayer() override {
    add("deleteGamePlayLayer");
    // makePlayLayer() leaves the parent's reference as the one that keeps the layer alive, so
    // removal can free it. The pointer is cleared next so that the getters do not return a dead
    // layer.
    if (playLayer_) playLayer_->removeFromParent();
    playLayer_ = nullptr;
  }
  void showGameLayer() override { add("showGameLayer"); }
  void hideDeclareLayer() override { add("hideDeclareLayer"); }
  // Answers from the field a test sets; showDeclareLayer() and hideDeclareLayer() only log and do
  // not change it.
  bool isShowingDeclareLayer() const override { return showingDeclare; }
  // The brackets make an empty link visible, as "statusLayer []".
  void createRummyDeclarationStatusLayer(const std::string& link) override { add("statusLayer [" + link + "]"); }
  void hideDeclarationStatusLayer() override { add("hideDeclarationStatusLayer"); }
  void createAndShowResult(const Zuver_Ediriz::RummyResultStruct& result) override {
    add("createAndShowResult " + std::to_string(result.players.size()));
  }
  void hideResultLayer() override { add("hideResultLayer"); }
  void redrawHandCardsOnGameLayer() override { add("redrawHandCardsOnGameLayer"); }
  bool showingDeclare = false;

 private:
  void add(const std::string& line) { log_->push_back("scene " + line); }
  void makePlayLayer() {
    playLayer_ = new RecordingPlayLayer(log_);
    playLayer_->init();
    addChild(playLayer_);
    // Count of references: one from `new`, two after addChild(), one again after this release.
    // Without it the layer would outlive its scene.
    playLayer_->release();  // the scene holds it
  }
  Log* log_;
  RummyViewController* controller_;
  bool tutorial_;
  RecordingPlayLayer* playLayer_ = nullptr;
};

class RecordingLobby : public engine::Layer, public ScreenLayer, public LobbyTableActions {
 public:
  explicit RecordingLobby(Log* log) : log_(log) { init(); }
  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kLobby; }
  void onEnter() override {
    Layer::onEnter();
    // Written before the event goes out, so that whatever the listeners of "ShowMainScene" log
    // comes after this line.
    log_->push_back("lobby entered");
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ShowMainScene");
  }
  void createAPrivateTableCB() override { log_->push_back("lobby createAPrivateTableCB"); }
  void quandreloNowCB() override { log_->push_back("lobby quandreloNowCB"); }
  void joinTournamentTableCB() override { log_->push_back("lobby joinTournamentTableCB"); }

 private:
  Log* log_;
};

// A scene holding the layer (the engine's camera comes first).
inline engine::Scene* sceneWith(engine::Node* layer) {
  engine::Scene* scene = engine::Scene::create();
  // The layer lands at child index 1 behind the camera, and shownScene() relies on that position.
  scene->addChild(layer);
  // Gives up the caller's reference, so `layer` should come straight from `new`. From here on it
  // lives as long as the scene holds it.
  layer->release();  // the scene holds it
  return scene;
}

// Implements both screen interfaces in one object, so the fixture can install it for either role
// and have all requests end in the same log.
class RecordingScreens : public AppScreens, public TableScreens {
 public:
  explicit RecordingScreens(Log* log) : log_(log) {}
  engine::Scene* createLobbyScene() override {
    log_->push_back("make lobby");
    return sceneWith(new RecordingLobby(log_));
  }
  void createAndShowPopUpDialog(const std::string& title, const std::string& text, int tag) override {
    log_->push_back("popup " + title + " | " + text + " | " + std::to_string(tag));
  }
  engine::Scene* createTableScene(RummyViewController* controller) override {
    log_->push_back("make table scene");
    return sceneWith(new RecordingTableScene(log_, controller, false));
  }
  engine::Scene* createTutorialTableScene(RummyViewController* controller) override {
    log_->push_back("make tutorial scene");
    return sceneWith(new RecordingTableScene(log_, controller, true));
  }
  engine::Node* createInvalidDeclarationLayer(const Zuver_Ediriz::InvalidDeclareResult& result, const Card& wild,
                                              RummyViewController* controller) override {
    return board("invalid declaration " + std::to_string(result.players.size()) + " wild " +
                 std::to_string(wild.getbaseVal()));
  }
  engine::Node* createAutoSplitWinnerLayer(const Zuver_Ediriz::AutoSplitPlayerResultStruct& result) override {
    return board("auto split " + result.poolsplitmsg);
  }
  engine::Node* createTournamentWinLoseLayer(const std::string& text) override { return board("tournament " + text); }
  engine::Node* createTableSelectionLayer(const std::string& type, bool flag) override {
    return board("points table " + type + " " + std::to_string(flag));
  }
  engine::Node* createWebViewLayer(const std::string& address, const std::string& title) override {
    return board("web view " + address + " " + title);
  }

 private:
  // The log line and the node's name share one text, so a test can tie a node it finds on screen
  // to the request that made it. Address "a" with title "b" logs "make web view a b" and names the
  // node "web view a b".
  engine::Node* board(const std::string& line) {
    log_->push_back("make " + line);
    engine::Node* node = engine::Node::create();
    node->setName(line);
    return node;
  }
  Log* log_;
};

// The recording application, whose analytics and system alerts are written
// into its trace instead of reaching the SDK adapters.
class TableScreenApplication : public table_test::RecordingApplication {
 public:
  void sendEventsToAppsFlyerAndSingular(const std::string& name,
                                        const std::map<std::string, std::string>& parameters) override {
    // Only the parameter called "value" reaches the line; other parameters leave no mark in the
    // trace.
    trace.push_back("attribution " + name + " " + valueOf(parameters));
  }
  void logConfiguredEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
    trace.push_back("configured " + name + " " + valueOf(parameters));
  }
  void showSystemAlert(const std::string& title, const std::string& message) override {
    trace.push_back("alert " + title + " | " + message);
  }

 private:
  static std::string valueOf(const std::map<std::string, std::string>& parameters) {
    // Uses find() because the map is const and a missing key is allowed. A missing "value" and an
    // empty one both give an empty text, so the recorded line then ends in a space.
    auto it = parameters.find("value");
    return it == parameters.end() ? "" : it->second;
  }
};

class TableScreenFixture : public table_test::RecordingTableFixture {
 protected:
  void SetUp() override {
    // The stored settings live in a fresh writable folder of the test's own.
    char pattern[] = "/tmp/table-screen-test-XXXXXX";
    // mkdtemp() writes the unique name over the X characters, which is why `pattern` is a local
    // array and not a pointer to a literal. On failure the assertion leaves SetUp() at once, and
    // the steps below do not run.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = std::string(pattern) + "/";
    engine::FileUtils::getInstance()->setWritablePath(folder_);
    // Has to follow setWritablePath(): reloading drops values held from an earlier test and reads
    // from the new folder.
    engine::UserDefault::getInstance()->reloadForTesting();
    driver = std::make_unique<engine::TestDriver>();
    RecordingTableFixture::SetUp();
    // The recording application with its analytics recorded too (made first,
    // so it stays the delegate when the fixture's first one goes).
    auto recording = std::make_unique<TableScreenApplication>();
    // The identity has to be given again, because what the base SetUp() did to the first
    // application does not carry over to this one.
    recording->setMineInfo(std::make_unique<CFriend>("me", "", std::string(table_test::kMe) + "/Rummy", ""));
    app = std::move(recording);
    // Comes after the replacement above, or the screens would be installed on the application that
    // has just been destroyed.
    app->setScreens(&screens);
    app->setTableScreens(&screens);
  }
  void TearDown() override {
    // The base fixture is taken down first, while the driver still exists. The path is then reset
    // before the settings are reloaded, and the folder is deleted last, when the settings no
    // longer point to it.
    RecordingTableFixture::TearDown();
    driver.reset();
    engine::FileUtils::getInstance()->resetForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    std::error_code ec;
    // The error code overload reports a failed cleanup through `ec` instead of throwing out of
    // TearDown().
    std::filesystem::remove_all(folder_, ec);
  }

  // Runs a table scene (bound to the controller, which is made when missing).
  RecordingTableScene* runTableScene(bool tutorial = false) {
    auto* layer = new RecordingTableScene(&log, app->getTableController(), tutorial);
    engine::Director::getInstance()->replaceScene(sceneWith(layer));
    // The director changes scenes in its main loop, so one tick is needed before the new scene is
    // the running one. The returned layer belongs to that scene and must not be used after the
    // scene is replaced.
    driver->tick();
    return layer;
  }
  RecordingTableScene* shownScene() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Fewer than two children means there is only the camera, or nothing. A lobby in second place
    // fails the cast below, so the result is null for that too.
    if (!scene || scene->getChildrenCount() < 2) return nullptr;
    return dynamic_cast<RecordingTableScene*>(scene->getChildren()[1]);
  }
  // Lines of the log that start with `prefix`.
  std::vector<std::string> logged(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : log) {
      // Matches at the start of a line only, so "scene " returns the calls on the table scene and
      // leaves out "make table scene".
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }

  std::string folder_;
  std::unique_ptr<engine::TestDriver> driver;
  Log log;
  // Declared after `log`, whose address it takes, so the log is constructed before the screens and
  // destroyed after them.
  RecordingScreens screens{&log};
};

}  // namespace table_screen_test
