/*
 * Turns the popup's raw values and touches into label texts, yes or no answers and new drop-down
 * states. Every function works from its arguments alone and returns a fresh value, so nothing is
 * shared between calls and the caller must store a returned state for it to take effect. The
 * drop-down's state passes through pickReason and tapReasonHeader before submitReport judges it.
 */
#include "PlayerInformationRules.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace table_widgets {
namespace {

// The leading whole number of the text, 0 when there is none; clamped to int.
long long wholeNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Digits stop being added once the value reaches the int limit, so even a very long number
    // cannot overflow; the excess is cut below. "99999999999" stops at 9999999999 and returns
    // 2147483647.
    if (value < 2147483647LL) value = value * 10 + (text[i] - '0');
  }
  if (value > 2147483647LL) value = 2147483647LL;
  return negative ? -value : value;
}

}  // namespace

bool playerInfoFullView(bool me, bool pool, bool tournament) { return me || pool || tournament; }

std::string lostLabelPlaceholder(bool pool, bool tournament) {
  if (tournament) return "Chips Lost : Retrieving";
  if (pool) return "Points Lost : Retrieving";
  return "Money Lost : Retrieving";
}

std::string handsWonText(const std::string& wins, const std::string& totalGames) {
  const long long w = wholeNumber(wins), g = wholeNumber(totalGames);
  return "Hands won : " + std::to_string(w < 1 ? 0 : w) + "/" + std::to_string(g < 1 ? 0 : g);
}

std::string lostLabelText(bool pool, bool tournament, double rupees, const std::string& poolPoints,
                          std::string (*moneyText)(double rupees)) {
  // Pool points are shown as the text they came in, so neither rupees nor moneyText is used on a
  // pool table.
  if (pool) return "Points lost : " + poolPoints;
  // NaN would fail every comparison below and has no valid conversion to an integer, so it counts
  // as 0, which reads as won.
  if (std::isnan(rupees)) rupees = 0;
  const bool lost = rupees < 0;
  const double amount = lost ? -rupees : rupees;
  if (tournament) {
    // -12.345 gives "Chips lost : 1234": the sign picks the words and the fraction is dropped.
    const double chips = std::trunc(amount * 100);
    // A double beyond the range of long long cannot be converted, so huge amounts and infinity are
    // capped first.
    const long long whole = chips > 9.2e18 ? 9200000000000000000LL : static_cast<long long>(chips);
    return std::string(lost ? "Chips lost : " : "Chips won : ") + std::to_string(whole);
  }
  return std::string(lost ? "Money lost : " : "Money won : ") + (moneyText ? moneyText(amount) : std::string());
}

// Without a slash, find returns npos and substr keeps the whole address.
std::string bareAddress(const std::string& address) { return address.substr(0, address.find('/')); }

bool samePlayer(const std::string& one, const std::string& other) {
  const std::string a = bareAddress(one);
  return !a.empty() && a == bareAddress(other);
}

BlockOutcome blockOutcome(const std::string& action) {
  BlockOutcome outcome;
  // Any action other than "block", even an empty one, counts as an unblock.
  outcome.blocked = action == "block";
  outcome.message = outcome.blocked ? "Now this player will not be able to send message to you."
                                    : "Now this player can send message to you.";
  return outcome;
}

ReportDropDown pickReason(ReportDropDown state, const std::string& reason) {
  state.listShown = false;
  state.chosen = reason;
  state.textBoxShown = reason == "Other";
  state.submitShown = true;
  return state;
}

// With "Other" chosen and its box open, one tap swaps the box and submit button for the list, and
// the next tap swaps them back. An open list with nothing chosen matches no branch, so it stays
// open until a reason is picked.
ReportDropDown tapReasonHeader(ReportDropDown state) {
  if (state.chosen == "Other" && state.textBoxShown) {
    state.textBoxShown = false;
    state.listShown = true;
    state.submitShown = false;
  } else if (state.listShown && !state.chosen.empty()) {
    state.submitShown = true;
    state.listShown = false;
    // Closing the list on "Other" brings its text box back, so "Other"
    // never goes out without the player's words.
    state.textBoxShown = state.chosen == "Other";
  } else if (!state.listShown) {
    state.listShown = true;
    state.submitShown = false;
    state.textBoxShown = false;
  }
  return state;
}

ReportSubmit submitReport(const ReportDropDown& state, const std::string& typedText) {
  ReportSubmit submit;
  // Both send and refusal stay unset here, so the caller has no message to show.
  if (state.chosen.empty()) return submit;
  if (state.chosen == "Other") {
    if (!state.textBoxShown || typedText.empty()) {
      submit.refusal = "Text is required";
      return submit;
    }
    submit.issue = typedText;
  } else {
    submit.issue = state.chosen;
  }
  submit.send = true;
  return submit;
}

}  // namespace table_widgets
