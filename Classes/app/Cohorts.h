#pragma once
// The store cohorts (RummyApplication_Store.cpp): the player's server-side
// cohorts (the stored "cohortkey", names joined by "/") and the lists the
// store and other screens test them against. Plain functions, main thread.

#include <string>
#include <vector>

namespace appcore {

constexpr const char* kNoCohort = "NA";
constexpr const char* kStoreButtonFirstCohorts = "b0/b1/b2/b3";
constexpr const char* kStoreButtonSecondCohorts = "b4/b5/b6/b7";
constexpr const char* kStoreUiCohorts = "b0/b1/b2/b3/b4";

// The names of a "/"-joined list: empty for an empty list; a trailing "/"
// adds no empty name, a leading "/" or "//" adds one.
std::vector<std::string> cohortNames(const std::string& list);
// The stored cohort text, or "NA" when it is empty.
std::string cohortsOrNone(const std::string& stored);
// Any stored name equals any name of the list, byte for byte; false for an empty list.
bool cohortInList(const std::string& stored, const std::string& list);
// The store button's variant: 1 for the first list, 2 for the second, else 3.
int storeButtonVariant(const std::string& stored);
// The store's own look (and the ad on top of the buy-chips window): the player is in "b0/b1/b2/b3/b4".
bool storeUiForCohort(const std::string& stored);

}  // namespace appcore
