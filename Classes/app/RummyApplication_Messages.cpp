// Chat: table chat pushes and private messages, where each one is shown and
// what the chat store keeps (see appcore::routeTableChat and
// appcore::routePrivateMessage); the chat window, the incoming-message
// buttons and the lobby's unread notification count.
//
// Text from other players reaches the chat database only through
// ChatSqliteHelper, which binds every value; nothing here builds SQL.

#include "RummyApplication.h"

#include <memory>
#include <utility>

#include "ChatRouting.h"
#include "ChatSqliteHelper.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "GameSoundManager.h"
#include "RequestRoad.h"
#include "RummyViewController.h"
#include "xmpp/records/CPPMessageReceived.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/XmppAddress.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/Jid.h"

// ---- Sending ----

void RummyApplication::sendGameMessage(const std::string& address, const std::string& text,
                                       const std::string& fullAddress) {
  // Without a client the message is dropped silently; the caller gets no sign of it.
  CJabber* jabber = request_road::jabber();
  if (!jabber) return;
  // A full address, when given, wins over the plain one.
  jabber->SendMessageW(buzz::Jid(fullAddress.empty() ? address : fullAddress), text);
}

// Takes ownership of the record and has no other use for it; deleting null is harmless.
void RummyApplication::OnGameSendMessageSuccess(Zuver_Ediriz::GameMessageStruct* record) { delete record; }

// ---- Table chat ----

void RummyApplication::OnGameChatMessageReceived(Zuver_Ediriz::GameMessageStruct* message) {
  // Takes ownership at once, so the record is freed on every return below.
  std::unique_ptr<Zuver_Ediriz::GameMessageStruct> owned(message);
  if (!owned) return;
  appcore::TableChatFacts facts;
  // Without a session both settings count as on.
  facts.chatActivity = !m_session || m_session->m_chatActivityEnabled;
  facts.notifications = !m_session || m_session->m_notificationActivityEnabled;
  // The kTable case uses m_rummyGame without testing it, so routeTableChat must answer kTable only
  // when this fact is true.
  facts.forShownTable = m_rummyGame && m_tableController && owned->table_jid == m_rummyGame->getTableId();
  switch (appcore::routeTableChat(facts)) {
    case appcore::TableChatRoute::kIgnored:
    case appcore::TableChatRoute::kDropped:
      return;
    case appcore::TableChatRoute::kTable: {
      // The bubble is a copy with the bare chat as its text, while the table's chat log gets a
      // separate line whose text also names the speaker.
      Zuver_Ediriz::GameMessageStruct bubble = *owned;
      bubble.text = owned->chat;
      // The push names its sender by address only: the seat is found by it.
      if (bubble.sender_id.empty()) bubble.sender_id = owned->sender;
      bubble.message_type = Zuver_Ediriz::GameMessageStruct::kTableChat;
      showChatBubble(&bubble);
      const RummyPlayerWithCards* player = m_rummyGame->getPlayerForJabberIdFromAll(owned->sender);
      std::string name = player ? player->getPlayerName() : std::string();
      // Covers both a sender who is not found among the players and a player without a name.
      if (name.empty()) name = appcore::kUnknownTablePlayerName;
      auto line = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
      line->table_jid = owned->table_jid;
      line->sender = owned->sender;
      line->sender_name = name;
      line->chat = owned->chat;
      line->text = appcore::saidBy(name, owned->chat);
      line->message_type = Zuver_Ediriz::GameMessageStruct::kTableChat;
      // Laid out as received, and read: it is shown at the table as it arrives.
      line->msgReceivedType = appcore::kMessageReceived;
      line->msgType = appcore::kMessageRead;
      // The time of arrival on this device, not one taken from the push.
      line->time = CMainApp::GetUTCTimeIntervalSince1970();
      // Ownership passes to the game; line is null afterwards.
      m_rummyGame->addMessageToTableChatVector(std::move(line));
      return;
    }
    case appcore::TableChatRoute::kBanner: {
      // This chat is not for the table on show, so the name is looked up among the friends and not
      // the seats.
      const CFriendStore* store = m_session ? m_session->GetFriendStore() : nullptr;
      const CFriend* contact = store ? store->GetFriendByJabberId(owned->sender) : nullptr;
      const std::string name = contact ? contact->GetFriendName() : std::string(appcore::kUnknownSenderName);
      showTopAnimatedNotificationWithMessage(appcore::saidBy(name, owned->chat));
      return;
    }
  }
}

void RummyApplication::showChatBubble(const Zuver_Ediriz::GameMessageStruct* line) {
  // Acts only while the table scene is up. If the table layer is missing or declines the line, a
  // top banner takes its place, provided notifications are on.
  if (!line || getSceneLayerKind() != appcore::SceneLayerKind::kTableScene) return;
  AppStoreSceneLayer* table = storeSceneLayer();
  const bool shown = table && table->showChatBubble(*line);
  if (!shown && (!m_session || m_session->m_notificationActivityEnabled)) {
    showTopAnimatedNotificationWithMessage(line->text);
  }
}

