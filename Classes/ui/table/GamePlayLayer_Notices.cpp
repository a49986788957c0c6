// The one-line notices about other players at the table and the seat-wide
// operations that go with player changes.
#include "GamePlayLayer.h"

#include "NewPlayerInformationViewLayer.h"
#include "PlayerInformationViewLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/table/PlayerNoticeRules.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"

namespace {

using table_hud::PlayerNotice;

TableFace* app() { return TableFace::current(); }

// The player-activity setting as the session loads it at start: the stored
// "player_notification_activity", on until the settings screen turns it off.
bool playerActivityNoticesOn() {
  return engine::UserDefault::getInstance()->getBoolForKey("player_notification_activity", true);
}

// My own player, by the seat ring's record or by my address: a watcher has
// no seat, yet its own watching is no news to it either.
bool isMine(GamePlayLayer& layer, RummyPlayer* player) {
  if (RummyTableSprite* seats = layer.getTableSprite()) {
    if (RummyPlayer* mine = seats->getMyRummyPlayer()) {
      if (mine == player || mine->getPlayerId() == player->getPlayerId()) return true;
    }
  }
  TableFace* a = app();
  return a && !player->getPlayerId().empty() && a->isMe(player->getPlayerId());
}

void showNotice(GamePlayLayer& layer, PlayerNotice notice, RummyPlayer* player) {
  if (!player || !playerActivityNoticesOn() || isMine(layer, player)) return;
  if (TableFace* a = app()) {
    a->showTopAnimatedNotificationWithMessage(table_hud::playerNoticeText(notice, player->getPlayerName()));
  }
}

}  // namespace

void GamePlayLayer::showJoinNotficationForPlayer(RummyPlayer* player) {
  showNotice(*this, PlayerNotice::kJoined, player);
}

void GamePlayLayer::showWatchingNotficationForPlayer(RummyPlayer* player) {
  GameHelper::logCrash("GamePlayLayer", "Show_Watchting_Notification_Crash_1");
  showNotice(*this, PlayerNotice::kWatching, player);
}

void GamePlayLayer::showDroppedNotficationForPlayer(RummyPlayer* player) {
  showNotice(*this, PlayerNotice::kDropped, player);
}

void GamePlayLayer::showLeaveNotficationForPlayer(RummyPlayer* player) {
  showNotice(*this, PlayerNotice::kLeft, player);
}

void GamePlayLayer::showAwayNotficationForPlayer(RummyPlayer* player) {
  showNotice(*this, PlayerNotice::kAway, player);
}

void GamePlayLayer::stopAnimatingPlayers() {
  if (RummyTableSprite* seats = getTableSprite()) seats->stopAnimatingPlayers();
}

// Every seated player becomes playing, whatever state is asked for.
void GamePlayLayer::updateStateOfPlayersTo(int /*playerState*/) {
  RummyTableSprite* seats = getTableSprite();
  if (!seats || !controller) return;
  for (int index = 1; index <= controller->getmaxPlayers(); ++index) {
    if (RummyPlayer* player = seats->getPlayerAtIndex(index)) player->setPlaying();
  }
}

void GamePlayLayer::sitOnTableAtEmptyIndex() {
  RummyTableSprite* seats = getTableSprite();
  if (!seats || !controller) return;
  for (int index = 1; index <= controller->getmaxPlayers(); ++index) {
    if (!seats->getPlayerSpriteAtIndex(index)) {
      seats->iSitOnTheTableAtIndex(index, true);
      return;
    }
  }
  if (TableFace* a = app()) a->switchRummyTable(controller->getTableLevel());
}

// A picture arrived: every seat reloads its avatar (the id does not say
// which seat, and a player may sit in none yet).
void GamePlayLayer::updateWithDownloadedAvatar(const std::string& /*playerId*/) {
  RummyTableSprite* seats = getTableSprite();
  if (!seats) return;
  for (int index = 1; index <= seats->getSizeOfPlayerSprite(); ++index) {
    if (PlayerSprite* seat = seats->getPlayerSpriteAtIndex(index)) seat->updateAvtarImage(false);
  }
}
// A profile reply fills the open player popup, which checks it names its player.
void GamePlayLayer::updatePlayerInfo(Zuver_Ediriz::GamePlayerInfoStruct* info) {
  if (auto* dialog = dynamic_cast<PlayerInformationViewLayer*>(getChildByTag(kPlayerInfoDialogTag))) {
    dialog->updatePlayerInfoLayer(info);
  }
  if (auto* dialog = dynamic_cast<NewPlayerInformationViewLayer*>(getChildByTag(kPlayerInfoDialogTag))) {
    dialog->updatePlayerInfoLayer(info);
  }
}
