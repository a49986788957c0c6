// MainScene: the friends leaderboard popup and its refreshes, and the
// played-tables button that asks for the last played hands.
#include <algorithm>
#include <memory>

#include "Classes/app/LobbyFace.h"
#include "LeaderBoardLayer.h"
#include "LobbyWidgets_internal.h"
#include "MainScene.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "xmpp/records/PlayerTableInfo.h"

using namespace lobby::internal;

namespace {

// Opens the leaderboard once the application object holds a non-empty list; until then a waiting
// dialog shows and a tagged one-shot action on the scene calls the same method again. Refreshes
// and friend details are handed to the open popup and dropped when there is none. The replay
// button and its caption are added once and start hidden, and a press asks the application for the
// played tables.
constexpr float kLeaderboardRetrySeconds = 1.0f;
constexpr int kLeaderboardZOrder = 50;
constexpr int kLeaderboardRetryActionTag = 1051;

}  // namespace

void MainScene::showLeaderboardList() {
  // This check also ends the retries: one that fires after the popup has opened returns here and
  // schedules nothing further.
  if (getLeaderboardLayer()) return;
  LobbyFace* current = app();
  if (!current) return;
  const auto* list = current->getLeaderBoardList();
  if (list && !list->empty()) {
    current->removeMessageDialog();
    if (LeaderBoardLayer* popup = LeaderBoardLayer::createLeaderBoard()) {
      addChild(popup, kLeaderboardZOrder, kLeaderboardTag);
    }
    return;
  }
  current->showMessageDialog("Getting Leaderboard...");
  // One look at a time, every second, until the list arrives or the popup is open.
  stopActionByTag(kLeaderboardRetryActionTag);
  // The action runs once, and the next wait comes from showLeaderboardList itself. The stop by tag
  // above keeps a second call during the wait from starting a parallel chain.
  engine::Action* again = engine::Sequence::create(engine::DelayTime::create(kLeaderboardRetrySeconds),
                                                   engine::CallFunc::create([this] { showLeaderboardList(); }), nullptr);
  again->setTag(kLeaderboardRetryActionTag);
  runAction(again);
}

void MainScene::refreshLeaderboard() {
  if (auto* popup = dynamic_cast<LeaderBoardLayer*>(getLeaderboardLayer())) popup->refreshLeaderboardList();
}

void MainScene::OnGetLeaderboardFriendInfoSuccess(std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> info) {
  auto* popup = dynamic_cast<LeaderBoardLayer*>(getLeaderboardLayer());
  // The record stays owned here and is destroyed when this method returns, so the popup must copy
  // whatever it wants to keep.
  if (popup && info) popup->OnGetLeaderboardFriendInfoSuccess(info.get());
}

void MainScene::showPreviouslyPlayedTablesButton() {
  if (getChildByTag(kPlayedVideosFirstTag)) return;
  engine::ui::Button* button = pictureButton("PastHandbtn.png");
  if (!button) return;
  const float height = button->getContentSize().height;
  // Below the money box at the top centre, so it does not hide the balance.
  float y = visibleSize_.height - height;
  if (engine::Node* box = getChildByTag(kMoneyBoxTag)) {
    // The lower of two positions wins. With a height of 60 in a 640 high view the default is 580;
    // a money box whose bottom edge is at 600 gives 600 - 30 - 10 = 560, which leaves a gap of 10
    // under the box for a centre-anchored button.
    y = std::min(y, box->getBoundingBox().getMinY() - height / 2 - 10);
  }
  button->setPosition(engine::Vec2(visibleSize_.width / 2, y));
  button->addClickEventListener([this](engine::Ref* sender) { showPreviouslyPlayedTablesButtonPressed(sender); });
  button->setVisible(false);
  addChild(button, 1, kPlayedVideosFirstTag);
  if (engine::Label* caption = label("Replay your last tables", "helvetica-bold.ttf", 18)) {
    caption->setPosition(engine::Vec2(visibleSize_.width / 2, y - height / 2 - caption->getContentSize().height / 2 - 4));
    caption->setVisible(false);
    addChild(caption, 1, kPlayedVideosSecondTag);
  }
}

void MainScene::showPreviouslyPlayedTablesButtonPressed(engine::Ref*) {
  LobbyFace* current = app();
  if (!current) return;
  current->showMessageDialog("Processing..");
  current->requestPreviouslyPlayedTablesInfo("");
}
