#pragma once
// RummyTableSprite: the seat ring of the table screen, child 1003 of the game
// layer. The table picture with one seat widget per seat index, laid out
// around it so that my own seat always stands at the same place; the turn
// timer of the seat whose turn it is (child 89); and the seats' events
// (gifts, the crown, chat bubbles, pool and declaration points, drops).
//
// Main thread only. The controller is borrowed (the application owns it and
// it outlives the ring). The seat map keeps one reference to each widget; a
// widget becomes a child of the ring when it is first placed. The ring never
// talks to the server: sitting down goes through the application object.
//
// Definitions by area: RummyTableSprite.cpp (creation, lifecycle, seats,
// layouts, lookups, taps), RummyTableSprite_TurnTimer.cpp, and
// RummyTableSprite_SeatEvents.cpp.

#include <map>
#include <memory>
#include <string>

#include "jingle/talk_base/SafetyFlag.h"
#include "Classes/app/TableScreenHooks.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"

class PlayerSprite;
class RummyPlayer;
class RummyViewController;
struct GiftInfo;
struct CPPGiftReceived;
struct CPPTurnReceived;
namespace engine {
class EventListenerTouchOneByOne;
class Ref;
}  // namespace engine
namespace Zuver_Ediriz {
struct GameMessageStruct;
struct PoolRummyPointsStruct;
struct SeatInfoStruct;
}  // namespace Zuver_Ediriz

class RummyTableSprite : public engine::Sprite, public TableSeatsSprite {
 public:
  static constexpr int kTag = 1003;
  static constexpr int kTurnTimerTag = 89;
  static constexpr int kTemporaryItemTag = 1383;
  // The delayed start of my warning tick (an action on the ring).
  static constexpr int kTickActionTag = 109;
  // Children of the turn timer's holder (89).
  static constexpr int kTurnRingTag = 90;
  static constexpr int kExtraRingTag = 91;
  static constexpr int kTurnGaugeTag = 92;
  static constexpr int kTurnPanelTag = 93;
  static constexpr int kExtraGaugeTag = 94;
  static constexpr int kExtraPanelTag = 95;
  static constexpr int kExtraLabelTag = 119;
  static constexpr int kTurnLabelTag = 120;
  // A seat's chat bubble (a menu), and the ring's own message bubbles.
  static constexpr int kChatBubbleTag = 2200;

  using SeatMap = std::map<int, engine::RefPtr<engine::Sprite>>;

  // The ring for the controller (borrowed), autoreleased, with every seat
  // filled and laid out; null when the table picture cannot be loaded.
  static RummyTableSprite* create(RummyViewController* controller);
  ~RummyTableSprite() override;

  void onEnter() override;
  void onExit() override;

  // ---- Seats ----
  void createSprites();
  // Replaces every widget that is not a player's seat.
  void resetTempSprites();
  // Shows or hides the waiting places of pool and tournament tables.
  void showHidePlayerSprites();
  void setPlayerSprites();
  void setPlayerSprites_MultiLineCardsRummy();
  // Rebuilds the seats after the table changed; returns the seconds the
  // caller waits before the next UI event.
  float redrawTableSprite();
  // Seats me at the index at once (the request goes out; a refusal makes the
  // table resynchronise). The flag goes to the seat request unchanged.
  void iSitOnTheTableAtIndex(int index, bool flag);
  void createAndAddPlayerSpriteWithSeatInfo(Zuver_Ediriz::SeatInfoStruct* seat);
  void removePlayerSpriteAtIndex(int index);
  void removeAllPlayerSprites();
  void removeTemporaryObjectsFormTable();
  void clearPlayersHands();

  // ---- Lookups ----
  // My seat widget, or null when I am not seated.
  engine::Node* getMyPlayerObject() override;
  // My seat's player, or null when I am not seated.
  RummyPlayer* getMyRummyPlayer();
  // Null when the map is empty or smaller than the index, or the seat holds
  // no player. Looking up an index the map does not hold adds an empty entry
  // (getPlayerAtIndex does; indices below 1 are never added).
  PlayerSprite* getPlayerSpriteAtIndex(int index);
  RummyPlayer* getPlayerAtIndex(int index);
  PlayerSprite* getPlayerSpriteForPlayer(RummyPlayer* player);
  // The seated player whose bare address is exactly the id's; null for an
  // empty id or one no seat holds.
  RummyPlayer* getPlayerForPlayerId(const std::string& playerId);
  PlayerSprite* getPlayerSpriteForPlayerId(const std::string& playerId);
  int getIndexForPlayerId(const std::string& playerId);
  int getPlayerCount() const;
  int getSizeOfPlayerSprite() const { return static_cast<int>(seats_.size()); }
  SeatMap getPlayerSpritesMap() const { return seats_; }
  std::string getFBidFromPlayerId(const std::string& playerId);
  // The player's seat in the ring's coordinates; the ring's middle for a
  // player without a seat.
  engine::Vec2 positionForPlayer(RummyPlayer* player);
  const engine::Size& getSize() const { return size_; }
  engine::Vec2 convertLocationToLocalPoint(const engine::Vec2& location) const;

