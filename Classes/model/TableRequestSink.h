#pragma once
// Where the table model's requests go: the application's upper-case table
// senders (one per row of TableRequests.h) and the re-fetch of the table.

#include <memory>
#include <string>
#include <vector>

#include "CardGroups.h"

struct GiftInfo;

// Main thread. Each sender hands one request to the server and returns at
// once; its reply comes back as an incoming event of the model. Implemented
// by the application object.
class TableRequestSink {
 public:
  virtual void leavegame(const std::string& tableId, int reason) = 0;
  virtual void DropCards(const std::string& tableId) = 0;
  virtual void StandUpFromTable(const std::string& tableId, bool now, int nextRound) = 0;
  virtual void SelectDesiredSeat(const std::string& tableId, const std::string& seat, bool flag) = 0;
  virtual void StartGame(const std::string& tableId) = 0;
  virtual void SendCardPick(const std::string& tableId, const std::string& card, bool faceUp,
                            const std::string& moveCount) = 0;
  virtual void SendCardThrow(const std::string& tableId, const std::string& card,
                             const std::vector<std::string>& handCards, const std::string& moveCount,
                             int handStrength, const std::string& scriptVersion, const std::string& groupIndex) = 0;
  virtual void SignalDeclaring(const std::string& tableId, const std::string& card, const std::string& moveCount,
                               const std::string& groupIndex) = 0;
  virtual void SendDeclareCards(const std::string& tableId, const std::string& platform,
                                const std::string& appVersion, CardGroups groups, const std::string& moveCount) = 0;
  virtual void GetPlayerInfo(const std::string& tableId, const std::string& address) = 0;
  virtual void BuyGiftItem(std::unique_ptr<GiftInfo> gift) = 0;
  virtual void performChatActionFor(const std::string& tableId, const std::string& address,
                                    const std::string& action) = 0;
  virtual void sendIAmBack(const std::string& tableId) = 0;
  virtual void sendGroupedCards() = 0;
  // Shows the message as a notice and asks the server for the user's table afresh.
  virtual void getActiveTabeldatafromServer(const std::string& message) = 0;
  // The same after a reply that never came. The session's own time-out of
  // that request may end the session too; then the rejoin after the
  // reconnect is the one re-synchronisation of the table.
  virtual void resyncAfterLostReply(const std::string& message) { getActiveTabeldatafromServer(message); }

 protected:
  ~TableRequestSink() = default;
};
