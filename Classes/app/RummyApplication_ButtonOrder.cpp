// The lobby button order pushed by the server: every lobby button's picture
// package is fetched (front of the queue, cached 30 days) and unpacked by
// the bookkeeping of RummyApplication_Pictures.cpp, which shows the new
// order once every package has ended. The pool chooser's buttons are
// replaced at once. Main thread; the request job runs on the XMPP thread.

#include <utility>

#include "PictureDecisions.h"
#include "RummyApplication_LevelsArea_internal.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"
#include "engine/net/HttpRequest.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/tasks/lobby/GetButtonOrderTask.h"

namespace {

constexpr const char* kCrashTag = "BUTTON ORDER";
constexpr const char* kZipTag = "ZIP";
constexpr int kTransferTimedOut = 28;  // the download client's time-out code

void breadcrumb(const char* step) { GameHelper::logCrash(kCrashTag, std::string("onButtonOrderSuccess ") + step); }

void zipError(const char* text) { velmo::Log::getInstance()->writeLog(velmo::Log::LOG_ERROR, kZipTag, "%s", text); }

CJabber* currentJabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

// Each new order (and each logout) is counted, so that a package of an older
// order is not counted against the new pending order.
unsigned& buttonOrderStarts() {
  static unsigned starts = 0;
  return starts;
}

}  // namespace

void RummyApplication::onButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* buttons) {
  std::unique_ptr<std::vector<Zuver_Ediriz::ButtonOrderStruct>> owned(buttons);
  GameHelper::logCrash(kCrashTag, "onButtonOrderSuccess");
  const unsigned start = ++buttonOrderStarts();
  LevelsArea& area = levelsArea();
  // The pending order, its folders, failures, issue entries and retry flag
  // start afresh; the buttons on screen stay until the new order is complete.
  std::vector<Zuver_Ediriz::ButtonOrderStruct> pending = owned ? *owned : std::vector<Zuver_Ediriz::ButtonOrderStruct>();
  setPendingButtonOrder(pending);
  area.lastButtonOrderReceived = std::make_unique<std::vector<Zuver_Ediriz::ButtonOrderStruct>>(pending);
  breadcrumb("1-1");
  if (pending.empty()) return;
  breadcrumb("1-4");
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  for (const Zuver_Ediriz::ButtonOrderStruct& button : pending) {
    breadcrumb("1-5");
    const std::string address = appcore::buttonPictureAddress(button.btnimageurl, button.btnhash);
    // Packages are unpacked into the writable folder: they come only over
    // verified https. Another address counts as a failed package at once.
    if (!engine::network::isHttpsUrl(address)) {
      zipError("FILE NOT DOWNLOADED NOT HTTPS");
      addFailedButtonImageUrl(address);
      showButtonsOnDownload();
      continue;
    }
    auto onFetched = [self, alive, start, button](velmo::VResponse* response) {
      if (!alive->alive() || buttonOrderStarts() != start) return;
      self->onButtonPackageArrived(button, response);
    };
    auto* request = new velmo::VRequest(address, onFetched, "ButtonOrder" + button.type, false,
                                        appcore::kPackageTtlSeconds, true);
    velmo::WebManager::getInstance()->getWebPage(request);
    breadcrumb("1-21");
  }
}

void RummyApplication::onButtonPackageArrived(const Zuver_Ediriz::ButtonOrderStruct& button,
                                              const velmo::VResponse* response) {
  breadcrumb("1-6");
  const std::string address = appcore::buttonPictureAddress(button.btnimageurl, button.btnhash);
  if (response != nullptr && response->curlCode == kTransferTimedOut) {
    breadcrumb("1-7");
    setRetryButtonDownloadNeeded(true);
    setButtonWhichHaveIssue(response->url.empty() ? address : response->url);
    zipError("FILE NOT DOWNLOADED TIMEOUT");
    breadcrumb("1-8");
  }
  if (response == nullptr || !response->data || response->isError) {
    breadcrumb("1-9");
    zipError("FILE NOT DOWNLOADED");
    addFailedButtonImageUrl(address);
    showButtonsOnDownload();
    breadcrumb("1-10");
    return;
  }
  breadcrumb("1-11");
  std::string archive = response->filePath;
  if (archive.empty()) archive = velmo::WebManager::getInstance()->getCompleteFileName(address, "");
  unpackButtonPackage(button, archive);
}

void RummyApplication::onPoolButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* buttons) {
  std::unique_ptr<std::vector<Zuver_Ediriz::ButtonOrderStruct>> owned(buttons);
  LevelsArea& area = levelsArea();
  area.poolButtonOrder.clear();
  if (owned) area.poolButtonOrder = *owned;
}

std::vector<Zuver_Ediriz::ButtonOrderStruct> RummyApplication::getPoolButtonOrder() const {
  const LevelsArea* area = levelsAreaIfMade();
  return area ? area->poolButtonOrder : std::vector<Zuver_Ediriz::ButtonOrderStruct>();
}

std::vector<Zuver_Ediriz::ButtonOrderStruct> RummyApplication::getLastButtonOrderReceived() const {
  const LevelsArea* area = levelsAreaIfMade();
  if (area == nullptr || !area->lastButtonOrderReceived) return std::vector<Zuver_Ediriz::ButtonOrderStruct>();
  return *area->lastButtonOrderReceived;
}

void RummyApplication::sendGetButtonOrder() {
  CJabber* jabber = currentJabber();
  if (!jabber) return;
  jabber->StartNotifierTask([] {
    auto* task = new Zuver_Ediriz::GetButtonOrderTask();
    task->sendGetButtonOrderTask();
    // The new order arrives as the push; an empty callback frees the reply.
    task->Start();
  });
}

void RummyApplication::forgetButtonOrderStartsAtLogout() { ++buttonOrderStarts(); }
