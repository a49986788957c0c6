#include "RummyApplication.h"

#include <cstdlib>
#include <memory>

#include "xmpp/session/CFriend.h"
#include "xmpp/session/CMainApp.h"
#include "Classes/model/RummyGame.h"
#include "ChatSqliteHelper.h"
#include "RummyViewController.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

namespace {

// The scheduler key of the table check after a lost reply.
constexpr const char* kLostReplyResyncKey = "ResyncAfterLostReply";

}  // namespace

RummyApplication* RummyApplication::s_delegate = nullptr;

RummyApplication* RummyApplication::getDelegate() { return s_delegate; }

RummyApplication::RummyApplication() {
  // Deep links the host reports reach the delegate of the moment, so a
  // message that arrives after this object is gone finds nothing.
  velmo::DeviceHelper::getInstance()->setIntentMessageCallback(
      [](const velmo::DeviceHelper::StringMap& values) {
        if (RummyApplication* app = getDelegate()) app->setDeepLinkValue(values);
      });
  s_delegate = this;
}

void RummyApplication::registerWithSession(CMainApp* session) {
  if (m_session) {
    if (m_session->GetPushListener() == this) m_session->SetPushListener(nullptr);
    m_session->SetTableListener(nullptr);
    m_session->SetListener(nullptr);
  }
  m_session = session;
  if (m_session) {
    m_session->SetListener(this);
    m_session->SetPushListener(this);
    m_session->SetTableListener(this);
  }
}

bool RummyApplication::getCurrentGameTableId(std::string* tableId) const {
  if (!m_rummyGame) return false;
  *tableId = m_rummyGame->getTableId();
  return true;
}

RummyApplication::~RummyApplication() {
  releaseLifeCycle();
  registerWithSession(nullptr);
  // The game's destructor still sends its queued requests through the delegate.
  m_rummyGame.reset();
  m_tableController.reset();
  // The session object made by the launch goes last: the game's requests above still reach its client.
  if (m_ownedSession) m_ownedSession->SetListener(nullptr);
  m_ownedSession.reset();
  if (s_delegate == this) s_delegate = nullptr;
}

void RummyApplication::setRummyGame(std::unique_ptr<RummyGame> game) {
  std::unique_ptr<RummyGame> old = std::move(m_rummyGame);
  m_rummyGame = std::move(game);
  // A model built now is this session's.
  m_tableFromEndedSession = false;
  old.reset();
}

void RummyApplication::showRummyTable(RummyGame* game) {
  removeMessageDialog();
  if (!m_tableController) m_tableController = std::make_unique<RummyViewController>();
  m_tableController->setRummyGame(game);
  // The table shown takes the place of one a lost connection paused.
  endTablePauseAfterLostConnection();
}

void RummyApplication::resetTableOrientationState() {
  m_tableLandscape = false;
  m_landscapeByHelp = false;
  m_helpTopic.clear();
}

void RummyApplication::setTableLandscape(bool landscape, bool byHelp, const std::string& helpTopic) {
  m_tableLandscape = landscape;
  m_landscapeByHelp = byHelp;
  m_helpTopic = helpTopic;
}

void RummyApplication::setMineInfo(std::unique_ptr<CFriend> mine) { m_mineInfo = std::move(mine); }

double RummyApplication::getMyMoneyInint() const { return std::strtod(m_myMoney.c_str(), nullptr); }

void RummyApplication::setMoneyInint(unsigned long long money) { m_myMoney = std::to_string(money); }

std::string RummyApplication::getPlayerAvatar(const std::string& address) const {
  return m_rummyGame ? m_rummyGame->getPlayerImagePathForId(address) : std::string();
}

void RummyApplication::updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) {
  if (m_tableController) m_tableController->updateUIOnNetworkEvent(std::move(animation));
}

void RummyApplication::syncRummyTable(const std::string& message) {
  // No grouping is sent for the layout being replaced; the table is shown
  // again from the model on the next frame, after the caller has returned,
  // from the model current then.
  stopSendCardsGroupingTimer();
  m_tableReshowPending = true;
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([this, alive] {
    if (!alive->alive()) return;
    GameHelper::logCrash("syncRummyTable", "showRummyTable 1");
    if (m_rummyGame) showRummyTable(m_rummyGame.get());
  });
  showTopAnimatedNotificationWithMessage(message);
}

void RummyApplication::getActiveTabeldatafromServer(const std::string& message) {
  showTopAnimatedNotificationWithMessage(message);
  askActiveTableAgain();
}

void RummyApplication::resyncAfterLostReply(const std::string& message) {
  ENGINE_LOG_WARNING("table request released: its reply did not come in time; the table is asked again in %.0f s",
                     static_cast<double>(kLostReplyResyncSeconds));
  showTopAnimatedNotificationWithMessage(message);
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  scheduleOnceUnderKey(kLostReplyResyncKey, kLostReplyResyncSeconds, [this, alive] {
    if (alive->alive()) askActiveTableAgain();
  });
}

void RummyApplication::dropTableRequestsAtLogout() {
  // The session ended before the lost reply's check: the next login's check rejoins.
  unscheduleKey(kLostReplyResyncKey);
  if (m_rummyGame) m_rummyGame->clearOutgoingNetworkEventsOnNetworkDisconnect();
}
