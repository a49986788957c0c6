// The scheduled-maintenance check and its popup.

#include "RummyApplication.h"

#include "MaintenanceReply.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "engine/net/HttpClient.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kCrashTag = "RUMMYAPPLICATION";
constexpr int kPopupTag = 3211;
// The value the popup reports for its second button, "Exit".
constexpr int kExitValue = 1;

void breadcrumb(const char* step) {
  GameHelper::logCrash(kCrashTag, step);
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s", step);
}

}  // namespace

std::string RummyApplication::getMaintenancePageUrl() const {
  return m_contentHosts.webUrl.empty() ? std::string() : m_contentHosts.webUrl + kMaintenancePagePath;
}

void RummyApplication::checkMaintainanceDetails(const std::string& address, MaintenanceDone done) {
  breadcrumb("checkMaintainanceDetails start");
  if (address.empty()) {
    breadcrumb("checkMaintainanceDetails no page address");
    return;
  }
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
    breadcrumb("checkMaintainanceDetails no network");
    return;
  }
  const bool messageShown = m_contentHooks.isMessageDialogShown && m_contentHooks.isMessageDialogShown();
  if (!messageShown && m_contentHooks.showLoadingDialog) m_contentHooks.showLoadingDialog("Loading...");

  auto request = engine::network::HttpRequest::create();
  request->setUrl(address);
  request->setRequestType(engine::network::HttpRequest::Type::GET);
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  request->setResponseCallback(
      [alive, done](engine::network::HttpClient*, engine::network::HttpResponse* response) {
        if (!alive->alive() || response == nullptr) return;
        breadcrumb("checkMaintainanceDetails reply");
        // Only a page the server served is read; a failed request is not
        // maintenance (and its error page says nothing).
        const MaintenanceReply reply =
            MaintenanceReply::fromBody(response->isSucceed() ? response->getResponseDataString() : std::string());
        breadcrumb(reply.inMaintenance ? "checkMaintainanceDetails in maintenance"
                                       : "checkMaintainanceDetails not in maintenance");
        if (done) done(reply.inMaintenance, reply.message);
        breadcrumb("checkMaintainanceDetails end");
      });
  engine::network::HttpClient::getInstance()->send(request);
}

void RummyApplication::showMaintainancePopupDialog(const std::string& message) {
  breadcrumb("showMaintainancePopupDialog");
  removeMessageDialog();
  if (!m_contentHooks.showPopup) return;
  ContentPopup popup;
  popup.title = "Quandrelo";
  popup.message = message;
  popup.secondButton = "Exit";
  popup.cross = false;
  // The game is closed: leaving the app is the only way out (the back key
  // would leave a screen without a session and no login to come).
  popup.cancelable = false;
  popup.tag = kPopupTag;
  m_contentHooks.showPopup(popup, [](int value) {
    if (value == kExitValue) GameHelper::closeApplication();
  });
}
