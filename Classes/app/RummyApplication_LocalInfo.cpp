// The local information file of the static content server: its request,
// the records and stored settings it fills, and "signUpInfo.json".

#include "RummyApplication.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <fstream>

#include "AnalyticsRules.h"
#include "LocalInfoDocument.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "xmpp/records/GooglePlayConfirmationMsgStruct.h"
#include "xmpp/records/SignUpInfoStruct.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/records/WelcomeMsgStruct.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kLocalInfoPath = "/tutorial/localinfo.json";
constexpr const char* kSignUpFileName = "signUpInfo.json";
// Upper limit for the lines written to the file; the list in memory may be longer.
constexpr std::size_t kSignUpFileLines = 6;

constexpr const char* kUserOrientationKey = "userOrientation";
constexpr const char* kOrientationChosenKey = "enablePortriatClicked";
constexpr const char* kDisclosureAcceptedKey = "ProminentDisclouserAccepted";
constexpr const char* kAgeConfirmedKey = "importantConfirmation";
// The install tracker's request type for orientations from this file.
constexpr int kOrientationRequestType = 2;
// The package name of the store build; only it shows the permission disclosure.

struct DefaultSignUpLine {
  const char* text;
  const char* image;
};

// Six rows, as many as the file takes, so the defaults are written in full.
constexpr DefaultSignUpLine kDefaultSignUpLines[] = {
    {"FASTEST MOBILE RUMMY GAME", "qd_login_icon1.png"}, {"ULTIMATE SIGNUP BONUS", "qd_login_icon2.png"},
    {"LOWEST PROCESSING FEE", "qd_login_icon3.png"},     {"24*7 CUSTOMER SUPPORT", "qd_login_icon4.png"},
    {"100% LEGAL AND SECURE", "qd_login_icon5.png"},     {"VIP SERVICES", "qd_login_icon6.png"},
};

constexpr const char* kDefaultWelcomeText = "Welcome to Quandrelo!-You are one step away to get-Rs75 cash.";

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

std::string signUpFilePath() { return engine::FileUtils::getInstance()->getWritablePath() + kSignUpFileName; }

bool isStoreBuild() { return appcore::isStoreBuildPackage(velmo::DeviceHelper::getInstance()->getPackageName()); }

}  // namespace

// Holds what the document filled in. The static appliers touch only stored settings and hooks; the
// others also write the records below.
struct RummyApplication::LocalInfoArea {
  // The request in flight was the configuration handler's: only its
  // orientation schedule applies (localInfoOrientationOnly).
  bool orientationOnly = false;
  // Null until setDummySignUpInfo runs, and storeDataInJson writes no file while it is null.
  std::unique_ptr<std::vector<Zuver_Ediriz::SignUpInfoStruct>> signUpInfo;
  std::unique_ptr<Zuver_Ediriz::WelcomeMsgStruct> welcomeMsg;
  std::unique_ptr<Zuver_Ediriz::GooglePlayConfirmationMsgStruct> googlePlayConfirmationMsg;

  static void applyConfigurationOrientation(RummyApplication& app,
                                            const std::vector<LocalInfoDocument::Orientation>& entries);
  static void applyFullOrientation(RummyApplication& app, const std::vector<LocalInfoDocument::Orientation>& entries);
  static void applyAtt(RummyApplication& app, const std::vector<LocalInfoDocument::AttPrompt>& prompts);
  void applySignUpInfo(const std::vector<LocalInfoDocument::SignUpLine>& lines);
  void applyStoreConfirmation(RummyApplication& app, const std::vector<LocalInfoDocument::StoreConfirmation>& list);
  void applyWelcome(const std::vector<LocalInfoDocument::Welcome>& choices);
};

// Must stand after the struct's definition in this file, since deleting needs the complete type.
void RummyApplication::AreaDeleter::operator()(LocalInfoArea* area) const { delete area; }

// Created on first use. The const getters at the end test m_localInfo instead, and so return null
// before anything was requested or set.
RummyApplication::LocalInfoArea& RummyApplication::localInfoArea() {
  if (!m_localInfo) m_localInfo.reset(new LocalInfoArea());
  return *m_localInfo;
}

