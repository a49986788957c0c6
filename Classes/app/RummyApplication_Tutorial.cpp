// The offline tutorial tables in the application object: the 13-card and the
// 21-card start, the tutorial-table test, the bot's scripted turn, the way
// back to the lobby, the cohort switches and the offer of the interactive
// tutorial. The tutorial table's answers reach the session's table relay
// (CMainApp_Relay.cpp), which hands them back to this object's table
// handlers in a later main-thread pass, as a server's replies would come.

#include <map>
#include <memory>
#include <string>

#include "Classes/model/RummyTutorialGame.h"
#include "HideTableEventType.h"
#include "RummyApplication.h"
#include "RummyViewController.h"
#include "TutorialAddresses.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "velmo/Log.h"
#include "xmpp/records/GamePlayerInfoStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/session/CMainApp.h"

namespace {

// Builds a practice table from a fixed snapshot and lets it work with the ordinary table code as
// though a server were answering. Both starts pass through startInteractiveTutorial, which closes
// the open table, turns the screen, resets the completion flag, sends the events and hands a
// snapshot to startTutorialGame. There the game is created with a relay that forwards its answers
// to the application's current session. The application keeps that relay and reuses it for later
// tables. The offer to play is a separate path: a node made by a supplied factory, put on the
// scene layer and found again by its tag.
constexpr const char* kTutorialCompleteKey = "interactive_tutorial_complete";
constexpr SubLayer kAskForTutorialLayerState = 5;
constexpr int kAskForTutorialZOrder = 50;

// The tutorial table's answers, forwarded to the session object the
// application is registered with. Without one nothing can answer: the
// answer is dropped with a warning (the table then shows no reply).
class SessionTutorialRelay final : public RummyTutorialGameRelay {
 public:
  // The application is held as a plain pointer and not owned: it is the application itself that
  // keeps this relay, in m_tutorialRelay.
  explicit SessionTutorialRelay(RummyApplication* app) : app_(app) {}
  ~SessionTutorialRelay() = default;