// ---- Private messages ----

void RummyApplication::OnMessageReceived(const buzz::Jid& from, const std::string& text,
                                         buzz::MessageReceivedType type, bool /*delayed*/) {
  // A bounced message ("error:...") is no one's chat: it is neither stored nor shown.
  if (type == buzz::MESSAGE_TYPE_ERROR || type == buzz::MESSAGE_TYPE_ERROR_BOT) return;
  // Wraps the parts in a record so that both overloads share one path; release() hands it to the
  // other overload, which takes ownership straight away.
  auto record = std::make_unique<CPPMessageReceived>();
  record->message = text;
  record->from = from.Str();
  OnMessageReceived(record.release());
}

void RummyApplication::OnMessageReceived(CPPMessageReceived* record) {
  std::unique_ptr<CPPMessageReceived> owned(record);
  if (owned) handlePrivateMessage(*owned);
}

void RummyApplication::handlePrivateMessage(const CPPMessageReceived& message) {
  appcore::PrivateMessageFacts facts;
  // Read from the user settings, with on as the default, whereas table chat takes its switch from
  // the session. When it is off the message ends here: no sound, no storing, no notification.
  facts.chatActivity = engine::UserDefault::getInstance()->getBoolForKey(appcore::kPlayerChatActivityKey, true);
  if (!facts.chatActivity) return;
  // Sound and vibration come before any routing, so they also play for strangers and when
  // notifications are off.
  GameSoundManager::getInstance()->playVibration();
  GameSoundManager::getInstance()->playMessageSound();
  // Splits the sender's address: "a@b/123" gives "a@b", used to find friends and seats, and "123",
  // used further down as an external id to find an avatar.
  const std::string bare = XmppAddress::bare(message.from);
  const std::string externalId = XmppAddress::resource(message.from);
  const RummyPlayerWithCards* tablePlayer = nullptr;
  if (m_rummyGame && m_tableController) {
    tablePlayer = m_rummyGame->getPlayerForJabberIdFromAll(bare);
    // The table shows the line when the sender plays there (or the table relayed it).
    facts.tableTook = tablePlayer != nullptr || bare == m_rummyGame->getTableId();
    // The game is given the message whoever sent it, even when tableTook is false.
    m_rummyGame->handleMessageReceived(&message);
  }
  const CFriendStore* store = m_session ? m_session->GetFriendStore() : nullptr;
  const CFriend* contact = store ? store->GetFriendByJabberId(bare) : nullptr;
  facts.fromFriend = contact != nullptr;
  facts.notifications = !m_session || m_session->m_notificationActivityEnabled;
  facts.inBackground = IsApplicationRunningInBackground();
  // Only a friend's message goes to the chat store; a stranger's can at most raise a banner under
  // the unknown sender name.
  if (contact) {
    storeFriendMessage(*contact, bare, message.message);
  } else if (appcore::routePrivateMessage(facts).strangerBanner) {
    showTopAnimatedNotificationWithMessage(appcore::saidBy(appcore::kUnknownSenderName, message.message));
  }
  // The rest is for the system notification, which is shown only in the background. Its avatar is
  // the first one found: the friend's, then that of the table player with this address, then that
  // of the player whose external id matches the resource.
  if (!facts.inBackground) return;
  std::string avatar;
  if (contact) avatar = getPlayerAvatar(contact->GetFriendId());
  if (avatar.empty() && tablePlayer) avatar = getPlayerAvatar(tablePlayer->getJid());
  if (avatar.empty() && m_rummyGame && !externalId.empty()) {
    if (const RummyPlayerWithCards* byId = m_rummyGame->getPlayerForFbId(externalId)) {
      avatar = getPlayerAvatar(byId->getJid());
    }
  }
  ShowActionBarNotification(message.message, true, "", avatar);
}

// The open chat window is offered the line first, because its answer decides the read state that
// must be set before the line is written to the database.
void RummyApplication::storeFriendMessage(const CFriend& contact, const std::string& bare, const std::string& text) {
  auto line = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
  line->sender = bare;
  line->sender_name = contact.GetFriendName();
  line->chat = text;
  line->text = appcore::saidBy(contact.GetFriendName(), text);
  line->msgReceivedType = appcore::kMessageReceived;
  line->time = CMainApp::GetUTCTimeIntervalSince1970();
  // Only the facts that matter for a friend's line are filled in; the others keep their defaults.
  appcore::PrivateMessageFacts facts;
  facts.fromFriend = true;
  facts.windowTook = updateNewMessageInChatTable(*line);
  const appcore::PrivateMessageRoute route = appcore::routePrivateMessage(facts);
  line->msgType = route.readState;
  // The database gets a plain pointer and must come first: the move into the incoming list below
  // leaves line null.
  if (m_chatSqliteHelper) m_chatSqliteHelper->AddMessageLogToDataBase(line.get());
  if (!route.pushUnread) return;
  if (m_chatSqliteHelper) m_chatSqliteHelper->pushIncomingMessageInList(std::move(line));
  // Button and list are refreshed after the push, so they can already show the new message.
  updateIncomingMessageButton();
  refreshIncomingMessageListView();
}

