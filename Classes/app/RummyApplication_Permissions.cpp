// Refused permissions explained in a popup and reported to the game service,
// the server's notification-status question, the permission disclosure and
// the tracking-permission hooks (nothing on this platform).

#include "RummyApplication.h"

#include <memory>

#include "DeferredPopups.h"
#include "DialogRules.h"
#include "NotificationStatus.h"
#include "RummyApplication_SessionArea_internal.h"
#include "velmo/GameHelper.h"
#include "velmo/LocationRetriever.h"
#include "velmo/Log.h"
#include "xmpp/records/ATTReqStruct.h"
#include "xmpp/records/CallInfoStruct.h"
#include "xmpp/records/NotifReqStruct.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/tasks/lobby/NotifStatusNotifierTask.h"
#include "xmpp/tasks/lobby/NotifyPermissionDenial.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kDisclosureAcceptedKey = "ProminentDisclouserAccepted";
constexpr int kDisclosureZOrder = 50;
constexpr int kForcePopupLayerState = 33;
// The values a two-button dialog reports.
constexpr int kFirstButton = 2;

void debugLine(const char* text) { velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s", text); }

CJabber* currentJabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

// The game service's domain of the client settings ("" without a client).
std::string gameServiceDomain(CJabber* jabber) {
  const buzz::XmppClientSettings* settings = jabber ? jabber->GetSettings() : nullptr;
  return settings ? settings->gameServiceDomain : std::string();
}

}  // namespace

// ---- Refused permissions ----

void RummyApplication::showLocationPermissionPopup(float) {
  const appcore::PermissionRefusalRow& row = appcore::permissionRefusal(appcore::PermissionKind::kLocation);
  if (row.removesLoadingDialog) removeMessageDialog();
  const appcore::DeferredPopupRow& popup = appcore::deferredPopup(appcore::DeferredPopup::kPermissionPopup);
  const std::string text = row.text;
  scheduleOncePopup(popup.key, popup.delaySeconds, [this, text] { showPermissionPopup(0, text); });
  notifyPermissionDenied(row.name);
}

void RummyApplication::showStoragePermissionPopup(float) {
  const appcore::PermissionRefusalRow& row = appcore::permissionRefusal(appcore::PermissionKind::kStorage);
  const appcore::DeferredPopupRow& popup = appcore::deferredPopup(appcore::DeferredPopup::kPermissionPopup);
  const std::string text = row.text;
  scheduleOncePopup(popup.key, popup.delaySeconds, [this, text] { showPermissionPopup(0, text); });
  notifyPermissionDenied(row.name);
}

void RummyApplication::showTelephonePermissionPopup(float) {
  const appcore::PermissionRefusalRow& row = appcore::permissionRefusal(appcore::PermissionKind::kTelephone);
  const appcore::DeferredPopupRow& popup = appcore::deferredPopup(appcore::DeferredPopup::kPermissionPopup);
  const std::string text = row.text;
  scheduleOncePopup(popup.key, popup.delaySeconds, [this, text] { showPermissionPopup(0, text); });
  notifyPermissionDenied(row.name);
}

void RummyApplication::showPermissionPopup(float, const std::string& text) {
  unscheduleKey(appcore::deferredPopup(appcore::DeferredPopup::kPermissionPopup).key);
  engine::Node* layer = getSceneLayer();
  if (layer && layer->getChildByTag(appcore::kWebViewLayerTag)) {
    layer->removeChildByTag(appcore::kWebViewLayerTag, true);
  }
  if (!m_screens) return;
  TwoButtonPopup dialog;
  dialog.title = appcore::kPopupTitle;
  dialog.message = text;
  dialog.firstButton = "Ok";
  dialog.secondButton = "Cancel";
  dialog.tag = appcore::kMessagePopupTag;
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  dialog.callback = [this, alive](int value) {
    if (!alive->alive()) return;
    if (!getGamePlayLayer()) {
      // Back to the stored orientation, with no secondary screen to reopen
      // (the forced popup's code stays).
      if (getLayerState() != kForcePopupLayerState) {
        setLayerState(appcore::kNoSubLayer);
      }
      removeMessageDialog();
      const engine::Size frame = engine::Director::getInstance()->getFrameSize();
      if (frame.width > frame.height && m_sessionSeams.tableSwitchToLandscape) {
        m_sessionSeams.tableSwitchToLandscape(false);
      }
    }
    if (value == kFirstButton) GameHelper::showPermissionSettings();
  };
  m_screens->createAndShowPopUpDialog(dialog);
}

