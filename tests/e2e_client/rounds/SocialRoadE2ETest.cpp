// The social road, only through the screens (social.json): roundsmeera's
// invitation, sent once the login's contacts name her, is accepted from the lobby's requests
// button and its list; the private table's snapshot opens the table; its chat
// button opens the table's chat window, and a line typed there reaches
// roundsmeera's client through the table; her seat's profile opens a private
// chat with her, whose typed line reaches her client and whose window shows
// her answer.

#include "TableRoadsFixture.h"
#include "LineWatcher.h"

#include <string>
#include <vector>

#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/social/ChatLayer.h"
#include "Classes/ui/social/GameRequestLayer.h"
#include "Classes/ui/table/NewPlayerInformationViewLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "xmpp/session/CFriendStore.h"
#include "engine/ui/MenuItem.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppTask.h"
#include "xmpp/records/GameMessageStruct.h"

namespace rounds_e2e {
namespace {

constexpr char kPrivateTable[] = "privr@game.rummy.test";

class SocialRoadE2ETest : public TableRoadsFixture {
 protected:
  bool windowShows(const std::string& chat) const {
    ChatLayer* open = chatWindow();
    for (std::size_t i = 0; open && i < open->messageCount(); ++i) {
      if (open->messageAt(i)->chat.find(chat) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::pair<std::string, std::string>> otherLines_;
};

TEST_F(SocialRoadE2ETest, AnInvitationAcceptedFromTheLobbyThenTableChatAndAPrivateChat) {
  begin("social.json");
  ASSERT_NO_FATAL_FAILURE(otherLogsIn());
  (new e2e_client::LineWatcher(other_.client(), &otherLines_))->Start();  // the client's runner owns it

  // Once the contacts the login fetched name roundsmeera as a friend, her
  // invitation comes (a request from a stranger is not listed); it lights
  // the requests button, and its list offers Accept.
  ASSERT_TRUE(playUntil([&] {
    CFriendStore* friends = client_.session()->GetFriendStore();
    return friends && friends->GetFriendByJabberId(address(kOther));
  }));
  ASSERT_NO_FATAL_FAILURE(trigger("test:iq:invite"));
  engine::Node* requests = nullptr;
  ASSERT_TRUE(playUntil([&] {
    requests = lobbyChild(MainScene::kRequestsButtonTag);
    return requests && requests->isVisible();
  }));
  screenshot("social_lobby_request");
  ASSERT_TRUE(tap(requests));
  auto* list = dynamic_cast<GameRequestLayer*>(lobbyChild(MainScene::kRequestListTag));
  ASSERT_NE(list, nullptr);
  playFor(0.5);
  screenshot("social_request_list");
  std::vector<engine::Node*> stack = {list};
  engine::Node* accept = nullptr;
  while (!stack.empty() && !accept) {
    engine::Node* node = stack.back();
    stack.pop_back();
    if (dynamic_cast<engine::MenuItem*>(node) && node->getTag() == 0 && node->getParent() &&
        node->getParent()->getChildren().front() == node) {
      accept = node;  // Accept is the first item of the row's menu
    }
    for (engine::Node* child : node->getChildren()) stack.push_back(child);
  }
  ASSERT_TRUE(tap(accept));
  std::string sent;
  ASSERT_TRUE(requestSeen("rummy:iq:invitereply", &sent));
  EXPECT_NE(sent.find(kPrivateTable), std::string::npos) << sent;

  // The private table's snapshot shows the table with both players.
  ASSERT_TRUE(tablePlayed());
  EXPECT_EQ(app()->getRummyGame()->getTableId(), kPrivateTable);
  playFor(0.5);
  screenshot("social_private_table");

  // The table's chat: the window for the table, a typed line reaching the other player through the table.
  engine::Node* chatButton = table()->getChildByTag(GamePlayLayer::kChatButtonTag);
  ASSERT_NE(chatButton, nullptr);
  ASSERT_FALSE(chatButton->getChildren().empty());
  ASSERT_TRUE(tap(chatButton->getChildren().front()));
  ASSERT_NE(chatWindow(), nullptr);
  EXPECT_FALSE(chatWindow()->isViewForPrivateChat());
  typeAndSend("good luck all");
  ASSERT_TRUE(playUntil([&] { return !otherLines_.empty(); })) << [&] {
    std::string seen;
    for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
      if (line.kind == "message") seen += line.dir + " " + line.xml + "\n";
    }
    return "the service's chat: " + seen;
  }();
  EXPECT_EQ(otherLines_.front().second, "good luck all");
  EXPECT_EQ(otherLines_.front().first, std::string(kPrivateTable) + "/" + kMe);
  screenshot("social_table_chat_sent");

  // The back key closes the window; roundsmeera's seat opens her profile, whose chat button opens our private chat.
  driver_.pressBack();
  ASSERT_TRUE(playUntil([&] { return chatWindow() == nullptr; }));
  PlayerSprite* seat = table()->getTableSprite()->getPlayerSpriteForPlayerId(address(kOther));
  ASSERT_TRUE(tap(seat));
  ASSERT_TRUE(requestSeen("rummy:iq:playerinfo", &sent));
  auto* profile = dynamic_cast<NewPlayerInformationViewLayer*>(table()->getChildByTag(GamePlayLayer::kPlayerInfoDialogTag));
  ASSERT_NE(profile, nullptr);
  engine::Node* chat = nullptr;
  ASSERT_TRUE(playUntil([&] {
    chat = driver_.findByTagPath(std::to_string(NewPlayerInformationViewLayer::kBackgroundTag) + "/" +
                                     std::to_string(NewPlayerInformationViewLayer::kTopTag) + "/" +
                                     std::to_string(NewPlayerInformationViewLayer::kChatTag),
                                 profile);
    return chat && chat->isVisible() && !chat->getChildren().empty();
  }));
  playFor(0.5);
  screenshot("social_profile");
  ASSERT_TRUE(tap(chat->getChildren().front()));
  ASSERT_TRUE(playUntil([&] { return chatWindow() != nullptr && chatWindow()->isViewForPrivateChat(); }));
  otherLines_.clear();
  typeAndSend("rematch later?");
  ASSERT_TRUE(playUntil([&] { return !otherLines_.empty(); }));
  EXPECT_EQ(otherLines_.front().second, "rematch later?");
  EXPECT_EQ(otherLines_.front().first.rfind(address(kMe), 0), 0u) << otherLines_.front().first;

  // Her answer reaches the open window.
  ASSERT_EQ(other_.client()->SendRaw("<message to='" + session()->GetJabber()->GetMyJid().Str() +
                                     "' type='chat' id='m1'><body>sure, one more</body></message>"),
            buzz::XMPP_RETURN_OK);
  ASSERT_TRUE(playUntil([&] { return windowShows("sure, one more"); }));
  screenshot("social_private_chat");
}

}  // namespace
}  // namespace rounds_e2e
