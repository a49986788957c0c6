#pragma once
// The money push's decisions: which event its message names, which popup it
// schedules and with which text, and the amounts it announces.
//
// Plain functions over plain values, called by the application object on
// the main thread (RummyApplication_MoneyPush.cpp). Amounts are kept in
// whole paise (int64), never in floating point, so a balance of millions of
// rupees keeps its last paisa.
// Namespace appcore: the application core's plain decisions.

#include <cstdint>
#include <string>

#include "DeferredPopups.h"
#include "MoneyFormat.h"

namespace appcore {

// What the push's message names, checked in this order.
enum class MoneyPushEvent {
  kNone,               // no message: as kSession
  kInitialMoney,       // exactly "Initial money": the table is told the playable money
  kInitialMoneyInApp,  // exactly "Initial money inapp": the player has deposited
  kPurchase,           // starts with "Your last purchase was successful."
  kTournamentWin,      // a tournament rank "1" and a message containing "Won"
  kTournamentRank,     // any other tournament rank
  kReferral,           // contains "referral" or "referring": nothing is shown
  kBonus,              // contains "You have successfully claimed the Bonus"
  kSession,            // anything else: the win or loss popup when the push asks for it
};

MoneyPushEvent moneyPushEventOf(const std::string& message, const std::string& tournamentRank);

// Rupees text ("150.00", "-3.5") to whole paise, rounded to the nearest
// paisa; text that is not a number is 0.
int64_t rupeesTextToPaise(const std::string& rupees);
// Whole paise as rupees text with exactly two decimals ("-20.05").
std::string paiseToRupeesText(int64_t paise);

// The facts of one push the popup decision reads.
struct MoneyPushFacts {
  std::string message;
  std::string tournamentRank;
  std::string showSessionPopup;  // exactly "true" asks for the win or loss popup
  std::string winMessage;        // with the placeholder "~s"
  std::string loseMessage;
  std::string actionKey;
  // The change of the total since the last push, in paise; only known when
  // the player's own record and an earlier total exist. Without it no amount
  // is announced (never the whole balance as a win).
  bool differenceKnown = false;
  int64_t differencePaise = 0;
};

// The popup a push schedules (1.0 s later, see DeferredPopups.h) and its text.
struct MoneyPushPopup {
  bool scheduled = false;
  DeferredPopup popup = DeferredPopup::kWinChips;
  std::string message;    // becomes winLoseMessage
  std::string actionKey;  // becomes winLoseActionKey
};

// The popup of a tournament result, a claimed bonus or a session's win or
// loss; none for the other events, for "MTT" and for a difference of 0.
MoneyPushPopup moneyPushPopup(const MoneyPushFacts& facts, DigitGrouping group);

// The amount's display form ("\u20b950", "\u20b92,000,000.01" as the host groups it).
std::string amountText(int64_t paise, DigitGrouping group);
// The purchase dialog's message: "Your last purchase of " + amount + "was successful.".
std::string purchaseMessage(int64_t paise, DigitGrouping group);

}  // namespace appcore