void RummyApplication::notifyPermissionDenied(const std::string& permission) {
  CJabber* jabber = currentJabber();
  if (!jabber) return;
  const std::string playerId = getMyJidString();
  const std::string platform = GameHelper::getPlatform();
  const std::string to = gameServiceDomain(jabber);
  // Runs on the XMPP thread with its own copies; the reply is not used.
  jabber->StartNotifierTask([to, platform, permission, playerId] {
    auto* task = new Zuver_Ediriz::NotifyPermissionDenial();
    task->sendToServer(buzz::Jid(to), platform, permission, playerId);
    task->Start();
  });
}

// ---- Notification status ----

void RummyApplication::onNotifRequestReceived(Zuver_Ediriz::NotifReqStruct* request) {
  std::unique_ptr<Zuver_Ediriz::NotifReqStruct> owned(request);
  if (!owned) return;  // a push without "data" asks nothing
  sessionArea().notificationRequest = std::make_unique<Zuver_Ediriz::NotifReqStruct>(owned.get());
  // The host answers through sendNotificationStatusToServer.
  GameHelper::sendNotificationStatus();
}

bool RummyApplication::hasNotificationRequest() const {
  const SessionArea* area = sessionAreaIfMade();
  return area && area->notificationRequest;
}

void RummyApplication::sendNotificationStatusToServer(bool enabled) {
  const SessionArea* area = sessionAreaIfMade();
  const Zuver_Ediriz::NotifReqStruct* held = area ? area->notificationRequest.get() : nullptr;
  const appcore::NotificationStatusStep step = appcore::sendNotificationStatusToServer(enabled, held);
  debugLine(step.logText);
  if (step.action == appcore::NotificationStatusAction::kReport) {
    reportNotificationStatus(step.status, step.serverReply);
  } else if (step.action == appcore::NotificationStatusAction::kSchedulePopup) {
    const appcore::DeferredPopupRow& popup = appcore::deferredPopup(appcore::DeferredPopup::kNotificationPopup);
    const std::string text = step.popupText;
    scheduleOncePopup(popup.key, popup.delaySeconds, [this, text] { showNotificationPopUp(0, text); });
  }
}

void RummyApplication::reportNotificationStatus(const char* status, bool serverReply) {
  CJabber* jabber = currentJabber();
  if (!jabber) return;
  const std::string to = gameServiceDomain(jabber);
  const std::string text = status;
  const std::string marker = serverReply ? "true" : "";
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  jabber->StartNotifierTask([to, text, marker, alive, self] {
    auto* task = new Zuver_Ediriz::NotifStatusNotifierTask();
    task->sendNotifStatus(to, text, marker);
    // Main thread: answered or refused, the question is settled.
    task->callback = [alive, self](bool ok, std::string* reply) {
      std::unique_ptr<std::string> owned(reply);
      debugLine(ok ? " NOTIF STATUS SUCCESSFULY SENT" : " NOTIF STATUS FAILED SENT");
      if (alive->alive()) self->sessionArea().notificationRequest.reset();
    };
    task->Start();
  });
}

void RummyApplication::showNotificationPopUp(float, const std::string& text) {
  unscheduleKey(appcore::deferredPopup(appcore::DeferredPopup::kNotificationPopup).key);
  if (!m_screens) return;
  TwoButtonPopup dialog;
  dialog.title = appcore::kPopupTitle;
  dialog.message = text;
  dialog.firstButton = "Settings";
  dialog.secondButton = "Cancel";
  dialog.tag = appcore::kMessagePopupTag;
  dialog.callback = [](int value) {
    if (value == kFirstButton) GameHelper::showPermissionSettings();
  };
  m_screens->createAndShowPopUpDialog(dialog);
}

// ---- Disclosure, location prompt, tracking ----

void RummyApplication::showPermissionDisclosurePopup() {
  if (engine::UserDefault::getInstance()->getBoolForKey(kDisclosureAcceptedKey, false)) return;
  // Shown on the login screen only.
  engine::Node* login = dynamic_cast<engine::Node*>(getSignUp_SignIn_view());
  if (!login || !m_screens) return;
  if (engine::Node* disclosure = m_screens->createProminentDisclosure()) login->addChild(disclosure, kDisclosureZOrder);
}

void RummyApplication::showLocationPopUp(bool show) {
  if (show) velmo::LocationRetriever::getInstance()->showLocationPopUp(true);
}

void RummyApplication::showAttPopUpWithDelay(float, const std::string& header, const std::string& message,
                                             const std::string& button, bool flag) {
  unscheduleKey(appcore::deferredPopup(appcore::DeferredPopup::kAttPopup).key);
  if (GameHelper::isIos14above() && m_screens) {
    m_screens->createPersonalisedExpPopup(header, message, button, flag, appcore::kPersonalisedExpPopupTag);
  }
}

void RummyApplication::onAttRequestReceived(Zuver_Ediriz::ATTReqStruct) {}
