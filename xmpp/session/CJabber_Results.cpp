// CJabber: the result callbacks; each crosses to the main thread and raises its signal there.

#include "CJabber.h"

#include <memory>

#include "CFriend.h"
#include "CurrentUser.h"
#include "xmpp/records/FriendInfo.h"
#include "xmpp/records/FriendInfoStrct.h"
#include "xmpp/records/GameChatActionStruct.h"
#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/records/GamePdmsStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/LeaderBoardInfo.h"
#include "xmpp/records/PromotionalGame.h"
#include "xmpp/records/VCardInfoStrt.h"
#include "xmpp/records/VirtualGiftStore.h"
#include "xmpp/records/VirtualThemeStore.h"

void CJabber::OnVcardInfoSuccess(VCardInfoStrt* info) {
  PostToMainIfAlive([this, held = Hold(info)] {
    if (!SignalVcardInfoSuccess.is_empty()) SignalVcardInfoSuccess(held.Take());
  });
}

void CJabber::OnVcardInfoError() {
  PostToMainIfAlive([this] { SignalVcardInfoError(); });
}

void CJabber::OnGamePromotionsSuccess(std::vector<PromotionalGame>* games) {
  PostToMainIfAlive([this, held = Hold(games)] {
    if (!SignalGamePromotionsSuccess.is_empty()) SignalGamePromotionsSuccess(held.Take());
  });
}

void CJabber::OnGamePromotionsError(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalGamePromotionsError(text); });
}

void CJabber::OnFacebookInvitationSuccess(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalFacebookInvitationSuccess(text); });
}

void CJabber::OnFriendsList(FriendInfoStrct* record) {
  if (!record) return;
  PostToMainIfAlive([this, held = Hold(record)] {
    std::unique_ptr<FriendInfoStrct> owned = held.TakeOwned();
    const std::string user = m_settings ? m_settings->user : std::string();
    std::vector<FriendInfo>* friends = owned->friends.get();
    if (!friends) return;
    for (const FriendInfo& entry : *friends) {
      CFriend* person = m_friendStore->GetFriend(entry.fb_id);
      if (!person) {
        if (user.find(entry.fb_id) != std::string::npos) continue;  // the player, or no id
        person = m_friendStore->AddFriend(
            std::make_unique<CFriend>(entry.name, entry.fb_id, entry.jabber_id, "offline"));
      }
      // setStatus answers true when the status stayed the same.
      const bool changed = person && !person->setStatus(entry.status);
      if (changed) SignalFriendStatusChanged(person);
    }
    SignalFriendsInfo(friends, owned->end);
  });
}

void CJabber::OnFacebookInvitationError(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalFacebookInvitationError(text); });
}

// ---- the forwarding family ----

void CJabber::OnMessageReceived(const buzz::Jid& from, const std::string& text, buzz::MessageReceivedType type,
                                bool flag) {
  PostToMainIfAlive([this, from, text, type, flag] { SignalMessageReceived(from, text, type, flag); });
}

void CJabber::OnSetPushTokenSuccess() {
  PostToMainIfAlive([this] { SignalPushTokenSet(); });
}

void CJabber::OnSetPushTokenError() {
  PostToMainIfAlive([this] { SignalPushTokenError(); });
}

void CJabber::OnVCardSet() {
  PostToMainIfAlive([this] { SignalVCardSet(); });
}

void CJabber::OnVCardError(const buzz::Jid& jid, bool flag) {
  PostToMainIfAlive([this, jid, flag] { SignalVCardError(jid, flag); });
}

void CJabber::OnBuddyVCardUpdated(const buzz::Jid& jid, const std::string& a, const std::string& b,
                                  const std::string& c, bool flag) {
  PostToMainIfAlive([this, jid, a, b, c, flag] { SignalBuddyVCardUpdated(jid, a, b, c, flag); });
}

void CJabber::OnBuyGiftItemReceived(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalBuyGiftItemReceived(text); });
}

void CJabber::OnBuyGiftItemError(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalBuyGiftItemError(text); });
}

void CJabber::OnBuyGiftItemSuccess(GiftInfo* gift) {
  PostToMainIfAlive([this, held = Hold(gift)] {
    if (!SignalBuyGiftItemSuccess.is_empty()) SignalBuyGiftItemSuccess(held.Take());
  });
}

void CJabber::OnGetGiftStoreHashError(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalGiftStoreHashError(text); });
}

