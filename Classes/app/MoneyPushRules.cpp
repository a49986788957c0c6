/*
 * Turns one money push into a decision. moneyPushEventOf sorts the message into an event, and
 * moneyPushPopup switches on that event to build the popup text, or returns an unscheduled popup.
 * Session popups announce the difference through amountText, which writes whole paise as rupees
 * text and then adds the currency sign and the host's grouping. Nothing here keeps state, so each
 * result depends on the arguments alone.
 */
#include "MoneyPushRules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace appcore {
namespace {

constexpr const char* kInitialMoney = "Initial money";
constexpr const char* kInitialMoneyInApp = "Initial money inapp";
constexpr const char* kPurchasePrefix = "Your last purchase was successful.";
constexpr const char* kBonusClaimed = "You have successfully claimed the Bonus";
constexpr const char* kTournamentOnly = "MTT";
constexpr const char* kPlaceholder = "~s";

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The first occurrence of `from` replaced by `to`; the text unchanged without one.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

MoneyPushPopup popupOf(DeferredPopup popup, std::string message, const MoneyPushFacts& facts) {
  MoneyPushPopup out;
  out.scheduled = true;
  out.popup = popup;
  out.message = std::move(message);
  out.actionKey = facts.actionKey;
  return out;
}

MoneyPushPopup sessionPopup(const MoneyPushFacts& facts, DigitGrouping group) {
  // All three conditions must hold, and "true" is compared exactly, so "True" or "1" shows
  // nothing. An unknown difference stops here before its default amount can be read.
  if (facts.showSessionPopup != "true" || !facts.differenceKnown || facts.differencePaise == 0) return {};
  if (facts.differencePaise > 0) {
    // The amount goes in only where the text holds "~s", and only at its first occurrence. A
    // difference of 5000 paise becomes "50.00" and is shown as 50 with the rupee sign.
    return popupOf(DeferredPopup::kWinChips,
                   replaceFirst(facts.winMessage, kPlaceholder, amountText(facts.differencePaise, group)), facts);
  }
  // The sign is turned because the display form shows 0 for anything not above 0; a loss of -2005
  // is announced as 20.05.
  return popupOf(DeferredPopup::kLoseChips,
                 replaceFirst(facts.loseMessage, kPlaceholder, amountText(-facts.differencePaise, group)), facts);
}

}  // namespace

MoneyPushEvent moneyPushEventOf(const std::string& message, const std::string& tournamentRank) {
  if (message.empty()) return MoneyPushEvent::kNone;
  if (message == kInitialMoney) return MoneyPushEvent::kInitialMoney;
  if (message == kInitialMoneyInApp) return MoneyPushEvent::kInitialMoneyInApp;
  // Searching backwards from position 0 can match only at the start, so the sentence further
  // inside a message does not count.
  if (message.rfind(kPurchasePrefix, 0) == 0) return MoneyPushEvent::kPurchase;
  // Tested before the referral and bonus words: with a rank present, a message that also mentions
  // a referral is still a tournament result.
  if (!tournamentRank.empty()) {
    return tournamentRank == "1" && contains(message, "Won") ? MoneyPushEvent::kTournamentWin
                                                             : MoneyPushEvent::kTournamentRank;
  }
  if (contains(message, "referral") || contains(message, "referring")) return MoneyPushEvent::kReferral;
  if (contains(message, kBonusClaimed)) return MoneyPushEvent::kBonus;
  return MoneyPushEvent::kSession;
}

int64_t rupeesTextToPaise(const std::string& rupees) {
  const double value = readDecimal(rupees) * 100.0;
  // Beyond what an int64 holds no balance is real; such text reads as 0.
  if (!(std::fabs(value) < 9.0e18)) return 0;
  // Rounding is needed because the product can fall just below the whole paisa: "0.29" times 100
  // gives slightly less than 29, which a plain cast would cut to 28.
  return static_cast<int64_t>(std::llround(value));
}

std::string paiseToRupeesText(int64_t paise) {
  const bool negative = paise < 0;
  // Negating in unsigned arithmetic is defined even for the smallest int64, whose positive
  // counterpart does not fit in the signed type.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(paise) : static_cast<uint64_t>(paise);
  char buffer[64];
  // The remainder is padded to two digits: -2005 gives 20 and 5, printed as "-20.05", not "-20.5".
  std::snprintf(buffer, sizeof buffer, "%s%llu.%02llu", negative ? "-" : "",
                static_cast<unsigned long long>(magnitude / 100), static_cast<unsigned long long>(magnitude % 100));
  return buffer;
}

std::string amountText(int64_t paise, DigitGrouping group) {
  std::string text = paiseToRupeesText(paise);
  insertCurrencySymbol(text, group);
  return text;
}

std::string purchaseMessage(int64_t paise, DigitGrouping group) {
  return "Your last purchase of " + amountText(paise, group) + "was successful.";
}

MoneyPushPopup moneyPushPopup(const MoneyPushFacts& facts, DigitGrouping group) {
  switch (moneyPushEventOf(facts.message, facts.tournamentRank)) {
    case MoneyPushEvent::kTournamentWin:
      if (facts.message == kTournamentOnly) return {};
      return popupOf(DeferredPopup::kTournamentWin,
                     "You are the winner. \n\n" + numberFormattedMessage(facts.message, group), facts);
    case MoneyPushEvent::kTournamentRank:
      if (facts.message == kTournamentOnly) return {};
      // The rank is joined outside the formatted part, because numberFormattedMessage would take a
      // bare "3" for 3 paise.
      return popupOf(DeferredPopup::kLoseChips,
                     "Your rank is " + facts.tournamentRank + ".\n" + numberFormattedMessage(facts.message, group),
                     facts);
    case MoneyPushEvent::kBonus:
      return popupOf(DeferredPopup::kLoseChips, replaceFirst(facts.message, "!", "!\n"), facts);
    case MoneyPushEvent::kNone:
    // A push without a message can still carry a session result, so it takes the same path.
    case MoneyPushEvent::kSession:
      return sessionPopup(facts, group);
    case MoneyPushEvent::kInitialMoney:
    case MoneyPushEvent::kInitialMoneyInApp:
    case MoneyPushEvent::kPurchase:
    case MoneyPushEvent::kReferral:
      break;
  }
  return {};
}

}  // namespace appcore
