// Friends, avatars and vCards: the friends push merged into the session's
// friend store, the player's own record, the vCard published and the ones
// that come back, Facebook picture addresses, placeholder sprites that take
// their fetched picture, and the friends-list popup. Decisions in FriendsMerge.h.

#include <utility>

#include "ChatSqliteHelper.h"
#include "Classes/model/RummyGame.h"
#include "FriendsMerge.h"
#include "LoginDecisions.h"
#include "RequestRoad.h"
#include "RummyApplication_SocialArea_internal.h"
#include "StringHelper.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "jingle/buzz/SaslMechanism.h"
#include "velmo/GameHelper.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"
#include "xmpp/records/CPPFriendsList.h"
#include "xmpp/records/FriendInfo.h"
#include "xmpp/records/VCardInfoStrt.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CMainApp.h"

namespace {

constexpr const char* kCrashTag = "RummyApplication";
constexpr const char* kScreenNameKey = "UserScreenName";
constexpr const char* kGuestAvatarKey = "GuestAvatarImageKey";
constexpr const char* kGuestNameKey = "guest_name";
// One day (24 * 60 * 60), given to each picture request that placeholderSprite makes.
constexpr std::uint32_t kAvatarTtlSeconds = 86400;

engine::UserDefault* stored() { return engine::UserDefault::getInstance(); }

// Builds a separate object on each call. mergeOwnEntry relies on this: the friend store and the
// player's own record each get one of their own.
std::unique_ptr<CFriend> friendOf(const FriendInfo& entry) {
  return std::make_unique<CFriend>(entry.name, entry.fb_id, entry.jabber_id, entry.status);
}

}  // namespace

// ---- The friends push ----

void RummyApplication::UpdateFriendsList(CPPFriendsList* friends) {
  // Both the push and the vector inside it may be null; either way nothing is merged, refreshed or
  // flushed.
  if (!friends || !friends->friends) return;
  for (const FriendInfo& entry : *friends->friends) {
    appcore::FriendMergeFacts facts;
    facts.storedUserId = stored()->getStringForKey("");
    facts.loginKind = stored()->getStringForKey(appcore::kLoginKindKey);
    // Without a session or its settings the user name stays empty, and the entry is still sorted
    // by the remaining facts.
    const buzz::XmppClientSettings* settings = m_session ? m_session->GetClientSettings() : nullptr;
    facts.xmppUserName = settings ? settings->user : std::string();
    switch (appcore::friendEntryKind(entry.fb_id, facts)) {
      case appcore::FriendEntryKind::kOwnByUserId:
        mergeOwnEntry(entry, true);
        break;
      case appcore::FriendEntryKind::kGuestOwn:
        mergeOwnEntry(entry, false);
        break;
      case appcore::FriendEntryKind::kOther:
        mergeOtherEntry(entry);
        break;
    }
  }
  // Once after the loop, so an open popup is rebuilt a single time from the finished store and not
  // for each entry.
  refreshFriendsList();
  // Empties the caller's vector but does not delete the push object. Anything that needs the
  // entries must run before this.
  friends->friends->clear();
  stored()->flush();
}

// The player's entry goes into the friend store as well as into the own record, which is why
// getFriendsMatching has to leave it out again. ownByUserId separates a match by user id from a
// guest's own entry.
void RummyApplication::mergeOwnEntry(const FriendInfo& entry, bool ownByUserId) {
  CFriendStore* store = m_session ? m_session->GetFriendStore() : nullptr;
  if (store) store->AddFriend(friendOf(entry));
  // Must come before setVcard below, which reads the friend id from m_mineInfo.
  setMineInfo(friendOf(entry));
  if (ownByUserId) {
    stored()->setStringForKey(kScreenNameKey, entry.name);
    updateChips();
    refreshMineAvatar();
  } else {
    const std::string picture = stored()->getStringForKey(kGuestAvatarKey);
    std::string name = stored()->getStringForKey(kGuestNameKey);
    // The stored guest name may be in hex form; it is decoded only when it looks like hex, so a
    // plain name passes through as it is.
    if (StringHelper::is_hex_notation(name)) name = StringHelper::hex_to_string(name);
    // A vCard is published only with both a name and a picture; with either one missing, just the
    // avatar on screen is refreshed.
    if (!name.empty() && !picture.empty()) {
      setVcard(name, picture);
    } else {
      refreshMineAvatar();
    }
  }
  if (m_chatSqliteHelper) m_chatSqliteHelper->deleteAllIncomingMessages(false);
  if (m_sessionSeams.updateIncomingMessageButton) m_sessionSeams.updateIncomingMessageButton();
  // The count read the unread lines again from the file, in the file's order:
  // an open inbox shows them so, or its rows would answer for other lines.
  refreshIncomingMessageListView();
}

