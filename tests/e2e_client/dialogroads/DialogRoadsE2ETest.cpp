// The dialogs of the launched app, through its screens on the test driver's
// clock: the app launched as on a phone with a stored login, or on a new
// phone of the store build (its deployment's settings point at a fresh
// Prosody set-up of tools/peers per road playing dialogroads.json with the
// road's configuration, and at the web server of dialogroads_web.json). The
// forced popup the configuration orders in front of the lobby (missions: the
// claim refused, then granted; an app update whose storage permission the
// phone refuses; both on the lobby turned upright and back; a document that
// is no JSON), the host's permission refusals explained in their dialog and
// reported to the game service (each button, the back key and a tap
// outside; two at once; one under the loading box, one from an in-app page;
// banners while one is open), the server's question of the notification
// state as the phone answers it, a join refused with the server's buttons,
// and the age question that closes itself. dlgbot is a kit-level login whose
// asks in "test:iq:dialogroads:*" set the server's pushes off.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "ScenarioFile.h"
#include "LaunchedAppFixture.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "ServiceRequests.h"
#include "Classes/app/AnalyticsRules.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/ForcePopupLayer.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/WebView.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"

namespace {

constexpr char kUser[] = "dlgasha";
constexpr char kToken[] = "vtok-dlgasha";
constexpr char kBot[] = "dlgbot";
constexpr char kBotPassword[] = "dlgbot-pw";
constexpr char kArea[] = "dialogroads";
constexpr int kMessageTag = 3211;
constexpr int kForcePopupTag = 2101;
constexpr int kBannerTag = 3000;
constexpr int kForcePopupSubLayer = 33;
constexpr char kPermissionNs[] = "rummy:iq:permissiondenied";
constexpr char kNotificationNs[] = "rummy:iq:notificationstatus";
constexpr char kStorageText[] = "Please grant storage permission.";
constexpr char kStorageRationale[] = "Please allow access to storage permission to update app";
constexpr char kLocationText[] = "Please allow location access to perform this action";
constexpr char kTelephoneText[] = "Please grant telephone permission.";
constexpr char kProfileStorageText[] =
    "Kindly allow access to your photos, media and files on your device to customise the profile.";
constexpr char kAgeText[] = "Please confirm your age before proceeding.";
constexpr char kNotificationText[] = "Turn on notifications to hear when your table starts.";

// The login web server, once for the program.
class DialogRoadsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { web = std::make_unique<velmo_test::HttpPeer>(RUMMY_DIALOGROADS_WEB_SCENARIO); }
  void TearDown() override { web.reset(); }
  std::unique_ptr<velmo_test::HttpPeer> web;
};
DialogRoadsEnvironment* g_environment = nullptr;

// The configuration's elements of each road ({{CLAIM}}: the web server's claim address).
const char kMissions[] =
    "<show_mission_popup>true</show_mission_popup><show_update_popup>false</show_update_popup>"
    "<msg_from_inbox>{\"mission_body\":\"Today's missions:#Win 3 games#Play 5 tables#Claim now\","
    "\"claim_box_text\":\"CLAIM\",\"claim_cta\":\"{{CLAIM}}\"}</msg_from_inbox>"
    "<mission_id>{\"mission_id\":[[\"m1\"],[\"m2\"],\"m3\"]}</mission_id><amount>500</amount>";
const char kUpdate[] =
    "<show_update_popup>true</show_update_popup><show_mission_popup>false</show_mission_popup>"
    "<msg_from_inbox>{\"upgrade_body\":\"A new version is here:#Faster tables#Upgrade now\","
    "\"upgrade_box_text\":\"UPGRADE\",\"upgrade_cta_android\":\"quandrelo://update\"}</msg_from_inbox>";
const char kNoDocument[] =
    "<show_mission_popup>true</show_mission_popup><show_update_popup>false</show_update_popup>"
    "<msg_from_inbox>missions: none today</msg_from_inbox>";
const char kPlain[] = "<show_update_popup>false</show_update_popup>";
const char kStakes[] = "<entry_fees_point_selection>true</entry_fees_point_selection><player_old_profile/>";

enum class Step {
  kMissions,      // the missions popup: keys and taps blocked, a claim refused under the loading box, then granted
  kUpdate,        // the app-update popup: the storage permission refused, with and without its rationale
  kNoDocument,    // a popup document that is no JSON: the lobby stays free
  kPermissions,   // the host's refusals: each button, the back key, a tap outside, two at once, the reports
  kNotification,  // the server asks for the notification state: the phone's answers and the reports
  kFromPage,      // a storage refusal from an in-app page: the page goes, the dialog comes
  kBanners,       // game requests while a dialog is open: their banners in turn, the dialog still answering
  kTurned,        // the phone turned upright and back: the forced popup, if up, is on each rebuilt lobby
  kJoinRefused,   // a join refused with the server's buttons: each runs its link and the dialog stays
  kAge,           // a new phone of the store build: the age question closing itself, or closed first
};