void CJabber::OnGetGiftStoreHashSuccess(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalGiftStoreHashSuccess(text); });
}

void CJabber::OnGetGiftStoreItemsError(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalGiftStoreItemsError(text); });
}

void CJabber::OnGetGiftStoreItemsSuccess(const std::string& text, VirtualGiftStore* store) {
  PostToMainIfAlive([this, text, held = Hold(store)] {
    if (!SignalGiftStoreItemsSuccess.is_empty()) SignalGiftStoreItemsSuccess(text, held.Take());
  });
}

void CJabber::OnGiftItemReceived(const std::string& a, const std::string& b, const std::string& c) {
  PostToMainIfAlive([this, a, b, c] { SignalGiftItemReceived(a, b, c); });
}

void CJabber::OnGetThemeStoreHashError(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalThemeStoreHashError(text); });
}

void CJabber::OnGetThemeStoreHashSuccess(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalThemeStoreHashSuccess(text); });
}

void CJabber::OnGetThemeStoreItemsError(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalThemeStoreItemsError(text); });
}

void CJabber::OnGetThemeStoreItemsSuccess(const std::string& text, VirtualThemeStore* store) {
  PostToMainIfAlive([this, text, held = Hold(store)] {
    if (!SignalThemeStoreItemsSuccess.is_empty()) SignalThemeStoreItemsSuccess(text, held.Take());
  });
}

void CJabber::OnPurchaseThemeError(VirtualTheme theme) {
  PostToMainIfAlive([this, theme] { SignalPurchaseThemeError(theme); });
}

void CJabber::OnPurchaseThemeSuccess(VirtualTheme theme) {
  PostToMainIfAlive([this, theme] { SignalPurchaseThemeSuccess(theme); });
}

void CJabber::OnFeaturedThemeReceived(VirtualTheme theme) {
  PostToMainIfAlive([this, theme] { SignalFeaturedThemeReceived(theme); });
}

void CJabber::OnGetPdmsError(const std::string& text) {
  PostToMainIfAlive([this, text] { SignalGetPdmsError(text); });
}

void CJabber::OnGetPdmsSuccess(Zuver_Ediriz::GamePdmsStruct* pdms) {
  PostToMainIfAlive([this, held = Hold(pdms)] {
    if (!SignalGetPdmsSuccess.is_empty()) SignalGetPdmsSuccess(held.Take());
  });
}

void CJabber::OnChatActionError(GameChatActionStruct* action) {
  PostToMainIfAlive([this, held = Hold(action)] {
    if (!SignalChatActionError.is_empty()) SignalChatActionError(held.Take());
  });
}

void CJabber::OnChatActionSuccess(GameChatActionStruct* action) {
  PostToMainIfAlive([this, held = Hold(action)] {
    if (!SignalChatActionSuccess.is_empty()) SignalChatActionSuccess(held.Take());
  });
}

void CJabber::OnFBPostReceived(const std::string&) {
  PostToMainIfAlive([] {});
}

void CJabber::OnPaymentError(const std::string&, void*, bool) {
  PostToMainIfAlive([] {});
}

void CJabber::OnPaymentSuccess(const std::string&, void*, bool) {
  PostToMainIfAlive([] {});
}

// ---- the friends' leaderboard ----

void CJabber::OnLeaderBoardReceived(bool ok, LeaderBoardInfo* info) {
  std::unique_ptr<LeaderBoardInfo> owned(info);
  if (!ok || !owned) return;
  namespace internal = Zuver_Ediriz::internal;
  const std::string user = m_settings ? m_settings->user : std::string();
  const std::vector<::LeaderInfoStruct> rows = owned->leader;
  for (const ::LeaderInfoStruct& row : rows) {
    std::unique_ptr<CFriend> person;
    if (!user.empty() && buzz::Jid(row.user).node() == user) {
      person = std::make_unique<CurrentUser>(row.name, row.user, row.user, "");
    } else {
      person = std::make_unique<CFriend>(row.name, row.user, row.user, "offline");
      person->setMoney(internal::ReadInt64(row.money));
      person->setLevel(internal::ReadInt(row.level));
    }
    m_friendStore->AddFriend(std::move(person));
  }
  SignalFriendsLeaderBoard(m_friendStore->GetFriendsLeaderBoard());
  SignalFriendList(m_friendStore->GetFriendList());
}