  // ---- Seat appearance ----
  void setTransparency(int opacity, RummyPlayer* player);
  void setDroppedPlayerTransparency(RummyPlayer* player);
  void setAllPlayerSpritesTransparency(int opacity);
  void updateMoneyInMyPlayerSprite();
  void checkChatBtnStatus();
  void setAwaySpriteXPositionForPlayerSprite(PlayerSprite* seat);
  // The seat of that player id shows or hides its away mark; nothing without a seat.
  void setAwayMarkForPlayerId(const std::string& playerId, bool shown);
  // The seat at the index reloads its avatar and blurs its small hand; nothing without a seat.
  void refreshSeatAfterSeatSelection(int index);
  // Has the table screen open the player information dialog for the player.
  void showInformationForRummyPlayer(RummyPlayer* player);

  // ---- Dealer operations (inert) ----
  void setDealer() {}
  void sendPlayerSpritesCardToDealer(PlayerSprite* /*seat*/) {}
  void drawingCompleteForPlayer(RummyPlayer* /*player*/) {}
  void movecomplete(engine::Node* node);
  engine::Vec2 getDealerSpritePosition() const { return screenCentre_; }

  // ---- Turn timer (RummyTableSprite_TurnTimer.cpp) ----
  // Stores the turn's times and key in the controller and starts the seat's
  // turn timer. `live` is false for a running turn shown again (restored
  // from the table's model), which does not sound a second time.
  void animatePlayerByTurn(CPPTurnReceived* turn, bool live = true);
  // Shows again the turn of the seat at the index (the ring made or redrawn
  // while it runs): its sound plays only when it has not played for it yet.
  void animatePlayerAtIndexOnTable(int index) { animateTurnAtIndex(index, false); }
  void startAnimatingTurnTimer(const engine::Vec2& unused, double start, double end);
  void startTurnTimer(float remaining, double start, double end);
  void updateTurnTimer(float dt);
  void startExtraCumulativeTimeTimer();
  void updateCumulativeTimer(float dt);
  void scheduleTickTick(int delay);
  void playTickTick(float dt);
  void unscheduleTickTick();
  void stopAnimatingTurnTimer();
  void stopAnimatingPlayers();
  double getRemainingExtraTime() const { return remainingExtraTime_; }
  int getTurnSecondsLeft() const { return turnSecondsLeft_; }
  bool isMyTurn() const { return myTurn_; }

  // ---- Seat events (RummyTableSprite_SeatEvents.cpp) ----
  void animateGift(CPPGiftReceived* gift);
  float animatePurchasedGiftFromInfo(GiftInfo* gift);
  float animateGiftItemOnIndex(int item, PlayerSprite* from, PlayerSprite* to);
  void showGiftForPlayerSpriteWithPlayer(RummyPlayer* player);
  void showGiftForPlayerSpriteWithPlayerId(const std::string& playerId);
  // Every seated player's seat shows the gift it holds, drawn afresh.
  void showGiftsOnAllSeats();
  engine::Vec2 getGiftPositionForPlayerSprite(PlayerSprite* seat) const;
  engine::Vec2 getCrownPositionForPlayerSprite(PlayerSprite* seat) const;
  void showCrownForLeaderPlayer();
  void setCrownForPlayerSpriteWithPlayerId(const std::string& playerId);
  void hideCrownForAllPlayers();
  void updatePoolPointsOnPlyaerSprite(Zuver_Ediriz::PoolRummyPointsStruct* points);
  void showDeclarationPointsOfMyPlayer(int points);
  void hideDeclarationPointsOfMyPlayer();
  // A player's drop; returns the seconds it lasts.
  float animatePlayerDroppedCards(RummyPlayer* player);
  // The ring's own bubbles (the table screen shows its own, GamePlayLayer::showChatBubble).
  bool showChatBubble(Zuver_Ediriz::GameMessageStruct* message);
  void chatButtonPressed(engine::Ref* sender);
  void removeChatBubble(engine::Ref* sender);
  float showMessage(const std::string& text, const engine::Vec2& unused, int z);

 protected:
  RummyTableSprite() = default;

  RummyViewController* controller_ = nullptr;  // borrowed
  void animateTurnAtIndex(int index, bool live);

 private:
  void initOption(RummyViewController* controller);
  void setRummyPlayers();
  void addEvents();
  void onTouchEnded(const engine::Vec2& world);
  void askForAnotherTutorialRound(int index);
  // The widget at the index; adds an empty entry for an index >= 1 the map lacks.
  engine::Sprite* widgetAt(int index);
  void storeWidget(int index, engine::Sprite* widget);
  // My bare address, or "" while my account is unknown.
  std::string myId() const;
  bool amSeated() const;
  // A new place for an empty seat by the table's kind and my seat.
  engine::Sprite* makeEmptySeat(bool forReset);
  void setSpritePosition(const engine::Vec2& place, engine::Sprite* widget);
  void addAndSetPlayerSprite(PlayerSprite* seat, const engine::Vec2& place);
  // After placing a player's seat: the declarer's mark and the gift.
  void markPlacedSeat(PlayerSprite* seat);
  void hideGameLayerIAmBack();
  void sitDown(int index, bool flag);
  int tickDelayNow() const;
  // How long after it is made the ring shows the seat whose turn it is.
  float firstTurnDelay() const;

  SeatMap seats_;
  PlayerSprite* mySeat_ = nullptr;  // a widget of the map
  engine::Vec2 screenCentre_;
  engine::Size size_;
  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;  // owned by the dispatcher
  // Expires with the ring, so an answer that outlives it finds nothing.
  talk_base::ScopedSafetyFlag alive_;
  // The turn timer's state.
  double remainingExtraTime_ = 0;
  int turnSecondsLeft_ = 0;
  double extraTimeScale_ = 45;
  bool myTurn_ = false;
};
