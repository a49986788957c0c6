// Chat from another player that carries a very large number of attributes,
// through a real Prosody set-up of tools/peers: the process's session
// (CMainApp, logged in over TLS) must neither crash nor close, must still
// receive the ordinary message sent after it, and reports the hostile
// message, if at all, with its text and before the ordinary one. The other
// player is a kit-level login on the test's thread (support's LoginSession).
//
// No timing is asserted: the waits are generous guards against a hang, so
// the test holds whether the XML parser takes each attribute in constant or
// in linear time, and under the sanitizers.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "PeerChatFixture.h"
#include "ServerEnvironment.h"
#include "jingle/buzz/Constants.h"

namespace {

// The session's login (Facebook "3003") and the other player.
const char kFacebookId[] = "3003";
const char kFacebookToken[] = "fbtok-chat";
const char kOther[] = "bob";
const char kOtherPassword[] = "bob-pw";

// Prosody 0.12's c2s_stanza_size_limit by default (mod_c2s): a client's
// stanza longer than this closes its stream, so the hostile stanza stays
// below it with room to spare.
constexpr std::size_t kServerStanzaLimit = 256 * 1024;
constexpr int kAttributes = 20000;

const rummy_test::XmppTestEnv& Env() { return rummy_test::ServerEnv(); }

// " a0='0' a1='1' ... " : `count` attributes of distinct names, as one
// opening tag carries them.
std::string ManyAttributes(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "='" + std::to_string(i % 10) + "'";
  return text;
}

class ChatFloodE2ETest : public rummy_test::PeerChatFixture {
 protected:
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    Open(Env(), {kFacebookId, kFacebookToken, kOther, kOtherPassword}, "chat-e2e");
  }
};

TEST_F(ChatFloodE2ETest, TwentyThousandAttributesNeitherCloseTheSessionNorStopTheNextMessage) {
  const std::string attributes = ManyAttributes(kAttributes);
  struct Row {
    const char* where;
    bool onMessage;  // else on its body
  } rows[] = {{"on the message", true}, {"on the body", false}};
  const std::string otherBare = std::string(kOther) + "@" + Env().host;
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.where);
    const std::string tag = std::to_string(n++);
    const std::string hostileText = "hostile " + tag;
    const std::string ordinaryText = "ordinary " + tag;
    const std::string hostile = Chat("h" + tag, row.onMessage ? attributes : "", row.onMessage ? "" : attributes,
                                     hostileText);
    // Below the server's limit even with what the server adds when it passes
    // the stanza on (the sender's full address, the stream's language).
    ASSERT_LT(hostile.size() + 256, kServerStanzaLimit) << hostile.size();
    ASSERT_GT(hostile.size(), kServerStanzaLimit * 3 / 4);  // large all the same: about 209 KB
    const std::size_t before = chat_.lines.size();
    OtherSends(hostile);
    OtherSends(Chat("o" + tag, "", "", ordinaryText));
    ASSERT_TRUE(Until([&] { return chat_.IndexOf(ordinaryText) >= 0 || events_.loggedOut > 0; }))
        << "the ordinary message never arrived";

    // The server passed every attribute on: the hostile stanza reached the client.
    EXPECT_TRUE(record_->Contains(" a" + std::to_string(kAttributes - 1) + "="));
    // Still logged in, the session's stream open.
    EXPECT_EQ(events_.loggedOut, 0) << "error " << events_.error;
    EXPECT_TRUE(jabber()->IsLoggedIn());
    // The ordinary message once, from the other player; the hostile one at
    // most once, with its text, before it; nothing else.
    const int ordinary = chat_.IndexOf(ordinaryText);
    const int hostileAt = chat_.IndexOf(hostileText);
    ASSERT_GE(ordinary, 0);
    EXPECT_EQ(chat_.lines[ordinary].from, otherBare);
    EXPECT_EQ(chat_.lines[ordinary].type, buzz::MESSAGE_TYPE_CHAT);
    const std::size_t expected = hostileAt >= 0 ? 2u : 1u;
    EXPECT_EQ(chat_.lines.size() - before, expected);
    std::printf("attributes %s: the hostile message was %s\n", row.where,
                hostileAt >= 0 ? "delivered with its text" : "dropped");
    if (hostileAt >= 0) {
      EXPECT_LT(hostileAt, ordinary);
      EXPECT_EQ(chat_.lines[hostileAt].from, otherBare);
      EXPECT_EQ(chat_.lines[hostileAt].type, buzz::MESSAGE_TYPE_CHAT);
    }
  }
  // And the session's own chat still goes out and arrives.
  jabber()->SendMessageW(buzz::Jid(otherBare), "still here");
  EXPECT_TRUE(Until([&] {
    for (const std::string& body : otherBodies_) {
      if (body == "still here") return true;
    }
    return false;
  }));
  EXPECT_EQ(events_.loggedOut, 0);
}

}  // namespace

int main(int argc, char** argv) {
  return rummy_test::runTests(
      argc, argv,
      new rummy_test::ServerEnvironment("chat-e2e-server", {std::string("fb_") + kFacebookId + ":" + kFacebookToken,
                                                            std::string(kOther) + ":" + kOtherPassword}));
}
