// The settings screens' part of the application: the card layout report of
// 21-card tables, the player's own account id and the lobby's portrait switch.

#include "RummyApplication.h"

#include <memory>
#include <string>

#include "Orientation.h"
#include "RequestRoad.h"
#include "RummyViewController.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/Jid.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/tasks/table/TierSelectionNotifierTask.h"

// The job carries its own copies of the layout and the table id; whatever
// the server answers changes nothing here. Without an open session the
// report is dropped and the layout stays local.
void RummyApplication::sendTierSelectionInfoToServer(const std::string& tier) {
  const RummyViewController* table = getTableController();
  if (!table) return;
  const std::string tableId = table->getTableId();
  request_road::send<Zuver_Ediriz::TierSelectionNotifierTask>(
      requestGuard(),
      [tier, tableId](Zuver_Ediriz::TierSelectionNotifierTask& task) { task.notifyTierStatus(tier, tableId); },
      [](bool, std::unique_ptr<std::string>) {});
}

std::string RummyApplication::getOwnAccountId() const {
  const CFriend* mine = getMineInfo();
  return mine ? mine->GetJid().BareJid().Str() : std::string();
}

bool RummyApplication::isActivityNotificationEnabled() const {
  return m_session && m_session->m_notificationActivityEnabled;
}

void RummyApplication::setActivityNotificationEnabled(bool on) {
  if (m_session) m_session->m_notificationActivityEnabled = on;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setBoolForKey("player_notification_activity", on);
  store->flush();
}

void RummyApplication::removeSceneAndUpdateOrientation() {
  engine::Node* lobby = getMainScene() ? getSceneLayer() : nullptr;
  if (!lobby) return;
  lobby->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::CallFunc::create([this] {
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    const bool toPortrait = frame.width > frame.height;
    sendUserJourneyEvent(toPortrait ? "Lobby_Settings_Enable_Portrait_On" : "Lobby_Settings_Enable_Portrait_Off");
    resetVariableForGamePlay(false);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(appcore::kUserOrientationKey, toPortrait ? "portrait" : "landscape");
    if (!store->getBoolForKey("enablePortriatClicked", false)) store->setBoolForKey("enablePortriatClicked", true);
    store->flush();
    StartMainScene();
  }), nullptr));
}
