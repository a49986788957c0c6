#pragma once
// Test support of the application object's server content: the rules
// scripts, the local information file and the maintenance check.
//
// - ShippedScripts (ShippedScripts.h).
// - ContentApp: the application object with every screen seam
//   (ServerContentHooks) and the message-dialog removal written into one
//   event list.
// - ContentFixture: the host stand-in (network up, fresh writable folder,
//   engine driver), one scripted HTTPS peer per suite serving
//   tests/Classes/app/fixtures/content-scenario.json, the web manager as the
//   scripts' downloader, both HTTP clients trusting the peer's authority,
//   and a ContentApp whose servers are the peer ("127.0.0.1" the only script
//   server).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/app/RummyApplication.h"
#include "tests/Classes/app/ShippedScripts.h"
#include "tests/velmo/HttpPeer.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "tests/velmo/VelmoNetTestHelpers.h"
#include "velmo/LuaHelper.h"
#include "velmo/LuaManager.h"
#include "velmo/LuaObject.h"
#include "velmo/LuaParam.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "engine/core/FileUtils.h"
#include "engine/net/HttpClient.h"

namespace content_test {

// The group word the rules script in the shared state gives the cards
// (codes separated by blanks), no wild card.
inline std::string rateGroup(velmo::LuaHelper* helper, const std::string& codes) {
  if (helper == nullptr) return "<no helper>";
  std::vector<std::string> list;
  std::istringstream in(codes);
  for (std::string code; in >> code;) list.push_back(code);
  velmo::LuaObject cards;
  cards.insertVal("cards", velmo::LuaParam(list));
  velmo::LuaParam wild("-1");
  velmo::LuaParam table(&cards);
  velmo::Response reply = helper->callStringLuaFuncWithParam("validate_meld", &wild, &table, nullptr);
  return reply.isError ? "<error>" : reply.stringValue;
}

// What a global script function without arguments answers, or "<error>"
// when no loaded script defines it.
inline std::string callText(velmo::LuaHelper* helper, const char* name) {
  if (helper == nullptr) return "<no helper>";
  velmo::Response reply = helper->callStringLuaFuncWithParam(name, nullptr);
  return reply.isError ? "<error>" : reply.stringValue;
}

class ContentApp : public RummyApplication {
 public:
  ContentApp() { setServerContentHooks(recordingHooks()); }

  std::vector<std::string> events;
  bool installNotified = false;
  bool messageShown = false;
  std::function<void(int)> popupReply;

  void removeMessageDialog() override { events.push_back("remove message dialog"); }

  // The events that start with `prefix`.
  std::vector<std::string> eventsOf(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& e : events) {
      if (e.rfind(prefix, 0) == 0) found.push_back(e);
    }
    return found;
  }

  ServerContentHooks recordingHooks() {
    ServerContentHooks h;
    h.rulesScriptChanged = [this] { events.push_back("rules changed"); };
    h.switchOrientation = [this](const std::string& target) { events.push_back("switch " + target); };
    h.reportOrientation = [this](int type, const std::string& ori) {
      events.push_back("report " + std::to_string(type) + " " + ori);
    };
    h.isInstallNotified = [this] { return installNotified; };
    h.scheduleAttPopup = [this](const std::string& header, const std::string& msg, const std::string& button) {
      events.push_back("att " + header + "|" + msg + "|" + button);
    };
    h.showPermissionDisclosure = [this] { events.push_back("disclosure"); };
    h.showStoreConfirmation = [this] { events.push_back("store confirmation"); };
    h.setWebviewHeaderInfo = [this](const std::string& r, const std::string& g, const std::string& b,
                                    const std::string& a, const std::string& text) {
      events.push_back("webview header " + r + " " + g + " " + b + " " + a + " " + text);
    };
    h.isMessageDialogShown = [this] { return messageShown; };
    h.showLoadingDialog = [this](const std::string& text) { events.push_back("loading " + text); };
    h.showPopup = [this](const ContentPopup& p, std::function<void(int)> reply) {
      events.push_back("popup " + p.title + "|" + p.message + "|" + p.firstButton + "|" + p.secondButton + "|" +
                       (p.cross ? "cross" : "no cross") + "|" + std::to_string(p.tag));
      popupReply = std::move(reply);
    };
    return h;
  }
};

class ContentFixture : public velmo_host_test::HostFixture {
 protected:
  static void SetUpTestSuite() {
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) +
                                     "/tests/Classes/app/fixtures/content-scenario.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }

  void SetUp() override {
    HostFixture::SetUp();
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    peer_->skipExistingRecords();
    scripts_ = std::make_unique<ShippedScripts>();
    velmo::LuaManager::destruct();
    velmo::VHttpClient::getInstance()->setCertificateAuthorityFile(peer_->caFile());
    engine::network::HttpClient::getInstance()->setSSLVerification(peer_->caFile());
    velmo::WebManager::installLuaBridgeHooks();
    app = std::make_unique<ContentApp>();
    ServerContentHosts hosts;
    hosts.staticContentUrl = peer_->httpsUrl();
    hosts.webUrl = peer_->httpsUrl();
    hosts.scriptServers = {"127.0.0.1"};
    app->setServerContentHosts(hosts);
  }

  void TearDown() override {
    app.reset();
    velmo::WebManager::destroyInstanceForTesting();
    velmo::LuaHelper::setBridgeHooks({});
    velmo::LuaManager::destruct();
    velmo::VHttpClient::destroyInstance();
    engine::network::HttpClient::destroyInstance();
    scripts_.reset();
    HostFixture::TearDown();
  }

  bool pump(const std::function<bool()>& done) { return velmo_net_test::pumpUntil(*driver_, done); }

  // Every download of the web manager has been answered.
  static bool downloadsSettled() { return velmo::WebManager::getInstance()->getAllRequestedUrls().empty(); }

  // The address of a file of the peer's static content over https.
  static std::string https(const std::string& path) { return peer_->httpsUrl() + path; }

  // Points the static content server or the web server at a path prefix of the peer.
  void setContentPrefix(const std::string& prefix) {
    ServerContentHosts hosts = app->getServerContentHosts();
    hosts.staticContentUrl = peer_->httpsUrl() + prefix;
    hosts.webUrl = peer_->httpsUrl() + prefix;
    app->setServerContentHosts(hosts);
  }

  std::string readWritable(const std::string& name) const {
    std::ifstream in(folder_ + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  static velmo_test::HttpPeer* peer_;
  std::unique_ptr<ShippedScripts> scripts_;
  std::unique_ptr<ContentApp> app;
};

inline velmo_test::HttpPeer* ContentFixture::peer_ = nullptr;

}  // namespace content_test
