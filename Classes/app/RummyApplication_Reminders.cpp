// Tournament reminders: the host sets and deletes the device reminders, the
// application keeps the list of those the host reported as set (the stored
// settings of ReminderStore.h), tells the server, and confirms each step in
// the lobby's tournament notification banner, which also shows the server's
// tournament notices.

#include <memory>
#include <string>
#include <vector>

#include "ReminderStore.h"
#include "RequestRoad.h"
#include "RummyApplication.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "velmo/AppHooks.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/MTTReminderSetStruct.h"
#include "xmpp/tasks/lobby/MTTReminderSetNotifierTask.h"

namespace {

// Marks the application's own notices, and is also the only type showMTTNotification puts in the
// banner.
constexpr const char* kNoticeKind = "mtt_notification";
constexpr double kNoticeSeconds = 10.0;
constexpr int kBannerTag = 1407;
// The largest 32-bit signed value, so no sibling in the lobby can have a higher local order.
constexpr int kBannerLocalZ = 2147483647;
// This is 2 to the power 31, which a float holds exactly; 2147483647 would be rounded to it.
constexpr float kBannerGlobalZOverWebView = 2147483648.0f;

// The four settings describe one list: count and escaped tell how text is to be read. With nothing
// stored, the defaults give an empty list.
appcore::StoredReminderList readStoredList() {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  appcore::StoredReminderList list;
  list.anySaved = store->getBoolForKey(appcore::kAnyReminderSavedKey, false);
  list.text = store->getStringForKey(appcore::kAllRemindersValuesKey, "");
  list.count = store->getIntegerForKey(appcore::kNumberOfRemindersKey, 0);
  list.escaped = store->getBoolForKey(appcore::kRemindersEscapedKey, false);
  return list;
}

// All four values are written together, since a new text with an old count or escape mark would be
// read back wrongly.
void writeStoredList(const appcore::StoredReminderList& list) {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setStringForKey(appcore::kAllRemindersValuesKey, list.text);
  store->setIntegerForKey(appcore::kNumberOfRemindersKey, list.count);
  store->setBoolForKey(appcore::kRemindersEscapedKey, list.escaped);
  store->setBoolForKey(appcore::kAnyReminderSavedKey, list.anySaved);
}

// Turns the stored text into triples and then into a map keyed by tournament id, so repeated
// entries for one id end up as a single reminder.
appcore::ReminderMap storedReminders(const appcore::StoredReminderList& list) {
  return appcore::collapseReminders(appcore::readReminderTriples(list.text, list.count, list.escaped));
}

std::string setNotice(const std::string& name) {
  return "Your reminder is successfully set for the " + name + " tournament.";
}

}  // namespace

// ---- Setting and deleting ----

void RummyApplication::createMTTReminder(const std::string& mttId, const std::string& name,
                                         const std::string& maxPrize, const std::string& startTime,
                                         const std::string& header, const std::string& link) {
  const appcore::StoredReminderList stored = readStoredList();
  // A reminder already in the list is not set on the device a second time; the player just sees
  // the same confirmation again.
  if (stored.anySaved && storedReminders(stored).count(mttId)) {
    showReminderNotice(setNotice(name));
    return;
  }
  // Nothing is stored at this point. The list grows only when the host reports back through the
  // saveReminderDetails hook.
  GameHelper::setMTTReminder(mttId, name, maxPrize, startTime, header, link);
}

void RummyApplication::saveReminderDetails(const std::string& mttId, const std::string& hostText,
                                           const std::string& name, const std::string& startTime) {
  showReminderNotice(setNotice(name));
  sendMTTIdIfReminderSet(mttId);
  // The host's text is kept because deleteMTTReminder must hand it back to the host. The name is
  // not stored, which is why deleting takes it as a parameter.
  writeStoredList(appcore::appendReminder(readStoredList(), {mttId, hostText, startTime}));
}

void RummyApplication::sendMTTIdIfReminderSet(const std::string& mttId) {
  using Task = Zuver_Ediriz::MTTReminderSetNotifierTask;
  const std::string service = request_road::gameService();
  // The reply is ignored: the confirmation and the stored list do not wait for the server.
  request_road::sendFor<Task>(
      *this, [service, mttId](Task& task) { task.sendMttIdToServer(service, mttId); },
      [](bool, std::unique_ptr<Zuver_Ediriz::MTTReminderSetStruct>) {});
}

