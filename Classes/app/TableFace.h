#pragma once
// TableFace: what the table screens (Classes/ui/table) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through TableFace::current(): the application
// object while one exists, else null.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "BuiltInSettings.h"
#include "Classes/model/CardGroups.h"
#include "FontSizes.h"
#include "SubLayers.h"

class Card;
struct CPPGiftStoreItemSuccess;
class RummyGame;
class RummyViewController;
class TableScreens;
namespace engine {
class Node;
class Sprite;
}  // namespace engine
namespace Zuver_Ediriz {
struct GameStuffStruct;
struct GroupingCardsStruct;
}  // namespace Zuver_Ediriz

class TableFace {
 public:
  virtual ~TableFace() = default;

  // The application object's face for these screens, or null before one is made.
  static TableFace* current();

  // ---- The table scene, the hand, the seats and their buttons ----

  // (end of this section)


  // ---- The result boards, the declaration screens, the player information and the table's gift screens ----
  // Money texts (RummyApplication's own static helpers).
  static std::string convertToRupees(const std::string& paise);
  static void insertCurrencySymbol(std::string& text);
  static std::string getMoneyInFormat(float rupees);
  static std::string getMoneyInFormat(const std::string& text);
  static std::string getnumberFormatedString(const std::string& message);

  // ---- Font sizes, the screen and the scene ----
  virtual float GET_FONT_SIZE_VERY_SMALLEST() const = 0;
  virtual float GET_FONT_SIZE_SMALLEST() const = 0;
  virtual float GET_FONT_SIZE_SMALLER() const = 0;
  virtual float GET_FONT_SIZE_SMALL() const = 0;
  virtual float GET_FONT_SIZE_REGULAR() const = 0;
  virtual float GET_FONT_SIZE_HEADING() const = 0;
  virtual float GET_FONT_SIZE_LARGE() const = 0;
  virtual float GET_FONT_SIZE_LARGER() const = 0;
  virtual appcore::SafeAreaRecord getSafeArea() const = 0;
  virtual bool isPortraitMode() const = 0;
  virtual bool IsApplicationRunningInBackground() const = 0;
  virtual const appcore::BuiltInSettings& getBuiltInSettings() const = 0;
  // The open secondary screen's code.
  virtual void setLayerState(SubLayer code) = 0;
  virtual bool isShowingVideo() const = 0;
  // The running scene's layer, and the table scene's game layer, or null.
  virtual engine::Node* getSceneLayer() const = 0;
  virtual engine::Node* getGamePlayLayer() const = 0;
  // The table screens' makers set by the start-up, or null.
  virtual TableScreens* getTableScreens() const = 0;
  // The how-to-declare help, or null when no maker is set.
  virtual engine::Node* createDeclarationHelpLayer() const = 0;

  // ---- The table and me ----
  virtual RummyGame* getRummyGame() const = 0;
  virtual RummyViewController* getTableController() const = 0;
  virtual std::string getPoolType() const = 0;
  virtual bool isGroupingEnabledOnTable() const = 0;
  virtual bool isInteractiveTutorialStarted() const = 0;
  virtual std::string getMyJidString() const = 0;
  virtual bool isMe(const std::string& id) const = 0;
  virtual std::string getMyMoneyInFormat() const = 0;
  virtual bool isUserCohortExistsInCohortsList(const std::string& list) const = 0;
  virtual const Zuver_Ediriz::GameStuffStruct* getGameStuff() const = 0;
  // The configuration's report reasons, or null.
  virtual const std::vector<std::string>* getReportIssueVector() const = 0;

  // ---- The table's requests ----
  virtual void leaveTable(const std::string& tableId) = 0;
  virtual void standUpFromTable(const std::string& tableId, bool now, int nextRound) = 0;
  virtual void dropCards(const std::string& tableId) = 0;
  virtual void switchRummyTable(const std::string& level) = 0;
  virtual void askTableLeaveConfirmationNotifier(const std::string& tableId) = 0;
  virtual void sendDeclareCards(const std::string& tableId, std::unique_ptr<CardGroups> groups) = 0;
  virtual void sendGroupedCardsToServer(std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> groups,
                                        const std::string& tableId) = 0;
  virtual void startSendCardsGroupingTimer() = 0;
  virtual void sendReportIssueString(const std::string& issue, const std::string& playerId) = 0;
  virtual void performChatActionFor(const std::string& tableId, const std::string& address,
                                    const std::string& action) = 0;
  virtual void hideRummyTableWithEventTypeAndPerformEventWithData(int type, const std::string& data) = 0;
  // Forgets the stored invalid declaration.
  virtual void clearInvalideDeclareData() = 0;
  virtual void processDeepLink(std::string link) = 0;
  // The pool-table picker on the lobby at the z-order.
  virtual engine::Node* addPoolTablePicker(int zOrder) = 0;

  // ---- Cards: the wild card's mark and the value cards' glow ----
  virtual void addJocker(engine::Sprite* picture, int wildValue, const Card* card) = 0;
  virtual int getTableValueCardsGlowTimer() const = 0;
  virtual int getHandValueCardsGlowTimer() const = 0;
  virtual void startTableValueCardBaseGlowTimer() = 0;

  // ---- Players' pictures, chat and friends ----
  virtual engine::Sprite* getSpriteForId(const std::string& playerId) = 0;
  virtual engine::Sprite* getSpriteForInvitableFriend(const std::string& address) = 0;
  virtual void showChatLayerFor(const std::string& peer, bool closeOnSend) = 0;
  virtual bool isInFriendStore(const std::string& jid) const = 0;

  // ---- The gift store ----
  virtual const CPPGiftStoreItemSuccess* getGiftStoreItem() const = 0;
  virtual engine::Sprite* getVirutalItemImageForItemAtIndex(int position) const = 0;

  // ---- Dialogs and events ----
  virtual void showMessageDialog(const std::string& text) = 0;
  virtual void showMessageDialog(const std::string& text, bool showCancel) = 0;
  virtual void removePopupDialogsIfAny() = 0;
  virtual void sendUserJourneyEvent(const std::string& event) = 0;
  virtual std::string addTableTypeAndChipsToEventName(const std::string& name) const = 0;

  // (end of this section)
};
