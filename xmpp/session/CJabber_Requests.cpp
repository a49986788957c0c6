// CJabber: the fixed requests that the main thread asks of the XMPP thread,
// and the tasks the message loop makes for them.

#include <memory>
#include <typeinfo>

#include "CJabber.h"
#include "CJabber_internal.h"
#include "xmpp/tasks/platform/FacebookInvitationTask.h"
#include "xmpp/tasks/platform/GamePromotionsTask.h"
#include "GenericStrt.h"
#include "xmpp/tasks/platform/GetVcardInfoTask.h"
#include "xmpp/tasks/platform/MessageOutTask.h"
#include "MessageSend.h"
#include "xmpp/tasks/platform/PingOutTask.h"
#include "xmpp/records/PromotionalGame.h"
#include "xmpp/tasks/platform/SetPushTokenTask.h"
#include "xmpp/records/VCardInfoStrt.h"
#include "velmo/AnalyticsHandler.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/talk_base/Thread.h"

namespace {

template <class T>
talk_base::TypedMessageData<T>* Payload(T value) {
  return new talk_base::TypedMessageData<T>(std::move(value));
}

// A vCard request's record, freed with the message unless a task took it.
struct VCardPayload : talk_base::MessageData {
  explicit VCardPayload(VCardInfoStrt* record) : info(record) {}
  std::unique_ptr<VCardInfoStrt> info;
};

template <class T>
T& DataOf(talk_base::Message* message) {
  return static_cast<talk_base::TypedMessageData<T>*>(message->pdata)->data();
}

}  // namespace

// ---- main thread ----

void CJabber::PostRequest(int id, talk_base::MessageData* data) {
  std::unique_ptr<talk_base::MessageData> owned(data);
  talk_base::Thread* thread = m_thread.load();
  if (!IsLoggedIn() || !isMainThreadActive() || !thread) return;
  thread->Post(this, id, owned.release());
}

void CJabber::SendMessageW(const buzz::Jid& to, const std::string& text) {
  PostRequest(MSG_SEND_MESSAGE, Payload(MessageSend{to.BareJid(), text}));
}

void CJabber::StartSinglePing() { PostRequest(MSG_PING); }

void CJabber::SetPushToken(std::string token) {
  velmo::AnalyticsHandler::onPushTokenReceived(token);
  GenericStrt data;
  data.str1 = std::move(token);
  PostRequest(MSG_SET_PUSH_TOKEN, Payload(std::move(data)));
}

void CJabber::GetPromotionalGames() { PostRequest(MSG_GET_PROMOTIONS); }

void CJabber::GetVcardInfo(VCardInfoStrt* info) {
  if (info) PostRequest(MSG_GET_VCARD, new VCardPayload(info));
}

void CJabber::SetVCard(VCardInfoStrt* info) {
  if (info) PostRequest(MSG_SET_VCARD, new VCardPayload(info));
}

void CJabber::SetPresence() { PostRequest(MSG_SEND_PRESENCE); }

void CJabber::SendFacebookInvitation(const std::string& id, const std::string& text) {
  GenericStrt data;
  data.str1 = id;
  data.str2 = text;
  PostRequest(MSG_FB_INVITE, Payload(std::move(data)));
}

void CJabber::SendFacebookInvitation(const std::vector<std::string>& ids, const std::string& text) {
  GenericStrt data;
  data.strList = ids;
  data.str1 = text;
  PostRequest(MSG_FB_INVITE_LIST, Payload(std::move(data)));
}

void CJabber::performChatActionFor(const std::string& a, const std::string& b, const std::string& c) {
  GenericStrt data;
  data.str1 = a;
  data.str2 = b;
  data.str3 = c;
  PostRequest(MSG_CHAT_ACTION, Payload(std::move(data)));
}

void CJabber::GetThemeStoreHash() { PostRequest(MSG_THEME_STORE_HASH); }

void CJabber::GetThemeStoreItems(const std::string& hash) { PostRequest(MSG_THEME_STORE_ITEMS, Payload(hash)); }

void CJabber::purchaseTheme(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
  GenericStrt data;
  data.str1 = a;
  data.str2 = b;
  data.str3 = c;
  data.str4 = d;
  PostRequest(MSG_PURCHASE_THEME, Payload(std::move(data)));
}

void CJabber::InstallNotify() {
  PostToMainIfAlive([] { velmo::AnalyticsHandler::notifyServer(velmo::InstallTracker::INSTALL, std::string()); });
}