  void OnPlayerLeaveTableSuccess(const std::string& t) override {
    if (CMainApp* s = session()) s->OnPlayerLeaveTableSuccess(t);
  }
  void OnPlayerDropCardsSuccess(const std::string& t) override {
    if (CMainApp* s = session()) s->OnPlayerDropCardsSuccess(t);
  }
  void OnPlayerStandUpFromTableSuccess(const std::string& t, bool now, int value) override {
    if (CMainApp* s = session()) s->OnPlayerStandUpFromTableSuccess(t, now, value);
  }
  void OnSelectDesiredSeatSuccess(const std::string& t, const std::string& seat) override {
    if (CMainApp* s = session()) s->OnSelectDesiredSeatSuccess(t, seat);
  }
  void OnStartGameSuccess(const std::string& t) override {
    if (CMainApp* s = session()) s->OnStartGameSuccess(t);
  }
  void OnRummyHandCardsReceived(std::unique_ptr<Zuver_Ediriz::RummyHandCardsInfoStruct> hand) override {
    // Ownership passes to the session only once there is one. Without a session release() is not
    // reached, and the unique_ptr frees the record on return. The player info, gift and result
    // answers follow the same rule.
    if (CMainApp* s = session()) s->OnRummyHandCardsReceived(hand.release());
  }
  void OnGetPlayerInfoSuccess(std::unique_ptr<Zuver_Ediriz::GamePlayerInfoStruct> info) override {
    if (CMainApp* s = session()) s->OnGetPlayerInfoSuccess(info.release());
  }
  void OnBuyGiftItemSuccess(std::unique_ptr<GiftInfo> gift) override {
    if (CMainApp* s = session()) s->OnBuyGiftItemSuccess(gift.release());
  }
  void OnPlayerTurnReceived(const std::string& t, const std::string& player, const std::string& seat, double start,
                            double end, const std::string& moves) override {
    if (CMainApp* s = session()) {
      // The session takes these four texts as heap strings and the relay keeps no pointer to them.
      // They are created inside the session test, so a dropped answer allocates nothing.
      s->OnPlayerTurnReceived(new std::string(t), new std::string(player), new std::string(seat), start, end,
                              new std::string(moves));
    }
  }
  void OnPickCardReceived(const std::string& t, const std::string& player, const std::string& card, bool fromTable,
                          bool fromDeck) override {
    if (CMainApp* s = session()) s->OnPickCardReceived(t, player, card, fromTable, fromDeck);
  }
  void OnPickCardSuccess(const std::string& t, const std::string& card, bool fromTable) override {
    if (CMainApp* s = session()) s->OnPickCardSuccess(t, card, fromTable);
  }
  void OnTableCardReceived(const std::string& t, const std::string& player, const std::string& card,
                           const std::string& hash) override {
    if (CMainApp* s = session()) s->OnTableCardReceived(t, player, card, hash);
  }
  void OnThrowCardSuccess(const std::string& t, const std::string& card, const std::string& hash) override {
    if (CMainApp* s = session()) s->OnThrowCardSuccess(t, card, hash);
  }
  void OnDeclaringSuccess(const std::string& t, double deadline, const std::string& card) override {
    if (CMainApp* s = session()) s->OnDeclaringSuccess(t, deadline, card);
  }
  void OnPlayerDeclareReceived(const std::string& t, const std::string& player) override {
    if (CMainApp* s = session()) s->OnPlayerDeclareReceived(t, player);
  }
  void OnTableUpdateReceived(const std::string& t, const Zuver_Ediriz::SeatInfoStruct& seat, bool killed) override {
    // Unlike the hand or the result, the seat is only lent: the pointer is to the caller's own
    // record and no ownership goes with it.
    if (CMainApp* s = session()) s->OnTableUpdateReceived(t, &seat, killed);
  }
  void OnRummyResultReceived(std::unique_ptr<Zuver_Ediriz::RummyResultStruct> result) override {
    if (CMainApp* s = session()) s->OnRummyResultReceived(result.release());
  }
  std::string getTutorialBotAddress() const override { return appcore::kTutorialBotAddress; }
  // The clock is a static function of the session class, so the table can read the time even while
  // no session is registered.
  double now() const override { return CMainApp::GetUTCTimeIntervalSince1970(); }
  std::string getMyName() const override { return app_->getMyName(); }
  std::string getMyMoney() const override { return app_->getMyMoney(); }
  void showTopAnimatedNotificationWithMessage(const std::string& text) override {
    app_->showTopAnimatedNotificationWithMessage(text);
  }

 private:
  CMainApp* session() const {
    // Looked up again for each answer and not stored, so a relay made once follows the application
    // when its session changes or goes away.
    CMainApp* current = app_->getSession();
    if (!current) {
      velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, "RummyApplication",
                                          "tutorial answer dropped: no session");
    }
    return current;
  }

  RummyApplication* app_;
};

// Gives a seat record for the bot that differs between calls only in the money. The address is the
// same constant that the relay returns from getTutorialBotAddress, so the seat and the bot's later
// moves name one player.
Zuver_Ediriz::SeatInfoStruct botSeat(const char* money) {
  Zuver_Ediriz::SeatInfoStruct seat;
  seat.index = 2;
  seat.event = "join";
  seat.player = appcore::kTutorialBotAddress;
  seat.name = RummyTutorialGame::kBotName;
  seat.level = "1";
  seat.rank = "1";
  seat.gift = "7";
  seat.money = money;
  return seat;
}

