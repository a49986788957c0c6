// The forced popup's mission claim against the scripted HTTP server: the
// form post it sends (each value encoded) under the loading dialog, and the
// reply that decides: exactly "success" with code 200 removes the popup,
// anything else keeps it for another press.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <openssl/ssl.h>

#include "Classes/app/SessionSeams.h"
#include "Classes/ui/common/ForcePopupLayer.h"
#include "Classes/ui/common/ForcePopupLayout.h"
#include "engine/net/HttpClient.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

TEST(ForcePopupClaimRulesTest, TheBodyIsAFormWithEncodedValues) {
  EXPECT_EQ(ForcePopupLayout::claimBody("asha", "mission", "m1,m2"), "userid=asha&type=mission&missionIds=m1%2Cm2");
  // An id carrying form characters cannot add or split a field.
  EXPECT_EQ(ForcePopupLayout::claimBody("a&type=x", "mission", "m 1=2"),
            "userid=a%26type%3Dx&type=mission&missionIds=m+1%3D2");
  EXPECT_EQ(ForcePopupLayout::claimBody("", "", ""), "userid=&type=&missionIds=");
}

TEST(ForcePopupClaimRulesTest, OnlyAnExactSuccessWithCode200Counts) {
  struct ReplyCase {
    bool transferOk;
    long code;
    const char* reply;
    bool succeeded;
  };
  for (const ReplyCase& c : {ReplyCase{true, 200, "success", true}, ReplyCase{true, 200, "success\n", false},
                             ReplyCase{true, 200, "Success", false}, ReplyCase{true, 200, "not a success", false},
                             ReplyCase{true, 200, "", false}, ReplyCase{true, 500, "success", false},
                             ReplyCase{false, 0, "success", false}}) {
    EXPECT_EQ(ForcePopupLayout::claimSucceeded(c.transferOk, c.code, c.reply), c.succeeded)
        << c.code << " " << c.reply;
  }
}

class ForcePopupClaimTest : public ScreenHarness {
 protected:
  static void SetUpTestSuite() {
    // OpenSSL's one-time set-up on the main thread, as the application's start does it (TLS,
    // digests); left to the HTTP client's network thread, its per-thread state outlives the thread.
    OPENSSL_init_ssl(0, nullptr);
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) +
                                     "/tests/Classes/ui/common/fixtures/claim-scenario.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }
  void SetUp() override {
    ScreenHarness::SetUp();
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    peer_->skipExistingRecords();
    appcore::SessionSeams seams;
    seams.gameConfiguration = [this]() -> const Zuver_Ediriz::GameStuffStruct* { return &config_; };
    app_->setSessionSeams(seams);
    config_.show_mission_popup = true;
    config_.mission_id = "{\"mission_id\":[[\"m1\"],[\"m 2\"]]}";
    config_.amount = "50";
  }
  ForcePopupLayer* showClaimingAt(const std::string& path) {
    const std::string document = "{\"mission_body\":\"Missions:#Play three cash games#Claim now\","
                                 "\"claim_box_text\":\"CLAIM\",\"claim_cta\":\"" +
                                 peer_->httpUrl() + path + "\"}";
    app_->parseJsonforForceUpdate(document);
    app_->showForcePopupLayer();
    driver_->tick();
    return popup();
  }
  ForcePopupLayer* popup() const { return dynamic_cast<ForcePopupLayer*>(child(2101)); }
  // Ticks the engine until the loading dialog has gone (the reply arrived), at most 10 s.
  bool waitForReply() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      driver_->tick();
      if (!app_->getMessageDialog()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  static velmo_test::HttpPeer* peer_;
  Zuver_Ediriz::GameStuffStruct config_;
};

velmo_test::HttpPeer* ForcePopupClaimTest::peer_ = nullptr;

TEST_F(ForcePopupClaimTest, OnlyAnExactSuccessRemovesThePopup) {
  struct ClaimCase {
    const char* path;
    bool removed;
  };
  runLobby();
  for (const ClaimCase& c : {ClaimCase{"/claim/taken", false}, ClaimCase{"/claim/padded", false},
                             ClaimCase{"/claim/failed", false}, ClaimCase{"/claim/success", true}}) {
    peer_->skipExistingRecords();
    ForcePopupLayer* shown = showClaimingAt(c.path);
    ASSERT_NE(shown, nullptr) << c.path;
    driver_->tap(shown->getChildByTag(ForcePopupLayer::kPanelTag)->getChildByTag(ForcePopupLayer::kButtonTag));
    ASSERT_NE(app_->getMessageDialog(), nullptr) << c.path;  // "Processing..." while the claim is on its way
    if (c.removed) screenshot("common", "force_popup_claiming");
    ASSERT_TRUE(waitForReply()) << c.path;
    EXPECT_EQ(popup() == nullptr, c.removed) << c.path;
    const std::vector<velmo_test::HttpPeer::Record> sent = peer_->records(c.path);
    ASSERT_EQ(sent.size(), 1u) << c.path;
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(sent[0].form.at("type"), "mission");
    EXPECT_EQ(sent[0].form.at("missionIds"), "m1,m 2");
    EXPECT_EQ(sent[0].form.at("userid"), "");  // not logged in
    EXPECT_EQ(sent[0].body, "userid=&type=mission&missionIds=m1%2Cm+2");
    if (popup()) app_->removeForcePopupLayer();
  }
  EXPECT_EQ(std::count(app_->journeyEvents.begin(), app_->journeyEvents.end(), "ForcedClaim_MissionClaim"), 4);
}

}  // namespace