void RummyApplication::getSignUpInfoFromPhp(bool orientationOnly) {
  if (m_contentHosts.staticContentUrl.empty()) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, kLogTag, "no static content server: %s not asked",
                                        kLocalInfoPath);
    return;
  }
  auto request = engine::network::HttpRequest::create();
  request->setUrl(m_contentHosts.staticContentUrl + kLocalInfoPath);
  request->setRequestType(engine::network::HttpRequest::Type::GET);
  // Captured next to this because the reply can arrive after the application object is gone; the
  // flag is then the one thing the callback may read.
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  request->setResponseCallback([this, alive](engine::network::HttpClient*, engine::network::HttpResponse* response) {
    if (!alive->alive() || response == nullptr) return;
    // A reply that arrives in the background is dropped, not kept for later: its content applies
    // only after another request.
    if (IsApplicationRunningInBackground()) {
      velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag,
                                          "in onHttpRequestCompleted Function in background");
      return;
    }
    // Any other status leaves the records, the settings and the file as they were.
    if (response->getResponseCode() != 200) return;
    parseJsonForSignUp(response->getResponseDataString());
  });
  engine::network::HttpClient::getInstance()->send(request);
  // A later request overwrites the flag: the reply reads the one in force.
  localInfoArea().orientationOnly = orientationOnly;
}

void RummyApplication::parseJsonForSignUp(const std::string& text) {
  LocalInfoArea& area = localInfoArea();
  const LocalInfoDocument document = LocalInfoDocument::parse(text);
  // Read before any section is applied. It holds back only the full orientation road; the
  // configuration handler's road does not consult it.
  const bool orientationChosen = store()->getBoolForKey(kOrientationChosenKey, false);
  if (area.orientationOnly) {
    // Cleared once used, so a later parse without a new request handles the whole document. The
    // return skips the other sections and the file.
    area.orientationOnly = false;
    if (document.orientation) LocalInfoArea::applyConfigurationOrientation(*this, *document.orientation);
    return;
  }
  // Applied before storeDataInJson below, so that the file gets the new lines and not those they
  // replace.
  if (document.signUpInfo) area.applySignUpInfo(*document.signUpInfo);
  if (document.orientation && !orientationChosen) LocalInfoArea::applyFullOrientation(*this, *document.orientation);
  if (document.att) LocalInfoArea::applyAtt(*this, *document.att);
  if (document.googlePlayConfirmation) area.applyStoreConfirmation(*this, *document.googlePlayConfirmation);
  if (document.welcomeMsg) area.applyWelcome(*document.welcomeMsg);
  if (document.webviewHeader) {
    // Kept here unless a screen area takes the colours; every web view made later paints them.
    const LocalInfoDocument::WebviewHeader& header = *document.webviewHeader;
    if (m_contentHooks.setWebviewHeaderInfo) {
      m_contentHooks.setWebviewHeaderInfo(header.r, header.g, header.b, header.a, header.txtColor);
    } else {
      setWebviewHeaderInfo({header.r, header.g, header.b, header.a, header.txtColor});
    }
  }
  // Also after a document that did not parse: a welcome text kept from an
  // earlier one still rewrites the file.
  if (area.welcomeMsg) storeDataInJson();
}

// A date that cannot be read gives -1, the same sign as a date still to come, so callers testing
// for a negative result skip both.
double RummyApplication::diffInDate(const std::string& /*unused*/, const std::string& date) const {
  return LocalInfoDocument::daysSince(date, UtcClock::Now()).value_or(-1.0);
}

void RummyApplication::LocalInfoArea::applyConfigurationOrientation(
    RummyApplication& app, const std::vector<LocalInfoDocument::Orientation>& entries) {
  for (const LocalInfoDocument::Orientation& entry : entries) {
    // Entries run in list order and the due ones overwrite each other, so the last due entry
    // decides the stored orientation.
    if (app.diffInDate("", entry.date) < 0) continue;
    // An unchanged value is neither written nor reported. With "A" stored and due entries "A" and
    // "B", the first is passed over and the second is stored and reported once.
    if (entry.ori == store()->getStringForKey(kUserOrientationKey)) continue;
    store()->setStringForKey(kUserOrientationKey, entry.ori);
    if (app.m_contentHooks.reportOrientation) app.m_contentHooks.reportOrientation(kOrientationRequestType, entry.ori);
  }
}