void RummyApplication::mergeOtherEntry(const FriendInfo& entry) {
  CFriendStore* store = m_session ? m_session->GetFriendStore() : nullptr;
  if (!store) return;
  std::unique_ptr<CFriend> person = friendOf(entry);
  // Looked up before AddFriend, because the announcement compares the old online state with the
  // new status; after the merge the old state could be gone.
  const CFriend* known = store->GetFriendByJabberId(entry.jabber_id);
  // known is tested before isOnline(), so a contact new to the store is passed as not known and
  // not online. m_session needs no test here: a non-null store came from it.
  if (appcore::announcesStatusChange(known != nullptr, known && known->isOnline(), entry.status) &&
      m_session->m_notificationActivityEnabled) {
    showTopAnimatedNotificationWithMessage(entry.name + " is " + entry.status);
  }
  // person is empty after the move, so work on the returned pointer from here on; it may also be
  // null.
  CFriend* kept = store->AddFriend(std::move(person));
  // Only a local friend takes the pushed name over the one the store holds.
  if (kept && kept->isLocalFriend()) kept->SetFriendName(entry.name);
}

// Does nothing when there is no lobby social screen, so callers need not check which screen is up.
void RummyApplication::refreshMineAvatar() {
  if (AppSocialScreen* lobby = lobbySocialScreen()) lobby->refreshPlayerAvatar();
}

// ---- vCards ----

void RummyApplication::setVcard(const std::string& name, const std::string& picturePath) {
  const std::vector<unsigned char> bytes = engine::FileUtils::getInstance()->getDataFromFile(picturePath);
  auto* vcard = new VCardInfoStrt();
  vcard->NICKNAME = name;
  vcard->fb_id = m_mineInfo ? m_mineInfo->GetFriendId() : std::string();
  // This is the writable directory, not picturePath; the picture itself travels in BINVAL.
  vcard->photoPath = engine::FileUtils::getInstance()->getWritablePath();
  // A vCard is XML and cannot carry raw bytes, so the picture goes as Base64, which grows it by a
  // third: 300 bytes become 400 characters.
  vcard->BINVAL =
      buzz::SaslMechanism::Base64EncodeFromArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  CJabber* jabber = request_road::jabber();
  // Until SetVCard takes the record it belongs to this method, so the exit without a client has to
  // delete it.
  if (!jabber) {
    delete vcard;
    return;
  }
  jabber->SetVCard(vcard);  // the client owns the record from here
}

void RummyApplication::OnVcardInfoSuccess(VCardInfoStrt* vcard) {
  // Takes ownership at once, so the record is freed on every way out; nothing called from here may
  // keep the pointer.
  std::unique_ptr<VCardInfoStrt> owned(vcard);
  if (!owned) return;
  const buzz::XmppClientSettings* settings = m_session ? m_session->GetClientSettings() : nullptr;
  const std::string myUserName = settings ? settings->user : std::string();
  // Decides whose card it is by comparing its fb_id with the XMPP user name of this session:
  // another's card updates the friend store, the player's own updates m_mineInfo.
  if (owned->fb_id != myUserName) {
    CFriendStore* store = m_session ? m_session->GetFriendStore() : nullptr;
    if (CFriend* person = store ? store->GetFriend(owned->fb_id) : nullptr) {
      person->SetAvatarImagePath(owned->photoPath);
      // An empty nickname means no name was sent, so the known one is kept, while the picture path
      // is taken either way.
      if (!owned->NICKNAME.empty()) person->SetFriendName(owned->NICKNAME);
    }
  } else if (m_mineInfo) {
    m_mineInfo->SetAvatarImagePath(owned->photoPath);
    // Only a guest takes the name from the card; for other kinds of login the name set by the
    // friends push stays.
    if (appcore::isGuestLoginKind(stored()->getStringForKey(appcore::kLoginKindKey)) && !owned->NICKNAME.empty()) {
      m_mineInfo->SetFriendName(owned->NICKNAME);
    }
  }
  // Announced even when no friend matched the id, so listeners must cope with an id the store does
  // not know. It uses owned, which is freed on return.
  vCardReceived(owned->fb_id);
}

