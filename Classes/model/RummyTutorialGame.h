#pragma once
// The offline tutorial table: a table model whose requests are answered on
// the spot by a script instead of a server. Each answer goes through the
// relay (RummyTutorialGameRelay.h), the same session callbacks a live
// server's replies reach, so it comes back to this table as an incoming event
// through the application's table handlers and the screens play it like a
// live game. The script deals a fixed hand, accepts only the moves the
// tutorial teaches (the face-up pick first, the seven of clubs thrown first,
// the declaration with the three of spades), answers any other move with a
// corrective message (a re-synchronisation of the table), lets the bot play
// one turn after the first throw and ends with a fixed result.
//
// Main thread, like RummyGame. The application owns it as its current game.
// Nothing it does reaches a server: it is built without the request sink, and
// requests still queued when it dies are dropped, not sent.
//
// Definitions: RummyTutorialGame.cpp (construction, bot steps, the answers),
// RummyTutorialGame_Script.cpp (pick, throw, declaration, the deal and the
// final result), RummyTutorialGame_Incoming.cpp (the incoming events).

#include <memory>
#include <string>

#include "RummyGame.h"
#include "RummyTutorialGameRelay.h"

namespace Zuver_Ediriz {
struct RummyHandCardsInfoStruct;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

class RummyTutorialGame : public RummyGame {
 public:
  // The script's fixed texts.
  static constexpr const char* kBotName = "QD";
  static constexpr const char* kFirstThrowCard = "7";     // seven of clubs
  static constexpr const char* kDeclareCard = "42";       // three of spades
  static constexpr const char* kPickedCard = "24";        // the card every user pick gives
  static constexpr const char* kBotThrowCard = "26";

  // A tutorial table from a snapshot (the record stays the caller's), built as
  // RummyGame's snapshot constructor builds a live one; null for none. The
  // services' request sink is not used; the relay is borrowed for the table's life.
  static std::unique_ptr<RummyTutorialGame> initTutorialGameWithTableInfoStruct(
      Zuver_Ediriz::TableInfoStruct* snapshot, const TableServices& services, RummyTutorialGameRelay* relay);
  // The same from a created-table record (nothing in the app builds it so).
  static std::unique_ptr<RummyTutorialGame> initWithTableInfoStruct(const CPPCreateTable* created,
                                                                    const TableServices& services,
                                                                    RummyTutorialGameRelay* relay);
  RummyTutorialGame(Zuver_Ediriz::TableInfoStruct* snapshot, const TableServices& services,
                    RummyTutorialGameRelay* relay);
  RummyTutorialGame(const CPPCreateTable* created, const TableServices& services, RummyTutorialGameRelay* relay);

  // Applies the incoming queue with the tutorial's rules (codes 1 to 36; no
  // notices, no hand hash, no group keys, no chips), then answers one request.
  bool applyIncomingNetworkEvent() override;
  // Answers the front request unless one is pending; true when it answered one.
  bool applyOutgoingNetworkEvent() override;
  // The bot's scripted steps: each queues its event (kinds 12 to 15) and answers when it can.
  void tutorialBotFirstTurn() override;
  void botPickedACard() override;
  void botThrowACardOnTable(const std::string& card) override;
  void sendMyTurn() override;
  // Builds the fixed result and hands it to the relay.
  void sendTutorialGameResult() override;
  // Drops the requests still queued (the base would send them to the server).
  ~RummyTutorialGame() override;

  int getTutorialStep() const { return m_tutorialStep; }
  bool isFirstPickPending() const { return m_firstPickPending; }
  bool isFirstThrowPending() const { return m_firstThrowPending; }

  // The scripted deal and result for a table of this type.
  static std::unique_ptr<Zuver_Ediriz::RummyHandCardsInfoStruct> scriptedDeal(const std::string& tableId,
                                                                              bool twentyOne);
  static std::unique_ptr<Zuver_Ediriz::RummyResultStruct> scriptedResult(const std::string& tableId, bool twentyOne,
                                                                         const std::string& me,
                                                                         const std::string& myName,
                                                                         const std::string& bot, double now);

 private:
  static TableServices withoutRequests(TableServices services);
  void answer(const OutgoingNetworkEvent& event);
  void queueBotStep(OutgoingNetworkEventForGame kind, const std::string& card = std::string());
  void answerPick(bool faceUp);
  void answerThrow(const std::string& card);
  void answerDeclaring(const std::string& card);
  void answerDeclaredCards();
  void answerPlayerInfo(const OutgoingNetworkEvent& event);
  void answerGift(const OutgoingNetworkEvent& event);
  void answerUserTurn();
  // Clears pending and re-synchronises with the text.
  void refuse(const std::string& text);
  double now() const;

  // Incoming events (RummyTutorialGame_Incoming.cpp).
  void applyTutorialEvent(IncomingNetworkEvent& event);
  bool applySeatAndTurnCodes(IncomingNetworkEvent& event);
  bool applyCardCodes(IncomingNetworkEvent& event);
  bool applyDeclareCodes(IncomingNetworkEvent& event);
  void applySeatTaken(IncomingNetworkEvent& event);
  void applySeatUpdate(IncomingNetworkEvent& event);
  void applyTurn(IncomingNetworkEvent& event);
  void applyDeal(IncomingNetworkEvent& event);
  void applyGiftBought(IncomingNetworkEvent& event);
  void removeFromMyHand(const std::string& code);

  RummyTutorialGameRelay* m_relay = nullptr;
  int m_tutorialStep = 1;
  bool m_firstPickPending = true;
  bool m_firstThrowPending = true;
};
