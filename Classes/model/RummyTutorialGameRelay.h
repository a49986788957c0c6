#pragma once
// The road the offline tutorial table's answers take: the same callbacks of
// the session object that a live server's replies and pushes reach
// (CMainApp's table reply relay), so each answer comes back to the tutorial
// table as an incoming event through the application's table handlers, in a
// later main-thread pass. Also the few facts of the application the script
// needs (the clock, the user's name and money, the top notice).
//
// Main thread. Implemented by the application object; borrowed by the
// tutorial table for its whole life. Records handed over by unique_ptr pass on.

#include <memory>
#include <string>

struct GiftInfo;
namespace Zuver_Ediriz {
struct GamePlayerInfoStruct;
struct RummyHandCardsInfoStruct;
struct RummyResultStruct;
struct SeatInfoStruct;
}  // namespace Zuver_Ediriz

class RummyTutorialGameRelay {
 public:
  virtual void OnPlayerLeaveTableSuccess(const std::string& tableId) = 0;
  virtual void OnPlayerDropCardsSuccess(const std::string& tableId) = 0;
  virtual void OnPlayerStandUpFromTableSuccess(const std::string& tableId, bool now, int value) = 0;
  virtual void OnSelectDesiredSeatSuccess(const std::string& tableId, const std::string& seat) = 0;
  virtual void OnStartGameSuccess(const std::string& tableId) = 0;
  virtual void OnRummyHandCardsReceived(std::unique_ptr<Zuver_Ediriz::RummyHandCardsInfoStruct> hand) = 0;
  virtual void OnGetPlayerInfoSuccess(std::unique_ptr<Zuver_Ediriz::GamePlayerInfoStruct> info) = 0;
  virtual void OnBuyGiftItemSuccess(std::unique_ptr<GiftInfo> gift) = 0;
  virtual void OnPlayerTurnReceived(const std::string& tableId, const std::string& player, const std::string& seat,
                                    double turnStart, double turnEnd, const std::string& moveCount) = 0;
  virtual void OnPickCardReceived(const std::string& tableId, const std::string& player, const std::string& card,
                                  bool fromTable, bool fromDeck) = 0;
  virtual void OnPickCardSuccess(const std::string& tableId, const std::string& card, bool fromTable) = 0;
  virtual void OnTableCardReceived(const std::string& tableId, const std::string& player, const std::string& card,
                                   const std::string& handHash) = 0;
  virtual void OnThrowCardSuccess(const std::string& tableId, const std::string& card,
                                  const std::string& handHash) = 0;
  virtual void OnDeclaringSuccess(const std::string& tableId, double deadline, const std::string& card) = 0;
  virtual void OnPlayerDeclareReceived(const std::string& tableId, const std::string& player) = 0;
  // The seat record stays the caller's.
  virtual void OnTableUpdateReceived(const std::string& tableId, const Zuver_Ediriz::SeatInfoStruct& seat,
                                     bool killed) = 0;
  virtual void OnRummyResultReceived(std::unique_ptr<Zuver_Ediriz::RummyResultStruct> result) = 0;

  // The address the tutorial bot sits under (the same setting the
  // application's tutorial snapshot seats it with).
  virtual std::string getTutorialBotAddress() const = 0;
  // Seconds since 1970 (the session's clock).
  virtual double now() const = 0;
  virtual std::string getMyName() const = 0;
  virtual std::string getMyMoney() const = 0;
  virtual void showTopAnimatedNotificationWithMessage(const std::string& text) = 0;

 protected:
  ~RummyTutorialGameRelay() = default;
};