// ---- Avatars ----

void RummyApplication::setFacebookGraphAddress(const std::string& address) {
  // Applies to addresses built from now on; an empty address brings getUrlForFbAvatar back to the
  // default.
  socialArea().facebookGraphAddress = address;
}

std::string RummyApplication::getUrlForFbAvatar(const std::string& id) const {
  const std::string graph = m_social && !m_social->facebookGraphAddress.empty() ? m_social->facebookGraphAddress
                                                                                 : appcore::kDefaultFacebookGraphAddress;
  return appcore::facebookPictureAddress(graph, id);
}

bool RummyApplication::isInFriendStore(const std::string& jid) const {
  CFriendStore* store = m_session ? m_session->GetFriendStore() : nullptr;
  return store && store->GetFriendByJabberId(jid);
}

std::vector<RummyApplication::FriendSummary> RummyApplication::getFriendsMatching(const std::string& search) const {
  std::vector<FriendSummary> out;
  CFriendStore* store = m_session ? m_session->GetFriendStore() : nullptr;
  if (!store) return out;
  // An empty search means the whole list, not no match.
  const CFriendStore::FriendList friends =
      search.empty() ? store->GetFriendList() : store->GetFriendListContainingString(search);
  const std::string me = m_mineInfo ? m_mineInfo->GetJid().BareJid().Str() : std::string();
  for (const CFriend* contact : friends) {
    if (!contact) continue;
    const std::string address = contact->isGameFriend() ? contact->GetJid().BareJid().Str() : std::string();
    // The test for an empty me is needed: contacts that are not game friends have an empty
    // address, so without it they would all equal an unknown player and drop out of the list.
    if (!me.empty() && address == me) continue;  // the player's own entry
    FriendSummary summary;
    summary.name = contact->GetFriendName();
    summary.id = contact->GetFriendId();
    summary.address = address;
    summary.pictureLink = contact->getImageLink();
    summary.online = contact->isOnline();
    out.push_back(std::move(summary));
  }
  return out;
}

// Only looks for a file already on disk and starts no download; until one exists the answer is the
// default picture, so the result may change between calls.
std::string RummyApplication::getCachedPlayerAvatar(const std::string& id) const {
  const std::string file = velmo::WebManager::getInstance()->getCompleteFileName(getUrlForFbAvatar(id), "");
  if (!file.empty() && engine::FileUtils::getInstance()->isFileExist(file)) return file;
  return appcore::kDefaultAvatarPicture;
}

// Returns the placeholder at once and swaps the fetched picture into the same sprite later. The
// name is tried as a file first, then as a sprite frame; if both fail, null is returned and no
// request is made.
engine::Sprite* RummyApplication::placeholderSprite(const std::string& address, const char* placeholder,
                                                    bool takeFrame) {
  engine::Sprite* sprite = engine::Sprite::create(placeholder);
  if (!sprite) sprite = engine::Sprite::createWithSpriteFrameName(placeholder);
  if (!sprite) return nullptr;
  sprite->retain();  // the pending download's reference; the caller shows the sprite like any other
  // The callback may run after the application object is gone. It holds the flag by shared
  // pointer, so the flag itself can still be asked.
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  auto done = [self, alive, sprite, takeFrame](velmo::VResponse* response) {
    // alive comes first and guards self: the && chain stops there once the application is gone, so
    // IsApplicationRunningInBackground is never called on a dead object. An answer that arrives in
    // the background is dropped and the placeholder stays.
    const bool usable = alive->alive() && response && response->data && !response->data->empty() &&
                        !self->IsApplicationRunningInBackground();
    if (usable) {
      engine::Image image;
      const velmo::VResponse::Bytes& bytes = *response->data;
      if (image.initWithImageData(bytes.data(), bytes.size())) {
        engine::TextureCache* cache = engine::TextureCache::getInstance();
        // Purged before the new texture is added; afterwards, the fresh picture might itself count
        // as unused.
        cache->removeUnusedTextures();
        std::shared_ptr<engine::Texture2D> texture = cache->addImage(image, response->url);
        // A temporary sprite, needed only for the frame it builds around the texture.
        engine::Sprite* loaded = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
        // takeFrame chooses between putting in the whole frame, as medals do, and swapping the
        // texture alone, as avatars do.
        if (loaded && takeFrame) sprite->setSpriteFrame(loaded->getSpriteFrame());
        if (loaded && !takeFrame) sprite->setTexture(texture);
      }
    }
    // Outside the test on purpose: each answer, usable or not, gives back the one reference taken
    // by retain(), or the sprite would never be freed.
    sprite->release();
  };
  auto* request = new velmo::VRequest(address, done, "ImageWithTag" + address, false, kAvatarTtlSeconds, false);
  // A request that cannot start (no address, no network, in the background)
  // is dropped unanswered: the download's reference goes with it.
  if (velmo::WebManager::getInstance()->getWebPage(request) < 0) sprite->release();
  return sprite;
}

