// CMainApp: construction, client settings and start, the helpers and the clock.

#include "CMainApp.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "CJabber.h"
#include "CMainAppListener.h"
#include "velmo/AppHooks.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/talk_base/Clock.h"
#include "xmpp/records/UtcClock.h"
#include "jingle/talk_base/CryptString.h"
#include "jingle/talk_base/Filesystem.h"
#include "jingle/talk_base/SSLAdapter.h"

namespace {

constexpr char kStorePackageId[] = "com.fennolix.quandrelopro";

}  // namespace

CMainApp::CMainApp() : m_friendStore(std::make_unique<CFriendStore>()) {
  m_clientSettings = new buzz::XmppClientSettings();
  // The application's answer (RummyApplication::doWeNeedInstallTrack); the
  // client reports the install when it is made with the flag set.
  m_clientSettings->installTrack = velmo::AppHooks::call(&velmo::AppHooks::doWeNeedInstallTrack);
  CreateJabber(m_clientSettings);
  srand48(talk_base::Time());
}

CMainApp::~CMainApp() {
  // Callbacks still queued free their records.
  m_pushTarget->listener = nullptr;
  m_tableTarget->listener = nullptr;
  m_networkTarget.reset();
  if (m_jabber) CJabber::destruct();
}

void CMainApp::CreateJabber(buzz::XmppClientSettings* settings) {
  CJabber::init(settings);
  m_jabber = CJabber::getInstance();
  m_jabber->SignalLoggedIn.connect(this, &CMainApp::LoggedIn);
  m_jabber->SignalStateChange.connect(this, &CMainApp::StateChange);
  m_jabber->SignalLoggedOut.connect(this, &CMainApp::LoggedOut);
  m_jabber->SignalCheckForMaintenance.connect(this, &CMainApp::OnCheckForMaintenance);
  m_jabber->SignalFriendsInfo.connect(this, &CMainApp::OnFriendsList);
  m_jabber->SignalVcardInfoSuccess.connect(this, &CMainApp::OnVcardInfoSuccess);
  m_jabber->SignalVcardInfoError.connect(this, &CMainApp::OnVcardInfoError);
  m_jabber->SignalInitListeners.connect(this, &CMainApp::OnInitListeners);
  m_jabber->SignalAdminMessage.connect(this, &CMainApp::OnAdminMessageReceived);
  m_jabber->SignalPurchaseError.connect(this, &CMainApp::OnPurchaseError);
  m_jabber->SignalGamePromotionsError.connect(this, &CMainApp::OnGamePromotionsError);
  m_jabber->SignalGamePromotionsSuccess.connect(this, &CMainApp::OnGamePromotionsSuccess);
  m_jabber->SignalMessageReceived.connect(this, &CMainApp::OnMessageReceived);
  m_jabber->SignalPushTokenSet.connect(this, &CMainApp::OnSetPushTokenSuccess);
  m_jabber->SignalPushTokenError.connect(this, &CMainApp::OnSetPushTokenError);
  m_jabber->SignalDeepLink.connect(this, &CMainApp::OnDeepLinkReceived);
  m_jabber->SignalRequestTimedOut.connect(this, &CMainApp::OnRequestTimedOut);
}

