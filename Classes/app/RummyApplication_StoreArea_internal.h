#pragma once
// The records the store areas of RummyApplication keep (leaderboard rows, the
// gift store, the promoted games), defined here so that the application's
// header only names them. Included by RummyApplication_Leaderboards.cpp,
// RummyApplication_Gifts.cpp, RummyApplication_Promotions.cpp and
// RummyApplication_Store.cpp. Main thread.

#include <memory>
#include <vector>

#include "CPPGiftStoreItemSuccess.h"
#include "CPPPromotionalGame.h"
#include "RummyApplication.h"
#include "xmpp/records/LeaderInfoStruct.h"

struct RummyApplication::StoreArea {
  // Null until the first leaderboard reply.
  std::unique_ptr<std::vector<std::unique_ptr<Zuver_Ediriz::LeaderInfoStruct>>> leaderBoardList;
  // Null until the first store arrives.
  std::unique_ptr<CPPGiftStoreItemSuccess> giftStoreItem;
  // Null until the first list of promoted games.
  std::unique_ptr<std::vector<std::unique_ptr<CPPPromotionalGame>>> promotionalGames;
};