void RummyApplication::LocalInfoArea::applyFullOrientation(
    RummyApplication& app, const std::vector<LocalInfoDocument::Orientation>& entries) {
  const ServerContentHooks& hooks = app.m_contentHooks;
  for (const LocalInfoDocument::Orientation& entry : entries) {
    // Unlike the configuration road, an entry that is not due is still reported, but with the
    // stored orientation and not its own.
    if (app.diffInDate("", entry.date) < 0) {
      if (hooks.reportOrientation) {
        hooks.reportOrientation(kOrientationRequestType, store()->getStringForKey(kUserOrientationKey));
      }
      continue;
    }
    // Must be read before the write below: both the change test and the rotation target depend on
    // the old value.
    const std::string previous = store()->getStringForKey(kUserOrientationKey);
    store()->setStringForKey(kUserOrientationKey, entry.ori);
    store()->flush();
    // The target follows the previous value alone, not the new one.
    if (entry.ori != previous && hooks.switchOrientation) {
      hooks.switchOrientation(LocalInfoDocument::rotationTargetAfter(previous));
    }
    // Reported for a due entry even when the value did not change; with "A" stored and a due "A"
    // there is a report but no switch.
    if (hooks.reportOrientation) hooks.reportOrientation(kOrientationRequestType, entry.ori);
  }
}

void RummyApplication::LocalInfoArea::applyAtt(RummyApplication& app,
                                               const std::vector<LocalInfoDocument::AttPrompt>& prompts) {
  const ServerContentHooks& hooks = app.m_contentHooks;
  // The host's tracking-permission status is always 0 here, so this acts
  // only where a host reports 1.
  if (GameHelper::getGlobalATTStatus() != 1) return;
  // Without the isInstallNotified hook the install counts as not yet notified, and the prompts go
  // on to be scheduled.
  if (hooks.isInstallNotified && hooks.isInstallNotified()) return;
  if (!hooks.scheduleAttPopup) return;
  for (const LocalInfoDocument::AttPrompt& prompt : prompts) {
    hooks.scheduleAttPopup(prompt.header, prompt.msg, prompt.btntxt);
  }
}

void RummyApplication::LocalInfoArea::applySignUpInfo(const std::vector<LocalInfoDocument::SignUpLine>& lines) {
  // Only setDummySignUpInfo creates the list; until then the section is ignored.
  if (!signUpInfo) return;
  // The document's lines replace the defaults instead of joining them. A present but empty section
  // leaves an empty list, and the file then gets an empty array.
  signUpInfo->clear();
  for (const LocalInfoDocument::SignUpLine& line : lines) {
    Zuver_Ediriz::SignUpInfoStruct entry;
    entry.Text = line.text;
    entry.Image = line.image;
    signUpInfo->push_back(entry);
  }
}

void RummyApplication::LocalInfoArea::applyStoreConfirmation(
    RummyApplication& app, const std::vector<LocalInfoDocument::StoreConfirmation>& list) {
  const ServerContentHooks& hooks = app.m_contentHooks;
  for (const LocalInfoDocument::StoreConfirmation& item : list) {
    // A new record for each item, so the last item's texts are the ones kept, and a pointer taken
    // earlier from the getter is no longer valid.
    googlePlayConfirmationMsg = std::make_unique<Zuver_Ediriz::GooglePlayConfirmationMsgStruct>();
    googlePlayConfirmationMsg->textNew = item.textNew;
    googlePlayConfirmationMsg->title = item.title;
    googlePlayConfirmationMsg->ButtonLabel = item.buttonLabel;
    // Each switch is written until it is true; after that nothing here changes it.
    std::optional<bool> disclosure = LocalInfoDocument::consentAccepted(item.permissionDisclosure);
    // An item without a readable answer changes nothing. With false stored, a false answer is
    // written again and may show the disclosure; a true answer is written, and later items then
    // skip this block.
    if (disclosure && !store()->getBoolForKey(kDisclosureAcceptedKey, false)) {
      store()->setBoolForKey(kDisclosureAcceptedKey, *disclosure);
      store()->flush();
      // Asks again on each such item while the answer is still false, but only in the store build.
      if (!*disclosure && isStoreBuild() && hooks.showPermissionDisclosure) hooks.showPermissionDisclosure();
    }
    std::optional<bool> age = LocalInfoDocument::consentAccepted(item.ageGetting);
    if (age && !store()->getBoolForKey(kAgeConfirmedKey, false)) {
      store()->setBoolForKey(kAgeConfirmedKey, *age);
      store()->flush();
    }
    // Called after the record is filled, so that the hook can read this item's texts through
    // getGooglePlayConfirmationMsgStruct.
    if (hooks.showStoreConfirmation) hooks.showStoreConfirmation();
  }
}