void CJabber::LoginNotify() {
  PostToMainIfAlive([] { velmo::AnalyticsHandler::notifyServer(velmo::InstallTracker::LOGIN, std::string()); });
}

void CJabber::SetNotifyUrlNineApps(const std::string& url) {
  if (m_settings) m_settings->notifyUrl = url;
}

// ---- XMPP thread ----

void CJabber::StartSinglePing_x() {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::StartSinglePing_x");
  buzz::XmppClient* client = getXmppClient();
  if (!client) return;
  auto* ping = new buzz::PingOutTask(client);
  ping->SignalPingFailed.connect(this, &CJabber::OnPingFailed);
  ping->Send();
  ping->Start();
}

void CJabber::StartSetPushToken_x(const std::string& token) {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::StartSetPushToken_x");
  buzz::XmppClient* client = getXmppClient();
  if (!client) return;
  auto* task = new buzz::SetPushTokenTask(client);
  task->SignalError.connect(this, &CJabber::OnSetPushTokenError);
  task->SignalSuccess.connect(this, &CJabber::OnSetPushTokenSuccess);
  task->SignalTimeout.connect(this, &CJabber::OnSetPushTokenTimedOut);
  task->SendSetPushToken(token);
  task->Start();
}

// The push-token task's time-out carries no task: its class names it.
void CJabber::OnSetPushTokenTimedOut() { ReportTimedOut_x(typeid(buzz::SetPushTokenTask).name()); }

// The request messages; the payload is freed by OnMessage afterwards.
void CJabber::HandleRequest_x(talk_base::Message* message) {
  CJABBER_DCHECK_ON_XMPP_THREAD("CJabber::HandleRequest_x");
  buzz::XmppClient* client = getXmppClient();
  if (!client) return;
  switch (message->message_id) {
    case MSG_SEND_MESSAGE: {
      const MessageSend& send = DataOf<MessageSend>(message);
      auto* task = new buzz::MessageOutTask(client);
      task->Send(send.to, send.text);
      task->Start();
      break;
    }
    case MSG_SET_PUSH_TOKEN:
      StartSetPushToken_x(DataOf<GenericStrt>(message).str1);
      break;
    case MSG_GET_PROMOTIONS: {
      auto* task = new buzz::GamePromotionsTask();
      task->callback = [this](bool ok, std::vector<PromotionalGame>* games) {
        if (ok && games) {
          OnGamePromotionsSuccess(games);
        } else {
          delete games;
          OnGamePromotionsError("Error");
        }
      };
      task->GetPromotionalGames(m_settings ? m_settings->host : std::string(),
                                m_settings ? m_settings->platform : std::string());
      task->Start();
      break;
    }
    case MSG_GET_VCARD:
    case MSG_SET_VCARD: {
      VCardInfoStrt* info = static_cast<VCardPayload*>(message->pdata)->info.release();  // the task owns it now
      auto* task = new buzz::GetVcardInfoTask();
      task->callback = [this](bool ok, VCardInfoStrt* record) {
        if (ok && record) {
          OnVcardInfoSuccess(record);
        } else {
          delete record;
          OnVcardInfoError();
        }
      };
      if (message->message_id == MSG_GET_VCARD) {
        task->SendGetVcard(info, getGameServer());
      } else {
        task->SendSetVcard(info, getGameServer());
      }
      task->Start();
      break;
    }
    case MSG_FB_INVITE:
    case MSG_FB_INVITE_LIST: {
      const GenericStrt& data = DataOf<GenericStrt>(message);
      const bool single = message->message_id == MSG_FB_INVITE;
      auto* task = new buzz::FacebookInvitationTask();
      task->callback = [this, single](bool ok, std::string* reply) {
        const std::string text = reply ? *reply : std::string();
        delete reply;
        if (ok) {
          if (single) Log("Fb Invite Successfully sent");
          OnFacebookInvitationSuccess(text);
        } else {
          if (single) Log("Problem faced while sending fb invite");
          OnFacebookInvitationError(text);
        }
      };
      if (single) {
        task->SendFacebookInvitation(data.str1, data.str2, getGameServer().Str());
      } else {
        task->SendFacebookInvitation(data.strList, data.str1, getGameServer().Str());
      }
      task->Start();
      break;
    }
    default:  // chat action and theme store: posted, no action
      break;
  }
}
