#pragma once
// The kept table levels and lobby button lists of RummyApplication
// (RummyApplication_Levels.cpp, RummyApplication_ButtonOrder.cpp).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LevelDecisions.h"
#include "RummyApplication.h"
#include "xmpp/records/ButtonOrderStruct.h"

struct RummyApplication::LevelsArea {
  std::vector<std::string> rummyLevelsArray;
  std::vector<std::unique_ptr<CPPTournamentLevelsStruct>> tournamentLevelArray;
  std::unique_ptr<PoolLevelMap> poolLevelMap;  // null before the first push with pool levels
  std::vector<std::unique_ptr<Zuver_Ediriz::TournamentLevelsStruct>> public21CardTableLevelArray;
  std::map<std::string, std::string> poolInfoMap;
  std::vector<Zuver_Ediriz::ButtonOrderStruct> poolButtonOrder;
  std::unique_ptr<std::vector<Zuver_Ediriz::ButtonOrderStruct>> lastButtonOrderReceived;
};
