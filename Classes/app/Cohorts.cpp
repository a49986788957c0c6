/*
 * Splits "/"-joined cohort texts into names and checks whether the player's list and a fixed list
 * share one; the button variant and the store look both rest on that check.
 */
#include "Cohorts.h"

#include <algorithm>

namespace appcore {

std::vector<std::string> cohortNames(const std::string& list) {
  std::vector<std::string> names;
  std::string rest = list;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos) {
      names.push_back(rest);
      break;
    }
    names.push_back(rest.substr(0, slash));
    // The slash goes too, so "b4//x/" yields "b4", "" and "x", and the loop ends on the emptied
    // rest.
    rest.erase(0, slash + 1);
  }
  return names;
}

std::string cohortsOrNone(const std::string& stored) { return stored.empty() ? kNoCohort : stored; }

bool cohortInList(const std::string& stored, const std::string& list) {
  if (list.empty()) return false;
  const std::vector<std::string> mine = cohortNames(cohortsOrNone(stored));
  const std::vector<std::string> wanted = cohortNames(list);
  return std::any_of(mine.begin(), mine.end(), [&wanted](const std::string& name) {
    return std::find(wanted.begin(), wanted.end(), name) != wanted.end();
  });
}

int storeButtonVariant(const std::string& stored) {
  // The first list wins: "b5/b2" is in both and gives 1.
  if (cohortInList(stored, kStoreButtonFirstCohorts)) return 1;
  if (cohortInList(stored, kStoreButtonSecondCohorts)) return 2;
  return 3;
}

bool storeUiForCohort(const std::string& stored) { return cohortInList(stored, kStoreUiCohorts); }

}  // namespace appcore