// The last matching choice wins. When none matches, the earlier text stays, whether it is the
// default or from a previous document.
void RummyApplication::LocalInfoArea::applyWelcome(const std::vector<LocalInfoDocument::Welcome>& choices) {
  const std::string platform = GameHelper::getPlatform();
  const std::string version = velmo::DeviceHelper::getAppVersion();
  for (const LocalInfoDocument::Welcome& choice : choices) {
    if (!LocalInfoDocument::welcomeMatches(choice, platform, version)) continue;
    welcomeMsg = std::make_unique<Zuver_Ediriz::WelcomeMsgStruct>();
    welcomeMsg->Text = choice.text;
  }
}

void RummyApplication::storeDataInJson() {
  LocalInfoArea& area = localInfoArea();
  // Comes before the removal, so without a list an existing file is left untouched.
  if (!area.signUpInfo) return;
  const std::string path = signUpFilePath();
  // The old file goes first; if the write below fails, there is no file until the next call, and
  // setDummySignUpInfo will then write one.
  engine::FileUtils::getInstance()->removeFile(path);

  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  writer.Key("m_welcomeMsg");
  const std::string welcome = area.welcomeMsg ? area.welcomeMsg->Text : std::string();
  // The length is passed along, so the text is written whole even if it contains a null character.
  writer.String(welcome.c_str(), static_cast<rapidjson::SizeType>(welcome.size()));
  writer.Key("m_arrayOfInfo");
  writer.StartArray();
  // A list of 8 writes 6 lines, a list of 3 writes 3, and an empty one writes an empty array.
  const std::size_t count = std::min(kSignUpFileLines, area.signUpInfo->size());
  for (std::size_t i = 0; i < count; ++i) {
    const Zuver_Ediriz::SignUpInfoStruct& line = (*area.signUpInfo)[i];
    writer.StartObject();
    writer.Key("m_info");
    writer.String(line.Text.c_str(), static_cast<rapidjson::SizeType>(line.Text.size()));
    writer.Key("m_image");
    writer.String(line.Image.c_str(), static_cast<rapidjson::SizeType>(line.Image.size()));
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();

  if (!engine::FileUtils::getInstance()->writeStringToFile(std::string(buffer.GetString(), buffer.GetSize()), path)) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_ERROR, kLogTag, "Can't write the JSON string to the file!");
  }
}

// Sets the list and the welcome text together. From here on a sign-up section is accepted, and
// each full parse rewrites the file.
void RummyApplication::setDummySignUpInfo() {
  LocalInfoArea& area = localInfoArea();
  area.signUpInfo = std::make_unique<std::vector<Zuver_Ediriz::SignUpInfoStruct>>();
  for (const DefaultSignUpLine& line : kDefaultSignUpLines) {
    Zuver_Ediriz::SignUpInfoStruct entry;
    entry.Text = line.text;
    entry.Image = line.image;
    area.signUpInfo->push_back(entry);
  }
  area.welcomeMsg = std::make_unique<Zuver_Ediriz::WelcomeMsgStruct>();
  area.welcomeMsg->Text = kDefaultWelcomeText;
  // The defaults reach the disk only when no file can be opened, so texts saved from an earlier
  // document are not overwritten at start.
  if (!std::ifstream(signUpFilePath()).good()) storeDataInJson();
}

const Zuver_Ediriz::GooglePlayConfirmationMsgStruct* RummyApplication::getGooglePlayConfirmationMsgStruct() const {
  // The area keeps ownership; null until a confirmation item has been applied.
  return m_localInfo ? m_localInfo->googlePlayConfirmationMsg.get() : nullptr;
}

const std::vector<Zuver_Ediriz::SignUpInfoStruct>* RummyApplication::getSignUpInfo() const {
  return m_localInfo ? m_localInfo->signUpInfo.get() : nullptr;
}
