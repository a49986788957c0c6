#pragma once
// What the table controller and the application object ask of the table
// screens built in the rooms above (Classes/ui/table and the lobby, tutorial
// and overlay rooms). The application knows none of their classes: the
// screens derive from these mixins beside their engine classes, and the
// screens' room installs one TableScreens maker
// (RummyApplication::setTableScreens).
//
// Main thread. Screens are looked up, never stored: the table scene is the
// running scene's second child when it is a TableGameScene; its game layer
// is asked for afresh each time. Until the screens exist every lookup finds
// none and every operation that needs a screen does nothing.

#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "Classes/model/Card.h"

class RummyPlayer;
class RummyViewController;
namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace Zuver_Ediriz {
struct AutoSplitPlayerResultStruct;
struct GameRulesStruct;
struct InvalidDeclareResult;
struct MttLeaderBoardInfoStruct;
struct PlayerTableInfo;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

// One card sprite of the user's hand (RummyCard).
class TableHandCard {
 public:
  virtual ~TableHandCard() = default;
  virtual Card getCard() const = 0;
  // The hand group (holder) the card sits in.
  virtual int getHolderKey() const = 0;
};

// The seats' sprite of the table (RummyTableSprite). Its child tagged 89 is
// the seats' turn-timer ring.
class TableSeatsSprite {
 public:
  virtual ~TableSeatsSprite() = default;
  // The user's seat widget, or none.
  virtual engine::Node* getMyPlayerObject() = 0;
};

// The game layer of the table scene (GamePlayLayer).
class TablePlayLayer {
 public:
  virtual ~TablePlayLayer() = default;

  // ---- The UI event queue ----
  // Plays the oldest queued UI event of the controller when its time has come.
  virtual void updateGame(float elapsed) {}

  // The table-shuffle popup the server pushes for this table.
  virtual void showTableShufflePopUp(const std::string& title, const std::string& text) {}

  // ---- Animations and clean-ups ----
  virtual void animatePickCardFromDeck() {}
  // Both return the animation's length in seconds.
  virtual float animatePickCardFromTable() { return 0; }
  virtual float movePickedCardFromDeckToHand() { return 0; }
  virtual void redrawHandCards() {}
  // Every seat shows again the gift its player holds (the gift pictures came).
  virtual void showSeatGifts() {}
  virtual void stopAnimatingPlayers() {}
  virtual void removeTempObjectsFromTable() {}

  // ---- Cards and widgets on the table (null when absent) ----
  // The card of the face-up sprite, of the card drawn from the closed deck.
  virtual const Card* getfaceupCard() const { return nullptr; }
  virtual const Card* gettempDeckCard() const { return nullptr; }
  virtual void setFaceupCard(const Card& card) {}
  // The seats' sprite (a TableSeatsSprite), the in-table declaration dialog.
  virtual engine::Node* getTableSprite() { return nullptr; }
  virtual engine::Node* getDeclarationDialogBox() { return nullptr; }
  virtual bool isWildCard(int value, int code) const { return false; }
  virtual bool isValueCard(int value, int code, int suit) const { return false; }
  // Group key (consecutive from 0) to the group's cards in hand order.
  virtual std::map<int, std::vector<Card>> getCardsGroupsForDeclaration() const { return {}; }

  // ---- Messages and side panels ----
  virtual void showAlert(const std::string& title, const std::string& text) {}
  virtual void showDeclareAlert(int code, const std::string& text) {}
  virtual void declaringWithCardThrowFromIndex(int index, bool flag, const std::string& text) {}
  virtual void showDeclareMsg(const std::string& text) {}
  virtual void showTableStateInfo() {}
  virtual void showTimeDelayLabelAndStartUpdate() {}
  virtual void setDelayInStartingNewRound() {}
  virtual void showPreviousHandInfoBtnPressed() {}
  virtual void OnGetPreviousHandInfoError(const std::string& text) {}
  virtual void showLeaderBoardInfoBtnPressed() {}
  virtual void OnGetLeaderBoardInfoError(const std::string& text) {}
  virtual void processTutorialGame() {}
  // Marks the seated players' state (a PlayerState value).
  virtual void updateStateOfPlayersTo(int playerState) {}

  // ---- The user's hand ----
  // The hand card sprite at that place, or none.
  virtual TableHandCard* getCardSpriteAtIndex(int index) { return nullptr; }
  virtual void removeCardSpriteAtIndex(int index) {}
  virtual void setSelectedCardIndex(int index) {}
  virtual int getRummyCardCount() const { return 0; }
  virtual void replaceHandCardFromIndex(int from, int to) {}
  virtual int getHandCardStrength(int cardCode) const { return 0; }
  virtual void showHolders(bool show, const std::vector<Card>& cards, int first, int second) {}
};

// The table scene (RummyGameScene, and the tutorial's RummyTutorialGameScene,
// which is a kind of it). The scene is an engine node: boards are added to it.
class TableGameScene {
 public:
  virtual ~TableGameScene() = default;
  virtual bool isTutorialScene() const { return false; }
  // The scene's game layer, or none.
  virtual TablePlayLayer* getGamePlayLayer() { return nullptr; }
  // Binds the scene to another controller (borrowed; the application owns it).
  virtual void setRummyViewController(RummyViewController* controller) {}
  // The declare screen (the in-table dialog when grouping is on); sets the
  // controller's table state to 12.
  virtual void showDeclareLayer() {}
  virtual void deleteGamePlayLayer() {}
  virtual void showGameLayer() {}
  virtual void hideDeclareLayer() {}
  virtual bool isShowingDeclareLayer() const { return false; }
  virtual void createRummyDeclarationStatusLayer(const std::string& adLink) {}
  // Whether the declaration status page is up.
  virtual bool getRummyDeclarationStatusLayer() const { return false; }
  virtual void hideDeclarationStatusLayer() {}
  virtual void hideDeclarationStatusWebview() {}
  virtual void refreshPlayerInformations() {}
  // The result board; it keeps its own copy.
  virtual void createAndShowResult(const Zuver_Ediriz::RummyResultStruct& result) {}
  virtual void hideResultLayer() {}
  virtual void refreshLeaderboard() {}
  virtual void redrawHandCardsOnGameLayer() {}
  virtual void updateStandupButtonOnResultScrollingLayer() {}
  virtual void showIAmBackLayer() {}
  virtual void hideIAmBackLayer() {}
};

// The lobby layer's actions that a table left for the lobby runs (MainScene).
class LobbyTableActions {
 public:
  virtual ~LobbyTableActions() = default;
  virtual void createAPrivateTableCB() {}
  virtual void quandreloNowCB() {}
  virtual void joinTournamentTableCB() {}
};

// The makers of the table screens and of the boards the application puts on
// them. Each returns an autoreleased engine node (the caller adds it), or none.
class TableScreens {
 public:
  virtual ~TableScreens() = default;
  // RummyGameScene::createScene: a scene holding a new table scene bound to the controller.
  virtual engine::Scene* createTableScene(RummyViewController* controller) { return nullptr; }
  // RummyTutorialGameScene::createtutorialScene.
  virtual engine::Scene* createTutorialTableScene(RummyViewController* controller) { return nullptr; }
  // InvalidDeclarationLayerNew::createLayer: keeps its own copies.
  virtual engine::Node* createInvalidDeclarationLayer(const Zuver_Ediriz::InvalidDeclareResult& result,
                                                      const Card& wildCard, RummyViewController* controller) {
    return nullptr;
  }
  // AutoSplitWinnerLayer::createAutoSplitWinnerLayer: keeps its own copy.
  virtual engine::Node* createAutoSplitWinnerLayer(const Zuver_Ediriz::AutoSplitPlayerResultStruct& result) {
    return nullptr;
  }
  // TournamentWinLoseLayer::createLayer.
  virtual engine::Node* createTournamentWinLoseLayer(const std::string& text) { return nullptr; }
  // TableSelectionLayer::createTableSelectionLayer.
  virtual engine::Node* createTableSelectionLayer(const std::string& tableType, bool flag) { return nullptr; }
  // WebViewLayer::createWebView, loading the address (setURLToWebView with
  // "0.0", "0.0") under the title (setTitleToWebView).
  virtual engine::Node* createWebViewLayer(const std::string& address, const std::string& title) {
    return nullptr;
  }
  // The page address signed with the player's identity
  // (geturlWithSecuritySalt with "0", "0"): only the game's own hosts are
  // signed, any other address is given back as it is. A secret: never log it.
  virtual std::string signPageAddress(const std::string& address) { return address; }

  // ---- The table's own panels (the table screen adds them) ----
  // Asked of whichever makers are installed; a maker that does not make
  // them itself (a wrapper in front of others) hands the request to the
  // panel makers the screens' room set (setPanelMakers), or gives null.
  static void setPanelMakers(TableScreens* makers) { panelMakers() = makers; }
  // SlideLeaderBoardLayer::createLeaderBoard: the previous hand's panel.
  virtual engine::Node* createSlideLeaderBoardLayer() {
    return forward() ? forward()->createSlideLeaderBoardLayer() : nullptr;
  }
  // TournamentSlideLeaderBoardLayer::createLeaderBoard: a knock-out tournament's standings.
  virtual engine::Node* createTournamentSlideLeaderBoardLayer() {
    return forward() ? forward()->createTournamentSlideLeaderBoardLayer() : nullptr;
  }
  // TournamentRanking::createLeaderBoard(controller, message); the
  // controller is borrowed for the panel's life.
  virtual engine::Node* createTournamentRanking(RummyViewController* controller, const std::string& message) {
    return forward() ? forward()->createTournamentRanking(controller, message) : nullptr;
  }
  // TournamentRanking::setInfoMessage1 (its title) on a panel made above
  // once it is in the scene; nothing for any other node or an empty title.
  virtual void setTournamentRankingTitle(engine::Node* panel, const std::string& title) {
    if (forward()) forward()->setTournamentRankingTitle(panel, title);
  }
  // What the table does around a slide of a sliding panel made above (the
  // previous hand's or the standings'): `starts` at the start of each slide
  // with whether the panel now opens, `closed` once a move out has ended;
  // nothing for any other node.
  virtual void setSlidingPanelSteps(engine::Node* panel, std::function<void(bool opening)> starts,
                                    std::function<void()> closed) {
    if (forward()) forward()->setSlidingPanelSteps(panel, std::move(starts), std::move(closed));
  }
  // TournamentRanking on a panel made above; nothing for any other node:
  // setInfoMessage2 (its top line, the rows fitted under it) and
  // updateTimeoutStringInTournamentRanking (its bottom line), each changing
  // nothing for an empty text; reloadMyTable (the seated players gathered
  // and sorted by chips again); showTournamentRanking (made visible, its
  // touches taken again).
  virtual void setTournamentRankingInfoLine(engine::Node* panel, const std::string& text) {
    if (forward()) forward()->setTournamentRankingInfoLine(panel, text);
  }
  virtual void setTournamentRankingTimeout(engine::Node* panel, const std::string& text) {
    if (forward()) forward()->setTournamentRankingTimeout(panel, text);
  }
  virtual void reloadTournamentRanking(engine::Node* panel) {
    if (forward()) forward()->reloadTournamentRanking(panel);
  }
  virtual void showTournamentRankingAgain(engine::Node* panel) {
    if (forward()) forward()->showTournamentRankingAgain(panel);
  }
  // The previous hand's panel: where a friend plays (kept for its row, the
  // rows redrawn in place) and its rows redrawn; nothing for any other node.
  virtual void showLeaderboardFriendInfo(engine::Node* panel, const Zuver_Ediriz::PlayerTableInfo& info) {
    if (forward()) forward()->showLeaderboardFriendInfo(panel, info);
  }
  virtual void refreshLeaderboardPanel(engine::Node* panel) {
    if (forward()) forward()->refreshLeaderboardPanel(panel);
  }
  // ResultScrolling::createLayer for a previous hand (no countdown, no
  // toggle); the board keeps its own copy; the controller is borrowed.
  virtual engine::Node* createPreviousHandBoard(RummyViewController* controller,
                                                const Zuver_Ediriz::RummyResultStruct& result) {
    return forward() ? forward()->createPreviousHandBoard(controller, result) : nullptr;
  }
  // InformationViewLayer::createInformationView: the title, the description
  // under it and the configured rules paragraphs (the page keeps its own
  // copy), or the plain text when there are none.
  virtual engine::Node* createInformationView(const std::string& title, const std::string& description,
                                              const std::string& text,
                                              const std::vector<Zuver_Ediriz::GameRulesStruct>* rules) {
    return forward() ? forward()->createInformationView(title, description, text, rules) : nullptr;
  }
  // The replies the previous hand's and the standings' panels wait for:
  // SlideLeaderBoardLayer::setPreviousHandInfoData / OnGetPreviousHandInfoError
  // and TournamentSlideLeaderBoardLayer::setLeaderBoardInfoData /
  // OnGetLeaderBoardInfoError on a panel made above; nothing for any other node.
  virtual void showPreviousHand(engine::Node* panel, const Zuver_Ediriz::RummyResultStruct& result) {
    if (forward()) forward()->showPreviousHand(panel, result);
  }
  virtual void showPreviousHandError(engine::Node* panel, const std::string& text) {
    if (forward()) forward()->showPreviousHandError(panel, text);
  }
  virtual void showTournamentStandings(engine::Node* panel, const Zuver_Ediriz::MttLeaderBoardInfoStruct& board) {
    if (forward()) forward()->showTournamentStandings(panel, board);
  }
  virtual void showTournamentStandingsError(engine::Node* panel, const std::string& text) {
    if (forward()) forward()->showTournamentStandingsError(panel, text);
  }
  // TableSettingLayer::createTableSettingLayer.
  virtual engine::Node* createTableSettingLayer() { return forward() ? forward()->createTableSettingLayer() : nullptr; }
  // TableSettingLayer::slideSettingLayer on a panel made above (in when it
  // is out, out when it is in); nothing for any other node.
  virtual void slideTableSettingLayer(engine::Node* panel) {
    if (forward()) forward()->slideTableSettingLayer(panel);
  }
  // FloatingButton::create with the picture for its three states (local
  // files): the table's draggable add-cash button, an AppFloatingButton.
  virtual engine::Node* createFloatingButton(const std::string& picture) {
    return forward() ? forward()->createFloatingButton(picture) : nullptr;
  }
  // TableSettingLayer::getShowingLayer is false on a panel made above: it is
  // out over the table (or sliding); false for any other node.
  virtual bool isTableSettingLayerOut(engine::Node* panel) {
    return forward() ? forward()->isTableSettingLayerOut(panel) : false;
  }
  // SlideLeaderBoardLayer::pushBackLeaderBoard on the previous hand's panel
  // made above (it closes when open); nothing for any other node.
  virtual void pushBackSlideLeaderBoard(engine::Node* panel) {
    if (forward()) forward()->pushBackSlideLeaderBoard(panel);
  }
  // CreatePrivateChatDialog::createPrivateChatDialog with its own copy of
  // `player` set: the one-line private message to a player who is not a friend.
  virtual engine::Node* createPrivateChatDialog(const RummyPlayer& player) {
    return forward() ? forward()->createPrivateChatDialog(player) : nullptr;
  }

 private:
  static TableScreens*& panelMakers() {
    static TableScreens* makers = nullptr;
    return makers;
  }
  TableScreens* forward() const { return panelMakers() != this ? panelMakers() : nullptr; }
};
