#pragma once
// RummyTableSprite: the seat ring of the table screen, child 1003 of the game
// layer. The table picture with one seat widget per seat index, the seated
// players' turn timers (child 89 holds the running one) and the seats'
// events (gifts, the crown, chat bubbles, pool and declaration points).
//
// Main thread only. The controller is borrowed (the application owns it).
// The seat widgets are children of the ring; the seat map only references
// them.

#include <map>
#include <string>

#include "Classes/app/TableScreenHooks.h"
#include "engine/core/Types.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"

class PlayerSprite;
class RummyPlayer;
class RummyViewController;
struct GiftInfo;
struct CPPGiftReceived;
struct CPPTurnReceived;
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

  // The ring for the controller (borrowed), autoreleased; null when the table
  // picture cannot be loaded.
  static RummyTableSprite* create(RummyViewController* controller);

  // ---- Seats ----
  // Rebuilds the seats after the table changed; returns the seconds the
  // caller waits before the next UI event.
  float redrawTableSprite();
  void iSitOnTheTableAtIndex(int index, bool flag);
  void createAndAddPlayerSpriteWithSeatInfo(Zuver_Ediriz::SeatInfoStruct* seat);
  void removePlayerSpriteAtIndex(int index);
  void removeTemporaryObjectsFormTable();
  void clearPlayersHands();

  // ---- Lookups ----
  // My seat widget, or null when I am not seated.
  engine::Node* getMyPlayerObject() override;
  // My seat's player, or null when I am not seated.
  RummyPlayer* getMyRummyPlayer();
  PlayerSprite* getPlayerSpriteAtIndex(int index);
  RummyPlayer* getPlayerAtIndex(int index);
  PlayerSprite* getPlayerSpriteForPlayer(RummyPlayer* player);
  RummyPlayer* getPlayerForPlayerId(const std::string& playerId);
  PlayerSprite* getPlayerSpriteForPlayerId(const std::string& playerId);
  int getIndexForPlayerId(const std::string& playerId);
  int getPlayerCount() const;
  int getSizeOfPlayerSprite() const;
  // The player's seat in the ring's coordinates.
  engine::Vec2 positionForPlayer(RummyPlayer* player);

  // ---- Seat appearance ----
  void setTransparency(int opacity, RummyPlayer* player);
  void setDroppedPlayerTransparency(RummyPlayer* player);
  void setAllPlayerSpritesTransparency(int opacity);
  void updateMoneyInMyPlayerSprite();
  void checkChatBtnStatus();
  // The seat of that player id shows or hides its away mark; nothing without a seat.
  void setAwayMarkForPlayerId(const std::string& playerId, bool shown);
  // The seat at the index reloads its avatar and blurs its small hand; nothing without a seat.
  void refreshSeatAfterSeatSelection(int index);

  // ---- Turn timer ----
  // Stores the turn's times and key in the controller and starts the seat's turn timer.
  void animatePlayerByTurn(CPPTurnReceived* turn);
  void animatePlayerAtIndexOnTable(int index);
  void scheduleTickTick(int delay);
  void unscheduleTickTick();
  void stopAnimatingTurnTimer();
  void stopAnimatingPlayers();

  // ---- Seat events ----
  void animateGift(CPPGiftReceived* gift);
  float animatePurchasedGiftFromInfo(GiftInfo* gift);
  void setCrownForPlayerSpriteWithPlayerId(const std::string& playerId);
  void hideCrownForAllPlayers();
  void updatePoolPointsOnPlyaerSprite(Zuver_Ediriz::PoolRummyPointsStruct* points);
  void showDeclarationPointsOfMyPlayer(int points);
  void hideDeclarationPointsOfMyPlayer();
  // A player's drop; returns the seconds it lasts.
  float animatePlayerDroppedCards(RummyPlayer* player);

 protected:
  RummyTableSprite() = default;

  RummyViewController* controller_ = nullptr;  // borrowed
};