void RummyApplication::deleteMTTReminder(const std::vector<std::string>& mttIds, const std::string& name) {
  appcore::ReminderMap reminders = storedReminders(readStoredList());
  for (const std::string& id : mttIds) {
    const auto found = reminders.find(id);
    // An id with no stored reminder has no host text to delete by, so it is skipped. For ids 7 and
    // 9 with only 7 stored, the host gets one deletion.
    if (found == reminders.end()) continue;
    // Must come before the erase, which invalidates the iterator that holds the host text.
    GameHelper::deleteMTTRem(found->second.hostText, name);
    reminders.erase(found);
  }
  // Written once, after the loop, from the map; repeated entries in the old text are therefore
  // gone as well.
  writeStoredList(appcore::writeReminderMap(reminders));
}

void RummyApplication::deletedReminderDetails(const std::string& text, bool asMessage) {
  // With asMessage the text is the whole notice, otherwise it is the tournament's name: "Gold"
  // gives "Your reminder is successfully removed for the Gold tournament."
  showReminderNotice(asMessage ? text : "Your reminder is successfully removed for the " + text + " tournament.");
}

void RummyApplication::installReminderHooks() {
  // Starts from a copy of the installed hooks and changes two of them, so the others survive when
  // the set is installed again.
  velmo::AppHooks hooks = *velmo::AppHooks::get();
  std::shared_ptr<talk_base::SafetyFlag> alive = requestGuard();
  // The host's callbacks arrive on the main thread already.
  hooks.saveReminderDetails = [this, alive](std::string id, std::string hostText, std::string name,
                                            std::string start) {
    // The hooks can outlive this object, so the flag is tested before it is used.
    if (alive->alive()) saveReminderDetails(id, hostText, name, start);
  };
  hooks.deletedReminderDetails = [this, alive](std::string text, bool asMessage) {
    if (alive->alive()) deletedReminderDetails(text, asMessage);
  };
  velmo::AppHooks::install(std::move(hooks));
}

// ---- The tournament notification banner ----

void RummyApplication::showReminderNotice(const std::string& message) {
  auto notice = std::make_unique<Zuver_Ediriz::MTTNotificationStruct>();
  notice->msg = message;
  notice->type = kNoticeKind;
  notice->timeout = kNoticeSeconds;
  showMTTNotification(notice.release(), false);
}

const Zuver_Ediriz::MTTNotificationStruct* RummyApplication::getMTTNotificationInfo() const {
  return m_mttNotificationInfo.get();
}

void RummyApplication::showMTTNotification(Zuver_Ediriz::MTTNotificationStruct* notice, bool fromPush) {
  std::unique_ptr<Zuver_Ediriz::MTTNotificationStruct> owned(notice);
  if (!owned) return;
  // Kept before the checks below, so getMTTNotificationInfo returns the newest notice even when no
  // banner is shown. The previous notice is destroyed here, and pointers to it end with it.
  m_mttNotificationInfo = std::move(owned);
  const Zuver_Ediriz::MTTNotificationStruct& kept = *m_mttNotificationInfo;
  engine::Node* lobby = getSceneLayerKind() == appcore::SceneLayerKind::kLobby ? getSceneLayer() : nullptr;
  if (kept.type != kNoticeKind || !lobby) return;
  const Zuver_Ediriz::GameStuffStruct* config = getGameStuff();
  // While the configuration asks for an update or mission popup, the notice is kept but gets no
  // banner.
  if (config && (config->show_update_popup || config->show_mission_popup)) return;
  const bool webView = webViewLayerShowing();
  if (webView) {
    if (engine::Node* old = lobby->getChildByTag(kBannerTag)) old->removeFromParentAndCleanup(true);
  }
  engine::Node* banner = m_tournamentHooks.createNotificationInfoBanner
                             ? m_tournamentHooks.createNotificationInfoBanner(fromPush)
                             : nullptr;
  if (!banner) return;
  banner->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  const engine::Size area = lobby->getContentSize();
  // In landscape the banner starts a fifth of the way in: 256 for a lobby 1280 wide. In portrait
  // it starts at 0.
  const float x = window.width > window.height ? 0.2f * area.width : 0.0f;
  // The anchor's height is 0, so y is the banner's lower edge: a banner 100 high in a lobby 720
  // high sits at 620 and ends at the top.
  banner->setPosition(engine::Vec2(x, area.height - banner->getContentSize().height));
  lobby->addChild(banner, kBannerLocalZ, kBannerTag);
  // Called after addChild, so the hook gets a banner that already has its place and parent.
  if (m_tournamentHooks.updateMttNotificationInfo) m_tournamentHooks.updateMttNotificationInfo(banner);
  if (webView) banner->setGlobalZOrder(kBannerGlobalZOverWebView);
}
