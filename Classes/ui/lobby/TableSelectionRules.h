#pragma once
// The points-table chooser's decisions as plain functions over plain values:
// what a stake level offers the player (its play status), how much money a
// level needs, the amount text of the add-money path, the first check that
// refuses a confirmed join, the entry fee, the short player counter and the
// level's tag. TableSelectionLayer reads the application's records, fills
// these facts and asks here.
//
// Static members without state; any thread.

#include <cstdint>
#include <string>

namespace Zuver_Ediriz {
struct ValidationDataStruct;
}  // namespace Zuver_Ediriz

class TableSelectionRules {
 public:
  // The play statuses of a level (tiles, the Advanced button, taps).
  static constexpr int kKyc = 0;
  static constexpr int kPlay = 1;
  static constexpr int kAddCash = 2;
  static constexpr int kMobile = 3;
  static constexpr int kDateOfBirth = 4;
  static constexpr int kNoData = -1;  // a 21-card level without validation data

  // How much a level needs of the balance (all in paise but the amount).
  struct Requirement {
    bool shortOfMoney = false;
    double rupeesNeeded = 0;  // what the player must add, in rupees
  };
  // 13 cards: need1 = min_money x m, need2 = money_per_point x max_point_13card x m,
  // m the depositor multiplier when the player deposited (or the record says
  // depositor), else the non-depositor one; short when the balance is below
  // either; the amount is need1 / 100 below need1, else need2 / 100.
  // 21 cards: need = max_point_21card x the level's multiplier. A level the
  // record's map lacks needs nothing. Empty texts count as 0.
  static Requirement requirementFor(const Zuver_Ediriz::ValidationDataStruct& data, const std::string& level,
                                    bool twentyOneCards, double balanceRupees, bool deposited);

  // Everything the status and the confirmed join look at, for one level.
  struct LevelFacts {
    bool guided = false;            // the guided tutorial runs
    bool hasConfiguration = false;  // the game configuration record is held
    bool twentyOneCards = false;
    const Zuver_Ediriz::ValidationDataStruct* validation = nullptr;  // borrowed for the call
    bool shortOfMoney = false;      // requirementFor(...).shortOfMoney
    std::string dobStatus;          // RummyApplication::getDobStatus
    bool kycRecord = false;
    bool kycComplete = false;
    // The level's number is in the server's lists of levels that need ...
    bool inMobileList = false;
    bool inDobList = false;
    bool inGamesList = false;
    bool inKycList = false;
  };
  // The status: 1 in the guided tutorial or without a configuration; without
  // validation data 1 (13 cards) or -1 (21 cards); else the first of mobile
  // (3), date of birth (4), games count (1), KYC (0), then money (2 or 1).
  static int playNowStatus(const LevelFacts& facts);

  // The checks a confirmed join runs, in their order.
  enum class Refusal { kNone, kMobile, kDateOfBirth, kGamesCount, kKyc, kMoney };
  // The first check that refuses the join (the validation data is present).
  static Refusal firstRefusal(const LevelFacts& facts);

  // A text is "false" only when it is exactly those five letters.
  static bool isFalse(const std::string& text) { return text == "false"; }

  // The amount text: rounded to cents; two decimals, or the integer part
  // alone when the whole rupees have six or more digits (the money format
  // then drops the decimals). 800 gives "800.00".
  static std::string amountText(double rupees);
  // The message with its first "~" replaced by the amount (none: unchanged).
  static std::string withAmount(const std::string& message, const std::string& amount);

  // 100000 and more: n / 100000 + "L+"; 10000 and more: n / 1000 + "K+"; else n.
  static std::string shortenNumber(int64_t n);
  // The counter shown for a level: a random number taken modulo 991001, plus 9000.
  static int64_t playerCountFrom(int64_t random) { return (random % 991001 + 991001) % 991001 + 9000; }
  // 80 for 13 cards, 200 for 21 cards.
  static int multiplierConstant(bool twentyOneCards) { return twentyOneCards ? 200 : 80; }
  // The entry fee: the money per point times the constant, as single precision
  // with six decimals, in the money display form ("₹20" for 0.25 at 13 cards).
  static std::string entryFee(const std::string& moneyPerPoint, bool twentyOneCards);
  // 2 "MostPlayed", 1 "Recommended", 0 otherwise.
  static int upperTag(const std::string& tag);
  // A level text as the lists read it: its leading digits, 0 without any.
  static int levelNumber(const std::string& level);
};
