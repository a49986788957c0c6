/*
 * Turns a stake level's record texts and the player's facts into a play status, the money a level
 * asks for and the texts shown beside it. A caller gets shortOfMoney from requirementFor, puts it
 * into LevelFacts with the other facts and hands those to playNowStatus or firstRefusal.
 * playNowStatus only translates the answer of firstRefusal, so the order of the checks is kept in
 * one place.
 */
#include "TableSelectionRules.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "Classes/app/MoneyFormat.h"
#include "Classes/app/LobbyFace.h"
#include "xmpp/records/ValidationDataStruct.h"

namespace {

double number(const std::string& text) { return appcore::readDecimal(text); }

std::string fixedSix(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  return buffer;
}

}  // namespace

TableSelectionRules::Requirement TableSelectionRules::requirementFor(const Zuver_Ediriz::ValidationDataStruct& data,
                                                                     const std::string& level, bool twentyOneCards,
                                                                     double balanceRupees, bool deposited) {
  Requirement result;
  // Needs are compared in paise: a balance of 12.5 rupees becomes 1250.
  const double balance = balanceRupees * 100;
  if (twentyOneCards) {
    auto found = data.public_21_levels.find(level);
    if (found == data.public_21_levels.end()) return result;
    const double need = number(data.max_point_21card) * number(found->second.multiplier);
    result.shortOfMoney = balance < need;
    result.rupeesNeeded = need / 100;
    return result;
  }
  auto found = data.table_level_money_info_13card.find(level);
  if (found == data.table_level_money_info_13card.end()) return result;
  // The || binds before the ?:, so either sign of a deposit selects the depositor multiplier.
  const double multiplier =
      number(deposited || data.depositor ? data.depositor_multiplier : data.non_depositor_multiplier);
  const double need1 = number(found->second.min_money) * multiplier;
  const double need2 = number(found->second.money_per_point) * number(data.max_point_13card) * multiplier;
  result.shortOfMoney = balance < need1 || balance < need2;
  // With need1 = 2000 and need2 = 8000, a balance of 5000 passes the first and fails the second,
  // giving 80 rupees. The amount is also filled in when the balance suffices, so shortOfMoney must
  // be read first.
  result.rupeesNeeded = (balance < need1 ? need1 : need2) / 100;
  return result;
}

int TableSelectionRules::playNowStatus(const LevelFacts& facts) {
  // Tested before the validation pointer, so a guided 21-card level without data gives kPlay, not
  // kNoData.
  if (facts.guided || !facts.hasConfiguration) return kPlay;
  if (!facts.validation) return facts.twentyOneCards ? kNoData : kPlay;
  switch (firstRefusal(facts)) {
    case Refusal::kMobile:
      return kMobile;
    case Refusal::kDateOfBirth:
      return kDateOfBirth;
    case Refusal::kGamesCount:
      return kPlay;  // the games count is explained only when the join is confirmed
    case Refusal::kKyc:
      return kKyc;
    case Refusal::kMoney:
      return kAddCash;
    case Refusal::kNone:
      break;
  }
  return kPlay;
}

TableSelectionRules::Refusal TableSelectionRules::firstRefusal(const LevelFacts& facts) {
  if (!facts.validation) return Refusal::kNone;
  const Zuver_Ediriz::ValidationDataStruct& data = *facts.validation;
  // A check refuses only when the status is exactly "false" and the level is listed; an empty
  // status passes. KYC instead needs a record that is present but incomplete.
  if (isFalse(data.mobile_verification_status) && facts.inMobileList) return Refusal::kMobile;
  if (isFalse(facts.dobStatus) && facts.inDobList) return Refusal::kDateOfBirth;
  const std::string& games = facts.twentyOneCards ? data.game_count_status_21cards : data.game_count_status_13cards;
  if (isFalse(games) && facts.inGamesList) return Refusal::kGamesCount;
  if (facts.kycRecord && !facts.kycComplete && facts.inKycList) return Refusal::kKyc;
  if (facts.shortOfMoney) return Refusal::kMoney;
  return Refusal::kNone;
}

std::string TableSelectionRules::amountText(double rupees) {
  // Adding 0.5 before the cut to an integer rounds positive amounts: 12.346 gives 1235.1, then
  // 1235, then "12.35".
  const float rounded = static_cast<float>(static_cast<int64_t>(rupees * 100 + 0.5) / 100.0);
  const std::string six = fixedSix(rounded);
  // The money format keeps the decimals of a whole part below six digits
  // (the six zero decimals are not the part "00" it cuts off).
  const std::size_t dot = six.find('.');
  const std::size_t wholeDigits = dot == std::string::npos ? six.size() : dot;
  if (wholeDigits >= 6) return six.substr(0, wholeDigits);
  return dot == std::string::npos ? six : six.substr(0, dot + 3);
}

std::string TableSelectionRules::withAmount(const std::string& message, const std::string& amount) {
  std::string text = message;
  const std::size_t tilde = text.find('~');
  if (tilde != std::string::npos) text.replace(tilde, 1, amount);
  return text;
}

std::string TableSelectionRules::shortenNumber(int64_t n) {
  // The larger limit must come first. Division drops the rest: 250000 gives "2L+", 99999 gives
  // "99K+".
  if (n >= 100000) return std::to_string(n / 100000) + "L+";
  if (n >= 10000) return std::to_string(n / 1000) + "K+";
  return std::to_string(n);
}

std::string TableSelectionRules::entryFee(const std::string& moneyPerPoint, bool twentyOneCards) {
  const float fee = static_cast<float>(number(moneyPerPoint) * multiplierConstant(twentyOneCards));
  std::string text = fixedSix(fee);
  LobbyFace::insertCurrencySymbol(text);
  return text;
}

int TableSelectionRules::upperTag(const std::string& tag) {
  if (tag == "MostPlayed") return 2;
  if (tag == "Recommended") return 1;
  return 0;
}

int TableSelectionRules::levelNumber(const std::string& level) {
  int value = 0;
  for (char c : level) {
    // The cast matters because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    // Keeps the next step inside int: the largest value let through, 100000000, grows to at most
    // 1000000009. Longer texts are cut, so "1234567890" gives 123456789.
    if (value > 100000000) break;  // a level number never grows this long
    value = value * 10 + (c - '0');
  }
  return value;
}
