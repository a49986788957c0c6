// The friends leaderboard: the rows of the login's leaderboard reply, the
// ranked players added to the session's friend store, the player's own chips
// in the player's row, the order by chips; and where a ranked friend plays.

#include "RummyApplication.h"
#include "RummyApplication_StoreArea_internal.h"

#include <memory>
#include <utility>

#include "LeaderboardRows.h"
#include "RequestRoad.h"
#include "RummyViewController.h"
#include "StoreDecisions.h"
#include "DialogRules.h"
#include "velmo/Log.h"
#include "xmpp/records/LeaderInfoStruct.h"
#include "xmpp/records/LeaderInfoStructList.h"
#include "xmpp/records/PlayerTableInfo.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/tasks/lobby/LeaderboardFriendInfoTask.h"

// Rebuilds the kept rows from the reply. A null list clears them but leaves a non-null, empty
// vector, so after a first reply getLeaderBoardList returns an empty list rather than null.
void RummyApplication::OnGetLeaderBoardSuccess(const Zuver_Ediriz::LeaderInfoStructList* list) {
  auto& rows = storeArea().leaderBoardList;
  if (!rows) {
    rows = std::make_unique<std::vector<std::unique_ptr<Zuver_Ediriz::LeaderInfoStruct>>>();
  } else {
    rows->clear();
  }
  CFriendStore* store = m_session ? m_session->GetFriendStore() : nullptr;
  if (list) {
    for (const Zuver_Ediriz::LeaderInfoStruct& row : list->leaders) {
      rows->push_back(std::make_unique<Zuver_Ediriz::LeaderInfoStruct>(row));
      // The row is already kept at this point: a missing session or an already known friend only
      // skips the friend store, not the leaderboard.
      if (!store || store->GetFriendByJabberId(row.user)) continue;
      store->AddFriend(std::make_unique<CFriend>(row.name, appcore::leaderboardFriendId(row.user), row.user, ""));
    }
  }
  // Runs after the loop because the player's own chips and the ranks need the complete list.
  updateLeaderboardListWithNewChips();
}

const std::vector<std::unique_ptr<Zuver_Ediriz::LeaderInfoStruct>>* RummyApplication::getLeaderBoardList() const {
  // Null before the first reply and again after logout. The rows stay owned by the store area, and
  // the next reply destroys them, so a caller must not hold row pointers across one.
  return storeAreaIfMade() ? storeAreaIfMade()->leaderBoardList.get() : nullptr;
}

void RummyApplication::updateLeaderboardListWithNewChips() {
  auto* rows = storeAreaIfMade() ? storeArea().leaderBoardList.get() : nullptr;
  // Without the player's own info the rows keep the reply's order, as neither the money nor the
  // ranking step runs.
  if (!getMineInfo() || !rows || rows->empty()) return;
  // Must come before the sort, which orders by chips: with the old amount the player would be
  // ranked in the wrong place.
  appcore::setOwnLeaderboardMoney(*rows, getMineInfo()->GetJid().Str(), getMyMoney());
  appcore::sortAndRankLeaderboard(*rows);
}

// The table's leaderboard is the table scene's: the controller has none of its own.
void RummyApplication::refreshLeaderboard() {
  const appcore::SceneLayerKind kind = getSceneLayerKind();
  const bool table = kind == appcore::SceneLayerKind::kTableScene && m_tableController;
  if (kind != appcore::SceneLayerKind::kLobby && !table) return;
  if (AppStoreSceneLayer* layer = storeSceneLayer()) layer->refreshLeaderboard();
}

void RummyApplication::GetLeaderboardFriendInfo(const std::string& friendId) {
  const std::string to = request_road::gameService();
  // The lambda that fills the task captures copies of the address and the id, so it does not
  // depend on the caller's string.
  request_road::sendFor<Zuver_Ediriz::LeaderboardFriendInfoTask>(
      *this,
      [to, friendId](Zuver_Ediriz::LeaderboardFriendInfoTask& task) {
        task.player = friendId;
        task.GetLeaderboardFriendInfo(to, friendId);
      },
      [this](bool ok, std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info) {
        // Success without a record takes the failure road too, so the handler below gets a
        // non-null record from here.
        if (ok && info) {
          OnGetLeaderboardFriendInfoSuccess(std::move(info));
          return;
        }
        if (m_screens) {
          m_screens->createAndShowPopUpDialog(appcore::kPopupTitle, appcore::kPleaseTryAgainText,
                                              appcore::kMessagePopupTag);
        }
        velmo::Log::getInstance()->writeLog(velmo::Log::LOG_ERROR, "RummyApplication", "%s",
                                            "leaderboard friend info failed");
      });
}

void RummyApplication::OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info) {
  const appcore::SceneLayerKind kind = getSceneLayerKind();
  // The player may have left both scenes before the reply came; the record is then freed with the
  // pointer and nothing is shown.
  if (kind != appcore::SceneLayerKind::kLobby && kind != appcore::SceneLayerKind::kTableScene) return;
  if (AppStoreSceneLayer* layer = storeSceneLayer()) layer->OnGetLeaderboardFriendInfoSuccess(std::move(info));
}

void RummyApplication::releaseLeaderboardAtLogout() {
  // Resets instead of clearing, which brings back the null of "no reply yet", and does not create
  // the store area just to empty it.
  if (storeAreaIfMade()) storeArea().leaderBoardList.reset();
}