struct Road {
  const char* name;
  const char* config;
  std::vector<Step> steps;
  bool newStorePhone = false;  // the store build launched with no login stored: the login screen
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

const Road kRoads[] = {
    {"missions", kMissions, {Step::kMissions, Step::kTurned}},
    {"update", kUpdate, {Step::kUpdate, Step::kTurned}},
    {"no_document", kNoDocument, {Step::kNoDocument}},
    {"permissions", kPlain, {Step::kPermissions, Step::kNotification, Step::kFromPage, Step::kBanners}},
    {"join_refused", kStakes, {Step::kJoinRefused}},
    {"age", kPlain, {Step::kAge}, true},
};

// Quotes and back slashes escaped, for a JSON string.
std::string jsonEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// Every label's text under `node`, depth first, each followed by "|".
std::string joined(engine::Node* node) {
  std::string text;
  e2e_client::findNode(node, [&](engine::Node* n) {
    if (auto* label = dynamic_cast<engine::Label*>(n)) text += label->getString() + "|";
    return false;
  });
  return text;
}

class DialogRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web && g_environment->web->ok()) << g_environment->web->error();
    std::string config = e2e_client::replaceAll(GetParam().config, "{{CLAIM}}",
                                                g_environment->web->httpsUrl() + "/claim.php");
    const std::string file = e2e_client::writeScenario(
        e2e_client::replaceAll(rummy_test::ReadFile(RUMMY_DIALOGROADS_GAME_SCENARIO), "{{CONFIG}}", jsonEscaped(config)),
        "{{HTTPS_URL}}", g_environment->web->httpsUrl(), std::string("dialog-roads-") + GetParam().name,
        "dialogroads.json", &scenarioFolder_);
    ASSERT_FALSE(file.empty());
    if (!server_.Start(std::string("dialog-roads-") + GetParam().name,
                       {std::string(kUser) + ":" + kToken, std::string(kBot) + ":" + kBotPassword}, file)) {
      GTEST_SKIP() << server_.why();
    }
    g_environment->web->skipExistingRecords();
    deployedExtraSettings_ = "[tracking]\nhost = " + g_environment->web->httpsUrl() + "\n";
    launchReady(server_.env(), *g_environment->web, std::string("dialog-device-") + GetParam().name);
    engine::HostLifecycle::install();
    if (GetParam().newStorePhone) {
      desktop_->setAnswer(host::classes::kDeviceHelper, "getPackageName", host::Value(appcore::kStorePackageName));
    } else {
      storeReturningLogin(kUser, kToken);
    }
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
    server_.Stop();
    if (!scenarioFolder_.empty()) std::filesystem::remove_all(scenarioFolder_);
  }

  bool playOn(const std::function<bool()>& done, double seconds = 20) { return playWithPeer(done, seconds); }
  void playFor(double seconds) {
    playOn([] { return false; }, seconds);
  }
  void shot(const std::string& what) {
    e2e_client::screenshot(kArea, std::string(GetParam().name) + "_" + std::to_string(++shots_) + "_" + what);
  }

  void launched() {
    ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
    driver_->tick();
    if (GetParam().newStorePhone) {
      ASSERT_TRUE(playOn([&] { return loginScreen() != nullptr; }, 40)) << driver_->printTree(scene());
    } else {
      ASSERT_TRUE(playOn([&] { return inLobby(); }, 40)) << "the lobby did not come";
    }
    playFor(1.0);
  }
  LoginScene* loginScreen() const { return app_ ? dynamic_cast<LoginScene*>(app_->getSceneLayer()) : nullptr; }
  // CONTINUE on the login screen, a number typed first.
  void tapContinue() {
    engine::Node* background = loginScreen() ? loginScreen()->getChildByTag(LoginScene::kBackgroundTag) : nullptr;
    auto* field = background ? dynamic_cast<engine::ui::EditBox*>(background->getChildByTag(LoginScene::kFieldTag))
                             : nullptr;
    ASSERT_NE(field, nullptr) << driver_->printTree(scene());
    if (std::string(field->getText()).empty()) {
      type(field, "9000000001");
      field->pressReturn();
      playFor(0.3);
    }
    engine::Node* button = background ? background->getChildByTag(LoginScene::kContinueButtonTag) : nullptr;
    ASSERT_NE(button, nullptr) << driver_->printTree(scene());
    ASSERT_TRUE(driver_->tap(button));
  }

  // The message dialogs (tag 3211) on the running screen, bottom first.
  std::vector<PopUpDialog*> messages() const {
    std::vector<PopUpDialog*> found;
    e2e_client::findNode(scene(), [&](engine::Node* node) {
      auto* dialog = dynamic_cast<PopUpDialog*>(node);
      if (dialog && dialog->getTag() == kMessageTag) found.push_back(dialog);
      return false;
    });
    return found;
  }
  std::size_t dialogCount() const {
    std::size_t count = 0;
    e2e_client::findNode(scene(), [&](engine::Node* node) {
      if (dynamic_cast<PopUpDialog*>(node)) ++count;
      return false;
    });
    return count;
  }
  PopUpDialog* topMessage() const {
    const std::vector<PopUpDialog*> shown = messages();
    return shown.empty() ? nullptr : shown.back();
  }
  ForcePopupLayer* forcePopup() const {
    return lobby() ? dynamic_cast<ForcePopupLayer*>(lobby()->getChildByTag(kForcePopupTag)) : nullptr;
  }

  std::size_t settingsOpened() const {
    return desktop_->calls(host::classes::kActivity, "showPermissionSettings").size();
  }
  std::vector<std::string> reports(const std::string& ns) const {
    return e2e_client::serviceReceivedAll(env().service_log, ns);
  }
  std::vector<std::string> journeyEvents(const std::string& name) const {
    std::vector<std::string> found;
    for (const velmo_test::HttpPeer::Record& record : web().records("/qndlo_events.php")) {
      auto it = record.form.find("event_name");
      if (it != record.form.end() && it->second == name) found.push_back(name);
    }
    return found;
  }

  // Waits for the message dialog saying `text`; it must not be there before `notBefore` seconds.
  PopUpDialog* awaitMessage(const std::string& text, double notBefore) {
    if (notBefore > 0) {
      playFor(notBefore - 0.2);
      for (PopUpDialog* shown : messages()) {
        EXPECT_EQ(joined(shown).find(text), std::string::npos) << "shown before its time: " << text;
      }
    }
    PopUpDialog* found = nullptr;
    playOn([&] {
      for (PopUpDialog* shown : messages()) {
        if (joined(shown).find(text + "|") != std::string::npos) found = shown;
      }
      return found != nullptr;
    });
    return found;
  }
  engine::Node* visibleButton(PopUpDialog* dialog, int tag) const {
    return e2e_client::findNode(dialog, [tag](engine::Node* node) {
      if (node->getTag() != tag) return false;
      for (engine::Node* up = node; up; up = up->getParent()) {
        if (!up->isVisible()) return false;
      }
      return true;
    });
  }
  void tapButton(PopUpDialog* dialog, int tag) {
    engine::Node* button = visibleButton(dialog, tag);
    ASSERT_NE(button, nullptr) << driver_->printTree(dialog);
    ASSERT_TRUE(driver_->tap(button));
  }
  bool gone(PopUpDialog* dialog) const {
    for (PopUpDialog* shown : messages()) {
      if (shown == dialog) return false;
    }
    return true;
  }
  // The permission report that names `permission`, with my id and the platform.
  void expectReported(std::size_t before, const std::string& permission) {
    ASSERT_TRUE(playOn([&] { return reports(kPermissionNs).size() > before; })) << "no report of " << permission;
    const std::string body = reports(kPermissionNs).back();
    EXPECT_NE(body.find("<permission_type>" + permission + "</permission_type>"), std::string::npos) << body;
    EXPECT_NE(body.find(std::string("<playerid>") + kUser + "</playerid>"), std::string::npos) << body;
    EXPECT_NE(body.find("<platform>android</platform>"), std::string::npos) << body;
  }

  void pressForcedButton() {
    engine::Node* button = forcePopup() ? forcePopup()->getChildByTag(ForcePopupLayer::kPanelTag) : nullptr;
    button = button ? button->getChildByTag(ForcePopupLayer::kButtonTag) : nullptr;
    ASSERT_NE(button, nullptr) << driver_->printTree(scene());
    ASSERT_TRUE(driver_->tap(button));
  }
  // The back key on the lobby: its exit question, closed by the back key again.
  void exitQuestionComesAndGoes(const std::string& what) {
    driver_->pressBack();
    ASSERT_TRUE(playOn([&] { return dialogCount() == 1; })) << what << ": no exit question";
    driver_->pressBack();
    ASSERT_TRUE(playOn([&] { return dialogCount() == 0; })) << what << ": the exit question stayed";
  }
  // The forced popup is up and holds the lobby: the back key gets only the
  // lobby's exit question over it (the back key again closes that), and a
  // tap on the lobby's side menu button reaches nothing.
  void forcedPopupHolds(const std::string& what) {
    ASSERT_NE(forcePopup(), nullptr) << what << "\n" << driver_->printTree(scene());
    EXPECT_EQ(app_->getLayerState(), kForcePopupSubLayer) << what;
    ASSERT_NO_FATAL_FAILURE(exitQuestionComesAndGoes(what));
    EXPECT_NE(forcePopup(), nullptr) << what << ": the back key closed it";
    driver_->tap(engine::Vec2(30, 610));
    playFor(0.5);
    EXPECT_EQ(dialogCount(), 0u) << what;
    EXPECT_NE(forcePopup(), nullptr) << what;
  }

  void play(Step step);

  rummy_test::ServerSetup server_;
  std::string scenarioFolder_;
  int shots_ = 0;
};

