#pragma once
// Plain decisions of the admin messages (RummyApplication_Admin.cpp): which
// dialog a message gets, its title and the money-added notice's buttons.
// Plain functions over plain values, main thread.

#include <string>

struct CPPAdminMessage;

namespace appcore {

constexpr const char* kAdminDefaultHeading = "Admin Message";
constexpr int kAdminDailyRewardTag = 3211;
constexpr int kAdminCustomTag = 6001;
constexpr int kAdminMoneyAddedTag = 6002;
constexpr int kDailyBonusTag = 115;
constexpr int kDailyBonusZOrder = 50;

// The dialog a message gets. A message carrying a daily-bonus calendar is
// the calendar whatever its type; otherwise the type word decides, exactly
// and case-sensitively; any other word (or none) is a plain announcement.
enum class AdminKind { kDailyBonus, kDailyReward, kTournament, kMoneyAdded, kPlain };

struct AdminKindWord {
  const char* word;
  AdminKind kind;
};
// The type words, one row each.
constexpr AdminKindWord kAdminKindWords[] = {
    {"daily_reward", AdminKind::kDailyReward},
    {"mtt_tournament", AdminKind::kTournament},
    {"money_added", AdminKind::kMoneyAdded},
};

AdminKind adminKindOf(const CPPAdminMessage& message);
// The dialog's title: the heading, or "Admin Message" when it is empty, but
// a daily reward keeps its heading as it is.
std::string adminHeading(AdminKind kind, const std::string& heading);
// A-Z turned to a-z; other bytes unchanged.
std::string asciiLower(const std::string& text);
// The money-added notice shows its cross unless its lower-case negative text is "close".
bool moneyAddedShowsCross(const std::string& negativeText);

}  // namespace appcore