engine::Sprite* RummyApplication::getSpriteForInvitableFriend(const std::string& address) {
  return placeholderSprite(address, appcore::kDefaultAvatarPicture, false);
}

engine::Sprite* RummyApplication::getSpriteForMedals(const std::string& address) {
  return placeholderSprite(address, appcore::kMedalPlaceholderPicture, true);
}

engine::Sprite* RummyApplication::getSpriteForId(const std::string& playerId) {
  GameHelper::logCrash(kCrashTag, "getSpriteForId 1");
  engine::Sprite* sprite = engine::Sprite::create(appcore::kDefaultAvatarPicture);
  // Without a game there is nobody to look up, so the default avatar is returned and no download
  // starts.
  if (!m_rummyGame) return sprite;
  const std::string address = m_rummyGame->getPlayerImagePathForId(playerId);
  GameHelper::logCrash(kCrashTag, "getSpriteForId 2");
  if (!address.empty()) {
    GameHelper::logCrash(kCrashTag, "getSpriteForId 3");
    // Replaces the default sprite made above with one that fetches its picture. The numbered log
    // steps show the path taken: step 3 is absent when the player has no picture address.
    sprite = getSpriteForInvitableFriend(address);
  }
  GameHelper::logCrash(kCrashTag, "getSpriteForId 4");
  return sprite;
}

// ---- The friends-list popup ----

void RummyApplication::showFriendList() {
  if (isGuestUser()) {
    if (m_screens) {
      m_screens->createAndShowPopUpDialog("Quandrelo", "To Invite Friends, Please Login With Facebook.", 3211);
    }
    return;
  }
  const appcore::SceneLayerKind kind = getSceneLayerKind();
  const bool lobbyOrTable = kind == appcore::SceneLayerKind::kLobby || kind == appcore::SceneLayerKind::kTableScene;
  // During a game the popup opens only on the table scene; without one, the lobby or the table
  // scene will do. On any other scene the call ends silently.
  if (!m_screens || (m_rummyGame ? kind != appcore::SceneLayerKind::kTableScene : !lobbyOrTable)) return;
  engine::Node* popup = m_screens->createFriendListLayer();
  // popup and list are two views of one object: the node is added to the scene, the interface is
  // used to configure it, so both must be present.
  auto* list = dynamic_cast<AppFriendListLayer*>(popup);
  if (!popup || !list) return;
  if (m_rummyGame) list->setTableId(m_rummyGame->getTableId());
  // Facebook friends can be invited only outside a game; in a game the popup works for the table
  // whose id was just set. Both are set before the popup joins the scene.
  list->setInvitableFacebookFriend(!m_rummyGame);
  // The constant serves as both drawing order and tag; getFriendListLayer finds the popup by that
  // tag, so the two must stay in step.
  getSceneLayer()->addChild(popup, appcore::kFriendListTag, appcore::kFriendListTag);
}

AppFriendListLayer* RummyApplication::getFriendListLayer() const {
  const appcore::SceneLayerKind kind = getSceneLayerKind();
  if (kind != appcore::SceneLayerKind::kLobby && kind != appcore::SceneLayerKind::kTableScene) return nullptr;
  // Null when the popup is closed, or when the child under that tag is not a friends list.
  return dynamic_cast<AppFriendListLayer*>(getSceneLayer()->getChildByTag(appcore::kFriendListTag));
}

// Does nothing while the popup is closed, so UpdateFriendsList can call it after every push.
void RummyApplication::refreshFriendsList() {
  if (AppFriendListLayer* list = getFriendListLayer()) list->refreshFriendsList();
}