// Both starts: landscape, the completion flag cleared, the two events, then the table.
void startInteractiveTutorial(RummyApplication& app, bool twentyOneCards) {
  // An open table goes first: its end releases the table's orientation,
  // which would otherwise undo the switch below.
  app.setRummyGame(nullptr);
  app.tableSwitchToLandscape(true);
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setBoolForKey(kTutorialCompleteKey, false);
  // Flushed before the events and the table start, so the cleared flag does not wait for some
  // later save.
  store->flush();
  const std::map<std::string, std::string> value{{"value", "Yes"}};
  app.sendEventsToAppsFlyerAndSingular("Tutorial Completed", value);
  app.logConfiguredEvent("tutorial_completed", value);
  store->flush();
  // release() gives the snapshot up to startTutorialGame, which puts it into a unique_ptr at once.
  app.startTutorialGame(RummyApplication::makeTutorialSnapshot(twentyOneCards).release());
}

}  // namespace

std::unique_ptr<Zuver_Ediriz::TableInfoStruct> RummyApplication::makeTutorialSnapshot(bool twentyOneCards) {
  auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
  // isTutorialTable recognises the table by this address alone, so both variants must carry it.
  info->table_jid = appcore::kTutorialTableAddress;
  // The type is the one field that differs between the two starts; the seats, stakes and cards
  // below are shared.
  info->type = twentyOneCards ? "TwentyOneCards" : "Public";
  info->minbuy = "10";
  info->maxplayers = "5";
  info->pointvalue = "1";
  info->deck_count = "2";
  info->tablestate = "wait_for_players";
  // Both records name the bot at seat 2: the second replaces the first there.
  info->seats.push_back(botSeat("8000"));
  info->seats.push_back(botSeat("7000"));
  info->floorcard = "10";
  info->wildcard = "1";
  info->movecount = "2";
  info->switch_menu = true;
  return info;
}

void RummyApplication::showInteractiveTutorialGame() { startInteractiveTutorial(*this, false); }

void RummyApplication::show21InteractiveTutorialGame() { startInteractiveTutorial(*this, true); }

// Takes ownership of the snapshot, whatever the outcome. A null snapshot returns before the open
// table is touched, so the running game stays.
void RummyApplication::startTutorialGame(Zuver_Ediriz::TableInfoStruct* snapshot) {
  std::unique_ptr<Zuver_Ediriz::TableInfoStruct> owned(snapshot);
  if (!owned) return;
  removeMessageDialog();
  // When the call comes from startInteractiveTutorial the table is already gone; this line covers
  // a direct call, so that the old game ends before the new one is built.
  setRummyGame(nullptr);
  // Made on the first tutorial and kept afterwards, because the game receives a bare pointer to it
  // and needs it for as long as it sends answers.
  if (!m_tutorialRelay) m_tutorialRelay = std::make_shared<SessionTutorialRelay>(this);
  // The snapshot is only lent to the game here and is destroyed when this function returns.
  setRummyGame(RummyTutorialGame::initTutorialGameWithTableInfoStruct(owned.get(), tableServices(),
                                                                      m_tutorialRelay.get()));
  showRummyTutorialTable(getRummyGame());
}

void RummyApplication::showRummyTutorialTable(RummyGame* game) {
  // The controller is created for the first table and reused; later tables only replace the game
  // it shows.
  if (!m_tableController) m_tableController = std::make_unique<RummyViewController>();
  m_tableController->setRummyGame(game);
}

bool RummyApplication::isTutorialTable() const {
  return m_rummyGame && m_rummyGame->getTableId() == appcore::kTutorialTableAddress;
}

// Plays the bot's whole opening turn in one call. The order matters: the turn is begun, a card is
// picked, the card "10" is thrown, and only then does the turn pass to the player. Without a game
// nothing happens.
void RummyApplication::tutorialBotFirstTurn() {
  if (!m_rummyGame) return;
  m_rummyGame->tutorialBotFirstTurn();
  m_rummyGame->botPickedACard();
  m_rummyGame->botThrowACardOnTable("10");
  m_rummyGame->sendMyTurn();
}