void DialogRoadsE2ETest::play(Step step) {
  switch (step) {
    case Step::kMissions: {
      ASSERT_TRUE(playOn([&] { return forcePopup() != nullptr; })) << driver_->printTree(scene());
      playFor(0.5);
      shot("missions");
      const std::string texts = joined(forcePopup());
      for (const char* line : {"Today's missions:|", "Win 3 games|", "Play 5 tables|", "Claim now|", "CLAIM|"}) {
        EXPECT_NE(texts.find(line), std::string::npos) << line << " in " << texts;
      }
      EXPECT_NE(texts.find("500|"), std::string::npos) << texts;
      ASSERT_NO_FATAL_FAILURE(forcedPopupHolds("missions"));

      // The first claim: the loading box while the server is slow; the back
      // key and a location refusal under it; the refusal's answer keeps the popup.
      const std::size_t claims = web().records("/claim.php").size();
      ASSERT_NO_FATAL_FAILURE(pressForcedButton());
      ASSERT_TRUE(playOn([&] { return loadingBox() != nullptr; }));
      playFor(0.3);
      shot("claiming");
      EXPECT_NE(joined(loadingBox()).find("Processing...|"), std::string::npos) << joined(loadingBox());
      driver_->pressBack();
      playFor(0.3);
      EXPECT_NE(loadingBox(), nullptr) << "the back key closed the loading box";
      EXPECT_EQ(dialogCount(), 0u) << "the back key reached the lobby";
      const std::size_t permissionReports = reports(kPermissionNs).size();
      host::native::locationRetriever::onShowLocationPermission();
      playFor(0.1);
      EXPECT_EQ(loadingBox(), nullptr) << "the location refusal left the loading box";
      PopUpDialog* location = awaitMessage(kLocationText, 1.0);
      ASSERT_NE(location, nullptr) << driver_->printTree(scene());
      shot("location_over_missions");
      ASSERT_NO_FATAL_FAILURE(expectReported(permissionReports, "location_permission"));
      ASSERT_TRUE(playOn([&] { return web().records("/claim.php").size() > claims; }));
      const velmo_test::HttpPeer::Record claim = web().records("/claim.php").back();
      EXPECT_EQ(claim.form.count("userid") ? claim.form.at("userid") : "none", kUser)
          << claim.body;
      EXPECT_EQ(claim.form.count("type") ? claim.form.at("type") : "none", "mission") << claim.body;
      EXPECT_EQ(claim.form.count("missionIds") ? claim.form.at("missionIds") : "none", "m1,m2") << claim.body;
      playFor(2.5);
      EXPECT_NE(forcePopup(), nullptr) << "a refused claim took the popup";
      ASSERT_NO_FATAL_FAILURE(tapButton(location, PopUpDialog::kNegativeButtonTag));
      ASSERT_TRUE(playOn([&] { return gone(location); }));
      EXPECT_EQ(app_->getLayerState(), kForcePopupSubLayer) << "the dialog forgot the forced popup";
      ASSERT_NO_FATAL_FAILURE(forcedPopupHolds("after the refused claim"));
      shot("claim_refused");

      // The second claim succeeds: the popup goes and the lobby is free.
      ASSERT_NO_FATAL_FAILURE(pressForcedButton());
      ASSERT_TRUE(playOn([&] { return forcePopup() == nullptr; })) << "a granted claim left the popup";
      ASSERT_TRUE(playOn([&] { return loadingBox() == nullptr; }));
      EXPECT_EQ(web().records("/claim.php").size(), claims + 2);
      EXPECT_EQ(app_->getLayerState(), 0);
      ASSERT_TRUE(playOn([&] { return journeyEvents("ForcedClaim_MissionClaim").size() == 2; }))
          << journeyEvents("ForcedClaim_MissionClaim").size();
      playFor(0.5);
      shot("claimed");
      ASSERT_NO_FATAL_FAILURE(exitQuestionComesAndGoes("the freed lobby"));
      break;
    }
    case Step::kUpdate: {
      ASSERT_TRUE(playOn([&] { return forcePopup() != nullptr; })) << driver_->printTree(scene());
      playFor(0.5);
      shot("update");
      const std::string texts = joined(forcePopup());
      for (const char* line : {"A new version is here:|", "Faster tables|", "Upgrade now|", "UPGRADE|"}) {
        EXPECT_NE(texts.find(line), std::string::npos) << line << " in " << texts;
      }
      EXPECT_EQ(forcePopup()->getChildByTag(ForcePopupLayer::kPanelTag)->getChildByTag(ForcePopupLayer::kAmountBoxTag),
                nullptr);
      ASSERT_NO_FATAL_FAILURE(forcedPopupHolds("update"));

      // The phone refuses the storage the update needs: the dialog after a
      // second, Ok opening the app's settings; the popup stays.
      desktop_->setAnswer(host::classes::kDeviceHelper, "saveAndGetExternalImagePath", host::Value());
      std::size_t before = reports(kPermissionNs).size();
      const std::size_t asked = desktop_->calls(host::classes::kDeviceHelper, "saveAndGetExternalImagePath").size();
      ASSERT_NO_FATAL_FAILURE(pressForcedButton());
      ASSERT_TRUE(playOn([&] {
        return desktop_->calls(host::classes::kDeviceHelper, "saveAndGetExternalImagePath").size() > asked;
      })) << "the storage was not asked for";
      host::native::deviceHelper::externalStorageImageCb(false, "");
      PopUpDialog* refused = awaitMessage(kStorageText, 1.0);
      ASSERT_NE(refused, nullptr) << driver_->printTree(scene());
      shot("storage_refused");
      EXPECT_NE(joined(refused).find("Ok|"), std::string::npos);
      EXPECT_NE(joined(refused).find("Cancel|"), std::string::npos);
      ASSERT_NO_FATAL_FAILURE(expectReported(before, "storage_permission"));
      const std::size_t settings = settingsOpened();
      ASSERT_NO_FATAL_FAILURE(tapButton(refused, PopUpDialog::kPositiveButtonTag));
      ASSERT_TRUE(playOn([&] { return gone(refused); }));
      EXPECT_EQ(settingsOpened(), settings + 1);
      EXPECT_NE(forcePopup(), nullptr);
      EXPECT_EQ(app_->getLayerState(), kForcePopupSubLayer);
      EXPECT_EQ(journeyEvents("ForcedClaim_AppUpdate").size(), 1u);

      // Its "Upgrade now" line pressed instead, and refused again where the
      // phone wants its reason told: the message after two seconds, closed
      // by its button.
      desktop_->setAnswer(host::classes::kActivity, "shouldShowConsentMsg", host::Value(true));
      before = reports(kPermissionNs).size();
      engine::Node* link = tagged(forcePopup(), ForcePopupLayer::kLinkAreaTag);
      ASSERT_NE(link, nullptr) << driver_->printTree(forcePopup());
      driver_->tap(e2e_client::centreOf(link));
      playFor(0.3);
      host::native::deviceHelper::externalStorageImageCb(false, "");
      PopUpDialog* rationale = awaitMessage(kStorageRationale, 2.0);
      ASSERT_NE(rationale, nullptr) << driver_->printTree(scene());
      shot("storage_rationale");
      EXPECT_NE(joined(rationale).find("Quan Drelo|"), std::string::npos) << joined(rationale);
      ASSERT_NO_FATAL_FAILURE(expectReported(before, "storage_permission"));
      ASSERT_NO_FATAL_FAILURE(tapButton(rationale, PopUpDialog::kNegativeButtonTag));
      ASSERT_TRUE(playOn([&] { return gone(rationale); }));
      EXPECT_EQ(settingsOpened(), settings + 1);
      EXPECT_EQ(dialogCount(), 0u);
      ASSERT_NO_FATAL_FAILURE(forcedPopupHolds("after the refusals"));
      EXPECT_EQ(journeyEvents("ForcedClaim_AppUpdate").size(), 2u);
      break;
    }
    case Step::kNoDocument: {
      playFor(2.0);
      shot("no_document");
      EXPECT_EQ(forcePopup(), nullptr) << "a popup with nothing to show blocks the lobby\n"
                                       << driver_->printTree(scene());
      EXPECT_NE(app_->getLayerState(), kForcePopupSubLayer);
      ASSERT_NO_FATAL_FAILURE(exitQuestionComesAndGoes("the lobby without a popup"));
      break;
    }
    case Step::kPermissions: {
      shot("lobby");
      // One row per refusal: the host's callback, the dialog's text, the
      // player's answer, whether the app's settings open, the report.
      enum class Answer { kOk, kCancel, kBack, kOutside };
      struct Refusal {
        const char* name;
        void (*host)();
        const char* text;
        Answer answer;
        const char* permission;
      };
      const Refusal refusals[] = {
          {"storage_ok", [] { host::native::activity::onShowStoragePermission(); }, kProfileStorageText, Answer::kOk,
           "storage_permission"},
          {"telephone_cancel", [] { host::native::activity::onShowTelephonePermission(); }, kTelephoneText,
           Answer::kCancel, "telephone_permission"},
          {"location_back", [] { host::native::locationRetriever::onShowLocationPermission(); }, kLocationText,
           Answer::kBack, "location_permission"},
          {"storage_outside", [] { host::native::activity::onShowStoragePermission(); }, kProfileStorageText,
           Answer::kOutside, "storage_permission"},
      };
      for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const std::size_t before = reports(kPermissionNs).size();
        const std::size_t settings = settingsOpened();
        refusal.host();
        PopUpDialog* shown = awaitMessage(refusal.text, 1.0);
        ASSERT_NE(shown, nullptr) << driver_->printTree(scene());
        playFor(0.3);
        shot(refusal.name);
        EXPECT_EQ(messages().size(), 1u);
        const std::string texts = joined(shown);
        for (const char* text : {"Quandrelo|", "Ok|", "Cancel|"}) {
          EXPECT_NE(texts.find(text), std::string::npos) << text << " in " << texts;
        }
        ASSERT_NO_FATAL_FAILURE(expectReported(before, refusal.permission));
        switch (refusal.answer) {
          case Answer::kOk: {
            // Two quick taps on Ok, the second before the next frame: one answer.
            engine::Node* ok = visibleButton(shown, PopUpDialog::kPositiveButtonTag);
            ASSERT_NE(ok, nullptr) << driver_->printTree(shown);
            const engine::Vec2 at = e2e_client::centreOf(ok);
            driver_->tap(at);
            driver_->tap(at);
            break;
          }
          case Answer::kCancel:
            ASSERT_NO_FATAL_FAILURE(tapButton(shown, PopUpDialog::kNegativeButtonTag));
            break;
          case Answer::kBack:
            driver_->pressBack();
            break;
          case Answer::kOutside:
            // This kind keeps its buttons' order and takes no tap outside.
            driver_->tap(engine::Vec2(20, 20));
            playFor(0.5);
            EXPECT_FALSE(gone(shown)) << "a tap outside closed it";
            ASSERT_NO_FATAL_FAILURE(tapButton(shown, PopUpDialog::kNegativeButtonTag));
            break;
        }
        ASSERT_TRUE(playOn([&] { return gone(shown); })) << "the dialog stayed";
        playFor(0.5);
        EXPECT_EQ(settingsOpened(), settings + (refusal.answer == Answer::kOk ? 1 : 0));
        EXPECT_EQ(dialogCount(), 0u) << "the answer reached the lobby\n" << driver_->printTree(scene());
        EXPECT_EQ(reports(kPermissionNs).size(), before + 1) << "reported twice";
      }

      // A refusal while another's dialog is open: the second dialog over the
      // first, the back key closing the top one, then the other.
      const std::size_t before = reports(kPermissionNs).size();
      host::native::activity::onShowTelephonePermission();
      ASSERT_NE(awaitMessage(kTelephoneText, 1.0), nullptr);
      host::native::activity::onShowStoragePermission();
      ASSERT_NE(awaitMessage(kProfileStorageText, 1.0), nullptr);
      playFor(0.3);
      shot("two_dialogs");
      ASSERT_EQ(messages().size(), 2u) << driver_->printTree(scene());
      EXPECT_NE(joined(topMessage()).find(kProfileStorageText), std::string::npos) << joined(topMessage());
      driver_->pressBack();
      ASSERT_TRUE(playOn([&] { return messages().size() == 1; }));
      EXPECT_NE(joined(topMessage()).find(kTelephoneText), std::string::npos) << joined(topMessage());
      shot("two_dialogs_one_left");
      driver_->pressBack();
      ASSERT_TRUE(playOn([&] { return messages().empty(); }));
      playFor(0.5);
      EXPECT_EQ(dialogCount(), 0u) << "the back key reached the lobby";
      ASSERT_TRUE(playOn([&] { return reports(kPermissionNs).size() == before + 2; }));
      break;
    }
    case Step::kNotification: {
      // Notifications off and the server asks with its own text: its dialog
      // after a second, nothing reported; Settings opens the app's settings.
      desktop_->setAnswer(host::classes::kActivity, "isNotificationEnabled", host::Value(false));
      std::size_t reported = reports(kNotificationNs).size();
      ASSERT_NO_FATAL_FAILURE(peerAsks(kBot, kBotPassword, "test:iq:dialogroads:notif_popup"));
      PopUpDialog* asked = awaitMessage(kNotificationText, 0);
      ASSERT_NE(asked, nullptr) << driver_->printTree(scene());
      playFor(0.3);
      shot("notifications_off");
      const std::string texts = joined(asked);
      for (const char* text : {"Quandrelo|", "Settings|", "Cancel|"}) {
        EXPECT_NE(texts.find(text), std::string::npos) << text << " in " << texts;
      }
      const std::size_t settings = settingsOpened();
      ASSERT_NO_FATAL_FAILURE(tapButton(asked, PopUpDialog::kPositiveButtonTag));
      ASSERT_TRUE(playOn([&] { return gone(asked); }));
      EXPECT_EQ(settingsOpened(), settings + 1);
      playFor(1.0);
      EXPECT_EQ(reports(kNotificationNs).size(), reported) << "reported while its dialog was shown";

      // Asked again without a text: notifications on are reported "on" as the
      // server's answer; off, "off" as its answer; no dialog either time.
      struct Ask {
        bool enabled;
        const char* status;
      };
      for (const Ask ask : {Ask{true, "on"}, Ask{false, "off"}}) {
        SCOPED_TRACE(ask.status);
        desktop_->setAnswer(host::classes::kActivity, "isNotificationEnabled", host::Value(ask.enabled));
        reported = reports(kNotificationNs).size();
        ASSERT_NO_FATAL_FAILURE(peerAsks(kBot, kBotPassword, "test:iq:dialogroads:notif_plain"));
        ASSERT_TRUE(playOn([&] { return reports(kNotificationNs).size() > reported; })) << "nothing reported";
        const std::string body = reports(kNotificationNs).back();
        EXPECT_NE(body.find(std::string("<status>") + ask.status + "</status>"), std::string::npos) << body;
        EXPECT_NE(body.find("<serverreply>true</serverreply>"), std::string::npos) << body;
        playFor(1.5);
        EXPECT_EQ(dialogCount(), 0u) << driver_->printTree(scene());
        EXPECT_EQ(reports(kNotificationNs).size(), reported + 1);
      }
      break;
    }
    case Step::kFromPage: {
      // The page's gallery question refused: the page closes, the dialog
      // explains and the refusal is reported.
      ASSERT_NO_FATAL_FAILURE(peerAsks(kBot, kBotPassword, "test:iq:dialogroads:page"));
      ASSERT_TRUE(playOn([&] {
        WebViewLayer* page = web::getRunninWebView();
        return page && page->webView() && !page->webView()->getURL().empty();
      })) << "no page opened\n" << driver_->printTree(scene());
      playFor(0.5);
      shot("page");
      const std::size_t before = reports(kPermissionNs).size();
      host::native::webViewScript::checkGalleryPermission(false);
      PopUpDialog* shown = awaitMessage(kProfileStorageText, 1.0);
      ASSERT_NE(shown, nullptr) << driver_->printTree(scene());
      playFor(0.3);
      shot("refused_from_page");
      EXPECT_EQ(web::getRunninWebView(), nullptr) << "the page stayed over the dialog";
      EXPECT_EQ(app_->getSceneLayer()->getChildByTag(PopUpDialog::kWebViewTag), nullptr);
      ASSERT_NO_FATAL_FAILURE(expectReported(before, "storage_permission"));
      ASSERT_NO_FATAL_FAILURE(tapButton(shown, PopUpDialog::kNegativeButtonTag));
      ASSERT_TRUE(playOn([&] { return gone(shown); }));
      // The page granted the gallery: nothing is said or sent.
      host::native::webViewScript::checkGalleryPermission(true);
      playFor(1.5);
      EXPECT_EQ(dialogCount(), 0u);
      EXPECT_EQ(reports(kPermissionNs).size(), before + 1);
      break;
    }
    case Step::kBanners: {
      // Two game requests while a refusal's dialog is open: their banners one
      // after the other; the dialog stays until the player answers it, and
      // its button takes the tap while a banner shows.
      host::native::activity::onShowTelephonePermission();
      PopUpDialog* shown = awaitMessage(kTelephoneText, 1.0);
      ASSERT_NE(shown, nullptr);
      ASSERT_NO_FATAL_FAILURE(peerAsks(kBot, kBotPassword, "test:iq:dialogroads:invites"));
      std::vector<std::string> seen;
      std::size_t most = 0;
      ASSERT_TRUE(playOn([&] {
        std::size_t count = 0;
        for (engine::Node* child : app_->getSceneLayer()->getChildren()) {
          if (child->getTag() != kBannerTag) continue;
          ++count;
          const std::string text = joined(child);
          if (seen.empty() || seen.back() != text) {
            seen.push_back(text);
            if (seen.size() == 1) {
              playFor(0.8);
              shot("banner_over_dialog");
            }
          }
        }
        most = std::max(most, count);
        return seen.size() == 2 && count == 0;
      }, 30)) << seen.size() << " banners";
      EXPECT_EQ(seen, (std::vector<std::string>{"Game request from Meera.|", "Game request from Nila.|"}));
      EXPECT_EQ(most, 1u) << "banners over each other";
      EXPECT_EQ(requestsCount(), "2");
      EXPECT_FALSE(gone(shown)) << "a banner took the dialog";
      ASSERT_NO_FATAL_FAILURE(peerAsks(kBot, kBotPassword, "test:iq:dialogroads:invites"));
      ASSERT_TRUE(playOn([&] { return app_->getSceneLayer()->getChildByTag(kBannerTag) != nullptr; }));
      playFor(0.8);
      ASSERT_NO_FATAL_FAILURE(tapButton(shown, PopUpDialog::kNegativeButtonTag));
      ASSERT_TRUE(playOn([&] { return gone(shown); })) << "the tap under a banner did not reach the dialog";
      ASSERT_TRUE(playOn([&] { return app_->getSceneLayer()->getChildByTag(kBannerTag) == nullptr; }, 30));
      EXPECT_EQ(dialogCount(), 0u);
      break;
    }
    case Step::kTurned: {
      const bool held = forcePopup() != nullptr;
      for (const bool upright : {true, false}) {
        SCOPED_TRACE(upright ? "upright" : "sideways");
        MainScene* before = lobby();
        if (upright) {
          app_->applicationScreenSizeChanged(640, 960);
        } else {
          app_->applicationScreenSizeChanged(960, 640);
        }
        ASSERT_TRUE(playOn([&] {
          MainScene* now = lobby();
          return now != nullptr && now != before && now->getChildByTag(MainScene::kGameScrollViewTag) != nullptr;
        })) << driver_->printTree(scene());
        playFor(1.0);
        shot(upright ? "upright" : "sideways");
        EXPECT_EQ(app_->isPortraitMode(), upright);
        if (!held) {
          EXPECT_EQ(forcePopup(), nullptr) << "a claimed popup came back";
          EXPECT_EQ(dialogCount(), 0u);
          continue;
        }
        ASSERT_NE(forcePopup(), nullptr) << "the rebuilt lobby lost the forced popup\n" << driver_->printTree(scene());
        engine::Node* panel = forcePopup()->getChildByTag(ForcePopupLayer::kPanelTag);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getChildByTag(ForcePopupLayer::kFooterTag) != nullptr, !upright) << "the footer band";
        EXPECT_NE(panel->getChildByTag(ForcePopupLayer::kButtonTag), nullptr);
        std::size_t popups = 0;
        for (engine::Node* child : lobby()->getChildren()) popups += child->getTag() == kForcePopupTag ? 1 : 0;
        EXPECT_EQ(popups, 1u) << "two forced popups on the lobby";
      }
      if (held) {
        ASSERT_NO_FATAL_FAILURE(forcedPopupHolds("turned"));
      }
      break;
    }
    case Step::kJoinRefused: {
      // The refusal with the server's buttons: its text, its two buttons with
      // a text and "Close"; a button runs its link and the dialog stays.
      const std::size_t opened = desktop_->openedAddresses().size();
      ASSERT_NO_FATAL_FAILURE(joinFromLobby([&](const std::function<bool()>& done) { return playOn(done); }));
      PopUpDialog* refused = awaitMessage("This table is for verified players.", 0);
      ASSERT_NE(refused, nullptr) << driver_->printTree(scene());
      playFor(0.5);
      shot("refused_with_buttons");
      EXPECT_EQ(messages().size(), 1u);
      std::vector<engine::Node*> links;
      e2e_client::findNode(refused, [&](engine::Node* node) {
        if (node->getTag() == PopUpDialog::kNegativeButtonTag && node->getParent() &&
            node->getParent()->getTag() == PopUpDialog::kErrorRowTag) {
          links.push_back(node);
        }
        return false;
      });
      ASSERT_EQ(links.size(), 2u) << "a button without a text is shown\n" << driver_->printTree(refused);
      EXPECT_NE(joined(links[0]).find("Verify in browser|"), std::string::npos) << joined(links[0]);
      EXPECT_NE(joined(links[1]).find("Later|"), std::string::npos) << joined(links[1]);
      EXPECT_NE(joined(refused).find("Close|"), std::string::npos);
      EXPECT_EQ(visibleButton(refused, PopUpDialog::kPositiveButtonTag), nullptr) << "an Ok beside the server's buttons";
      ASSERT_TRUE(driver_->tap(links[0]));
      ASSERT_TRUE(playOn([&] { return desktop_->openedAddresses().size() > opened; })) << "the link opened nothing";
      EXPECT_EQ(desktop_->openedAddresses().back().rfind(web().httpsUrl() + "/verify.html", 0), 0u)
          << desktop_->openedAddresses().back();
      playFor(0.5);
      EXPECT_FALSE(gone(refused)) << "a link button closed the dialog";
      ASSERT_TRUE(driver_->tap(links[1]));
      playFor(0.5);
      EXPECT_FALSE(gone(refused));
      EXPECT_EQ(desktop_->openedAddresses().size(), opened + 1);
      shot("after_links");
      driver_->pressBack();
      ASSERT_TRUE(playOn([&] { return gone(refused); })) << "the back key left it";
      playFor(0.5);
      EXPECT_EQ(dialogCount(), 0u) << "the back key reached the lobby";
      EXPECT_NE(lobby(), nullptr);

      // From the stake chooser still open, a refusal without buttons: Ok and
      // Close; Ok closes it.
      engine::Node* stakes = tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag);
      ASSERT_NE(stakes, nullptr) << driver_->printTree(scene());
      engine::Node* stake = driver_->findByName("0", stakes);
      ASSERT_NE(stake, nullptr);
      ASSERT_TRUE(driver_->tap(stake));
      engine::Node* question = nullptr;
      ASSERT_TRUE(playOn([&] {
        return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
      })) << driver_->printTree(scene());
      driver_->tap(tagged(question, PopUpDialog::kPositiveButtonTag));
      PopUpDialog* full = awaitMessage("The table is full.", 0);
      ASSERT_NE(full, nullptr) << driver_->printTree(scene());
      playFor(0.5);
      shot("refused_plain");
      EXPECT_NE(joined(full).find("Ok|"), std::string::npos) << joined(full);
      EXPECT_NE(joined(full).find("Close|"), std::string::npos) << joined(full);
      ASSERT_NO_FATAL_FAILURE(tapButton(full, PopUpDialog::kPositiveButtonTag));
      ASSERT_TRUE(playOn([&] { return gone(full); }));
      playFor(0.5);
      EXPECT_EQ(dialogCount(), 0u);
      EXPECT_EQ(desktop_->openedAddresses().size(), opened + 1);
      break;
    }
    case Step::kAge: {
      shot("login");
      // Left alone, the question closes itself after its five seconds.
      ASSERT_NO_FATAL_FAILURE(tapContinue());
      PopUpDialog* first = awaitMessage(kAgeText, 0);
      ASSERT_NE(first, nullptr) << driver_->printTree(scene());
      playFor(0.3);
      shot("age_question");
      EXPECT_NE(joined(first).find("Close|"), std::string::npos) << joined(first);
      EXPECT_EQ(loadingBox(), nullptr) << "the login went on without the age";
      playFor(4.2);
      EXPECT_FALSE(gone(first)) << "closed before its time";
      ASSERT_TRUE(playOn([&] { return gone(first); }, 2)) << "the question stayed after its time";
      playFor(0.5);
      EXPECT_EQ(dialogCount(), 0u);

      // Closed early by its button, its time does not close the next one;
      // the back key and a tap outside close it too.
      ASSERT_NO_FATAL_FAILURE(tapContinue());
      PopUpDialog* second = awaitMessage(kAgeText, 0);
      ASSERT_NE(second, nullptr);
      playFor(1.0);
      ASSERT_NO_FATAL_FAILURE(tapButton(second, PopUpDialog::kNegativeButtonTag));
      ASSERT_TRUE(playOn([&] { return gone(second); }));
      playFor(1.0);
      ASSERT_NO_FATAL_FAILURE(tapContinue());
      PopUpDialog* third = awaitMessage(kAgeText, 0);
      ASSERT_NE(third, nullptr);
      playFor(3.5);  // past the second's five seconds
      EXPECT_FALSE(gone(third)) << "the closed question's time closed the next one";
      EXPECT_EQ(messages().size(), 1u);
      shot("age_again");
      driver_->pressBack();
      ASSERT_TRUE(playOn([&] { return gone(third); })) << "the back key left it";
      ASSERT_NO_FATAL_FAILURE(tapContinue());
      PopUpDialog* fourth = awaitMessage(kAgeText, 0);
      ASSERT_NE(fourth, nullptr);
      driver_->tap(engine::Vec2(20, 20));
      ASSERT_TRUE(playOn([&] { return gone(fourth); })) << "a tap outside left it";
      playFor(6.0);
      EXPECT_EQ(dialogCount(), 0u);
      EXPECT_NE(loginScreen(), nullptr);
      EXPECT_EQ(loadingBox(), nullptr);
      break;
    }
  }
}

TEST_P(DialogRoadsE2ETest, Road) {
  ASSERT_NO_FATAL_FAILURE(launched());
  for (Step step : GetParam().steps) {
    ASSERT_NO_FATAL_FAILURE(play(step)) << "step " << static_cast<int>(step);
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, DialogRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new DialogRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
