// CMainApp: the slots of the client's results. Each runs on the main thread
// while the client raises its signal and calls its handler on the push
// listener before it returns (the admin message a scheduler pass later).
// Without a listener, records handed over by pointer are freed here.

#include <memory>

#include "jingle/talk_base/OwnedRecord.h"
#include "xmpp/records/AdminMessageInfo.h"
#include "CJabber.h"
#include "CMainApp.h"
#include "CMainAppPushListener.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/CPPFriendsList.h"
#include "xmpp/records/PromotionalGame.h"
#include "xmpp/records/VCardInfoStrt.h"
#include "jingle/buzz/Jid.h"

namespace {

// The admin message's main-thread copy; the bonus days in ascending order
// (the map's order), as text.
CPPAdminMessage* CopyAdminMessage(const AdminMessageInfo& info) {
  auto* copy = new CPPAdminMessage();
  copy->heading = info.heading;
  copy->subheading = info.subheading;
  copy->message = info.message;
  copy->positivebtn = info.positivebtn;
  copy->negativebtn = info.negativebtn;
  copy->type = info.type;
  copy->offer = info.offer;
  copy->time_left = std::to_string(info.time_left);
  copy->action_url = info.action_url;
  copy->open_outside = info.open_outside;
  copy->loyalty_bonus.today = info.today;
  for (const auto& [day, amount] : info.loyalty_bonus) {
    DailyBonusStruct bonus;
    bonus.day = std::to_string(day);
    bonus.amount = amount;
    copy->loyalty_bonus.bonuses.push_back(bonus);
  }
  return copy;
}

}  // namespace

void CMainApp::SetPushListener(CMainAppPushListener* listener) { m_pushTarget->listener = listener; }

CMainAppPushListener* CMainApp::GetPushListener() const { return m_pushTarget->listener; }

void CMainApp::OnFriendsList(std::vector<FriendInfo>* friends, bool end) {
  CMainAppPushListener* listener = GetPushListener();
  if (!listener) return;
  CPPFriendsList wrapper;  // lives for the call only
  wrapper.friends = friends;
  wrapper.end = end;
  listener->UpdateFriendsList(&wrapper);
}

void CMainApp::OnVcardInfoSuccess(VCardInfoStrt* vcard) {
  if (CMainAppPushListener* listener = GetPushListener()) listener->OnVcardInfoSuccess(vcard);
  else delete vcard;
}

void CMainApp::OnAdminMessageReceived(AdminMessageInfo* info) {
  std::unique_ptr<AdminMessageInfo> owned(info);
  if (!owned) return;
  const talk_base::OwnedRecord<CPPAdminMessage> copy(CopyAdminMessage(*owned));
  owned.reset();
  const std::shared_ptr<PushTarget> target = m_pushTarget;
  runOnMainThread([target, copy] {
    if (target->listener) target->listener->OnAdminMessageReceived(copy.Take());
  });
}

void CMainApp::OnPurchaseError(std::string text) {
  if (CMainAppPushListener* listener = GetPushListener()) listener->OnPurchaseError(text);
}

void CMainApp::OnGamePromotionsError(std::string text) {
  if (CMainAppPushListener* listener = GetPushListener()) listener->OnGamePromotionsError(text);
}

void CMainApp::OnGamePromotionsSuccess(std::vector<PromotionalGame>* games) {
  if (CMainAppPushListener* listener = GetPushListener()) listener->OnGamePromotionsSuccess(games);
  else delete games;
}

void CMainApp::OnMessageReceived(buzz::Jid from, std::string text, buzz::MessageReceivedType type, bool delayed) {
  if (CMainAppPushListener* listener = GetPushListener()) listener->OnMessageReceived(from, text, type, delayed);
}

void CMainApp::OnSetPushTokenSuccess() {
  if (CMainAppPushListener* listener = GetPushListener()) listener->OnSetPushTokenSuccess();
}

void CMainApp::OnSetPushTokenError() {
  if (CMainAppPushListener* listener = GetPushListener()) listener->OnSetPushTokenError();
}

void CMainApp::OnDeepLinkReceived(std::string link) {
  if (CMainAppPushListener* listener = GetPushListener()) listener->processDeepLink(link);
}