// Leaves by hiding the table and names ASK_FOR_TUTORIAL as the event to perform with it; the offer
// is not built here.
void RummyApplication::hideInteractiveTutorialGame() {
  hideRummyTableWithEventTypeAndPerformEventWithData(ASK_FOR_TUTORIAL, "");
}

bool RummyApplication::isInterativeTutorialEnabled() const {
  // The tests run in order and the first match decides. A user matched by both this list and the
  // next still gets true, while one matched by the second list gets false even if the third would
  // match too. A user matched by none gets false.
  if (isUserCohortExistsInCohortsList("b0/b1/b2/b3")) return true;
  if (isUserCohortExistsInCohortsList("b4/b5/b6/b7")) return false;
  return isUserCohortExistsInCohortsList("b8/b9/balpha");
}

// Does not depend on the cohorts, unlike the switch for the interactive tutorial.
bool RummyApplication::isVideoTutorialEnabled() const { return true; }

void RummyApplication::onShowTutorialViewListenerResponseReceived(std::string* unused) {
  // The text is handed over to this listener, so it must be freed here although its content is not
  // read.
  delete unused;
  showAskForInteractiveTutorialLayerWithEventTypeAndDialogType("", "interactive_tutorial_not_complete");
}

void RummyApplication::showAskForInteractiveTutorialLayerWithEventTypeAndDialogType(const std::string& eventType,
                                                                                   const std::string& dialogType) {
  engine::Node* layer = getSceneLayer();
  // With no scene layer or no factory the call ends before anything changes. The same holds when
  // the factory returns null below, so the layer state is never set for an offer that was not
  // added.
  if (!layer || !m_tutorialOfferMaker.create) return;
  // Mind the order: the factory takes the dialog type first, while this method and the table seam
  // take the event type first. Both are strings, so a swap would still compile.
  engine::Node* offer = m_tutorialOfferMaker.create(dialogType, eventType);
  if (!offer) return;
  // The tag is the only link to the offer afterwards, since no pointer is kept; the getter and the
  // hide method both search by it.
  offer->setTag(kAskForTutorialTag);
  offer->setPosition(engine::Vec2(0, 0));
  layer->addChild(offer, kAskForTutorialZOrder);
  setLayerState(kAskForTutorialLayerState);
}

engine::Node* RummyApplication::getAskForInteractiveTutorialLayer() const {
  engine::Node* layer = getSceneLayer();
  engine::Node* offer = layer ? layer->getChildByTag(kAskForTutorialTag) : nullptr;
  // A node found by tag is checked once more if the maker supplies a test, so another node with
  // the same tag is not returned as the offer. Without a test the tag is enough.
  if (offer && m_tutorialOfferMaker.isOffer && !m_tutorialOfferMaker.isOffer(offer)) return nullptr;
  return offer;
}

void RummyApplication::hideAskForInteractiveTutorialLayer() {
  if (engine::Node* layer = getSceneLayer()) layer->removeChildByTag(kAskForTutorialTag, true);
}

void RummyApplication::fillTutorialSeamsWithOwnOperations() {
  // Works on a copy: only empty entries are filled, so a hook set beforehand keeps its place, and
  // the result is stored back as a whole. The lambdas capture this object and must not be called
  // after it is gone.
  LobbySeams lobby = getLobbySeams();
  if (!lobby.showInteractiveTutorialGame) lobby.showInteractiveTutorialGame = [this] { showInteractiveTutorialGame(); };
  if (!lobby.show21InteractiveTutorialGame) {
    lobby.show21InteractiveTutorialGame = [this] { show21InteractiveTutorialGame(); };
  }
  setLobbySeams(std::move(lobby));
  TableSeams table = getTableSeams();
  if (!table.showAskForTutorial) {
    table.showAskForTutorial = [this](const std::string& eventType, const std::string& dialogType) {
      showAskForInteractiveTutorialLayerWithEventTypeAndDialogType(eventType, dialogType);
    };
  }
  setTableSeams(std::move(table));
}