void CMainApp::StartApp() {
  GameHelper::printStringInLog("1. CMainApp::StartApp");
  talk_base::InitializeSSL(nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  velmo::DeviceHelper* device = velmo::DeviceHelper::getInstance();
  const std::string password = engine::SecureStore::getInstance()->getStringForKey("pass");
  const std::string identifier = device->getUniqueIdentifier(false, nullptr);
  m_guestId = GuestIdOf(GameHelper::getDeviceType(), identifier);

  buzz::XmppClientSettings& s = *m_clientSettings;
  s.pass = talk_base::CryptString(talk_base::InsecureCryptStringImpl(password));
  s.server = talk_base::SocketAddress(m_config.serverHost, m_config.serverPort);
  s.resource = "Rummy";
  s.deviceid = identifier;
  s.path = GameHelper::getAppPath();
  s.host = m_config.xmppDomain;
  s.mac_add = device->getMacAdd();
  s.deviceid2 = device->getAndroidId();
  s.packageName = device->getPackageName();
  s.adv_id = device->getAdvertisingId();
  s.useTls = true;
  s.gameServiceDomain = m_config.gameServiceDomain;
  s.allowPlain = false;
  s.version = velmo::DeviceHelper::getAppVersion();
  s.device_model = device->getDeviceModel();
  s.device_oem = device->getDeviceOEM();
  s.device_osver = device->getDeviceOsVer();
  const std::string network = device->getNetworkType();
  s.networkType = network == "NA" || network == "WIFI" ? network : "MobileData";
  s.platform_store = s.packageName == kStorePackageId ? "playstore_android" : "android";
  s.platform = "android";
  s.billingKey = m_config.billingKey;
  if (!m_networkTarget) {
    m_networkTarget = std::make_shared<CMainApp*>(this);
    device->SetNetworkChangeListener([target = std::weak_ptr<CMainApp*>(m_networkTarget)](bool reachable) {
      const std::shared_ptr<CMainApp*> app = target.lock();
      if (app && (*app)->m_listener) (*app)->m_listener->onNetworkConnectivityChanged(reachable);
    });
  }
  GameHelper::printStringInLog("2. CMainApp::StartApp");
  if (m_listener) m_listener->onNetworkConnectivityChanged(IsNetworkAvailable());
  GameHelper::printStringInLog("3. CMainApp::StartApp");
}

void CMainApp::Configure() {
  engine::UserDefault::getInstance()->setStringForKey("user", m_clientSettings->user);
  const std::string password = m_clientSettings->pass.UrlEncode();
  engine::SecureStore::getInstance()->setStringForKey("pass", password);
  engine::UserDefault::getInstance()->flush();
  engine::SecureStore::getInstance()->flush();
}

bool CMainApp::IsNetworkAvailable() { return velmo::DeviceHelper::getInstance()->IsNetworkAvailable(); }

std::string CMainApp::GuestIdOf(int deviceType, const std::string& identifier) {
  std::string id;
  switch (deviceType) {
    case 3:
      id = "guest_" + identifier + "_android";
      break;
    case 2:
      id = identifier.find("ipad") != std::string::npos ? identifier : identifier + "ipad";
      break;
    case 1:
      id = identifier.find("iphone") != std::string::npos ? identifier : identifier + "iphone";
      break;
    default:
      break;
  }
  for (char& c : id) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return id;
}

std::string CMainApp::GetRandomID() {
  std::string id;
  for (int group = 0; group < 8; ++group) {
    if (group >= 2 && group <= 5) id += '-';
    char text[8];
    std::snprintf(text, sizeof(text), "%04x", static_cast<unsigned>(lrand48() % 9999));
    id += text;
  }
  return id;
}

std::string CMainApp::DeviceTypeText(int type) {
  switch (type) {
    case 1:
      return "iphone";
    case 2:
      return "ipad";
    case 3:
      return "android";
    case 4:
      return "wp8";
    default:
      return "Unknown";
  }
}

std::string CMainApp::GetDeviceTypeString() { return DeviceTypeText(GameHelper::getDeviceType()); }

int CMainApp::getDeviceLayoutSizeType() { return GameHelper::getDeviceLayoutSizeType(); }

float CMainApp::FontScaleOf(int sizeClass) {
  if (sizeClass == 3) return 1.4f;
  if (sizeClass == 4) return 1.7f;
  return 1.0f;
}

std::string CMainApp::GetImageCacheFilePath() {
  if (m_imageCachePath.empty()) {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath();
    talk_base::Filesystem::CreateFolder(path);
    m_imageCachePath = path;
  }
  return m_imageCachePath;
}

void CMainApp::runOnMainThread(const std::function<void()>& job) {
  if (!job) return;
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(job);
}

double CMainApp::GetUTCTimeIntervalSince1970() { return UtcClock::Now(); }

double CMainApp::GetUTCTimeIntervalSinceCurrent(double time) { return time - GetUTCTimeIntervalSince1970(); }

void CMainApp::SetClockForTesting(Clock clock) { UtcClock::Set(std::move(clock)); }