void RummyApplication::setChatSqliteHelperForTesting(std::unique_ptr<ChatSqliteHelper> store) {
  m_chatSqliteHelper = std::move(store);
}

// ---- The chat window and the incoming-message buttons ----

AppChatWindow* RummyApplication::getChatLayer() const {
  engine::Node* layer = getSceneLayer();
  engine::Node* child = layer ? layer->getChildByTag(appcore::kChatWindowTag) : nullptr;
  // Null when there is no scene layer, no child with the tag, or a child of another type, so
  // callers need just one test.
  return dynamic_cast<AppChatWindow*>(child);
}

void RummyApplication::showChatLayerFor(const std::string& peer, bool closeOnSend) {
  AppStoreScreens* screens = storeScreens();
  // The window is created only if there is a scene layer to hold it.
  engine::Node* window = screens && getSceneLayer() ? screens->createChatLayer(peer, closeOnSend) : nullptr;
  // The node must carry kChatWindowTag: getChatLayer and removeChatLayer find the window by it.
  if (window) addNodeToSceneLayer(window, appcore::kChatWindowTag, appcore::kChatWindowTag);
}

void RummyApplication::removeChatLayer() {
  engine::Node* layer = getSceneLayer();
  // Found by tag alone, without getChatLayer's type check, so whatever node has the tag is
  // removed.
  engine::Node* window = layer ? layer->getChildByTag(appcore::kChatWindowTag) : nullptr;
  if (window) window->removeFromParentAndCleanup(true);
}

void RummyApplication::updateChatTable() {
  if (AppChatWindow* window = getChatLayer()) window->updateChatTable();
}

bool RummyApplication::updateNewMessageInChatTable(const Zuver_Ediriz::GameMessageStruct& message) {
  AppChatWindow* window = getChatLayer();
  // False both when no window is open and when the open one does not take the message;
  // storeFriendMessage treats the two alike.
  return window && window->updateNewMessageInChatTable(message);
}

void RummyApplication::updateIncomingMessageButton() {
  const appcore::SceneLayerKind kind = getSceneLayerKind();
  // At a table the button is left alone until the game play layer exists; the lobby has no such
  // condition.
  if (kind == appcore::SceneLayerKind::kTableScene && !getGamePlayLayer()) return;
  if (kind != appcore::SceneLayerKind::kTableScene && kind != appcore::SceneLayerKind::kLobby) return;
  if (AppStoreSceneLayer* layer = storeSceneLayer()) layer->updateIncomingMessageButton();
}

void RummyApplication::refreshIncomingMessageListView() {
  const appcore::SceneLayerKind kind = getSceneLayerKind();
  if (kind != appcore::SceneLayerKind::kTableScene && kind != appcore::SceneLayerKind::kLobby) return;
  if (AppStoreSceneLayer* layer = storeSceneLayer()) layer->refreshIncomingMessageListView();
}

bool RummyApplication::isMe(const std::string& id) const {
  const CFriend* mine = getMineInfo();
  if (!mine) return false;
  // Matches the friend id or the bare address. An address with a resource does not match:
  // "a@b/123" is not equal to "a@b".
  return id == mine->GetFriendId() || id == mine->GetJid().BareJid().Str();
}

// ---- The lobby's unread notification count ----

void RummyApplication::modifyUnreadCountLabel(std::string count) {
  if (!getMainScene()) return;
  // Shows what setUnreadMsgCount returns and not the argument: with no m_gameStuff a count of "5"
  // appears as "0".
  const std::string shown = setUnreadMsgCount(count);
  if (AppStoreSceneLayer* lobby = storeSceneLayer()) lobby->modifyUnreadMsgCount(shown);
}

std::string RummyApplication::setUnreadMsgCount(const std::string& count) {
  // With nowhere to keep the count, it is dropped and "0" is reported.
  if (!m_gameStuff) return "0";
  m_gameStuff->unread_notification = count;
  return count;
}

std::string RummyApplication::getUnreadNotificationCount() const {
  // Without a notification link the result is an empty string, not "0", even if a count has been
  // kept.
  if (!m_gameStuff || m_gameStuff->notificationUrl_deeplink.empty()) return "";
  return m_gameStuff->unread_notification;
}
