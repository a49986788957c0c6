// Another player's chat messages past the client's limits, through a real
// Prosody set-up of tools/peers: each must be dropped on its own, leaving
// the process's session (CMainApp, logged in over TLS) open, and the
// ordinary message sent after it must arrive. A message within the limits
// that is merely costly (many new names, each in a namespace of its own)
// arrives with its text. The other player is a kit-level login on the
// test's thread (support's LoginSession).
//
// No timing is asserted: the waits are generous guards against a hang.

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

// The session's login (Facebook "3004") and the other player.
const char kFacebookId[] = "3004";
const char kFacebookToken[] = "fbtok-hostile";
const char kOther[] = "eve";
const char kOtherPassword[] = "eve-pw";

// Prosody 0.12's c2s_stanza_size_limit by default (mod_c2s): a client's
// stanza longer than this closes its stream, so every row stays below it.
constexpr std::size_t kServerStanzaLimit = 256 * 1024;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

const rummy_test::XmppTestEnv& Env() { return rummy_test::ServerEnv(); }

class HostilePeerE2ETest : public rummy_test::PeerChatFixture {
 protected:
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    Open(Env(), {kFacebookId, kFacebookToken, kOther, kOtherPassword}, "hostile-e2e");
  }
};

TEST_F(HostilePeerE2ETest, MessagesPastTheLimitsAreDroppedAndTheSessionStaysOpen) {
  std::string manyNames;
  for (int i = 0; i < 1500; ++i) {
    manyNames += "<n" + std::to_string(i) + " xmlns='urn:names:" + std::to_string(i) + ":" +
                 std::string(60, 'u') + "'/>";
  }
  struct Row {
    const char* what;
    std::string inside;  // after the body, inside the message
    std::string marker;  // a piece of it that must reach our client's socket
    bool dropped;
  } rows[] = {
      {"nested 257 deep", "<x xmlns='urn:x'>" + Repeat("<a>", 257) + Repeat("</a>", 257) + "</x>",
       Repeat("<a>", 20), true},
      {"50,001 elements", "<x xmlns='urn:x'>" + Repeat("<a/>", 50001) + "</x>", Repeat("<a/>", 20), true},
      // The server writes names again with prefixes of its own choosing, so
      // the name is long in itself.
      {"a 1,025-byte name", "<" + std::string(1025, 'l') + " xmlns='urn:x'/>", std::string(1025, 'l'), true},
      {"many new names, each in a namespace of its own", manyNames, "urn:names:1499:", false},
  };
  const std::string otherBare = std::string(kOther) + "@" + Env().host;
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string tag = std::to_string(n++);
    const std::string hostileText = "hostile " + tag;
    const std::string ordinaryText = "ordinary " + tag;
    const std::string hostile = "<message to='" + jabber()->GetMyJid().Str() + "' type='chat' id='h" + tag +
                                "'><body>" + hostileText + "</body>" + row.inside + "</message>";
    ASSERT_LT(hostile.size() + 256, kServerStanzaLimit) << hostile.size();
    const std::size_t before = chat_.lines.size();
    OtherSends(hostile);
    OtherSends(Chat("o" + tag, "", "", ordinaryText));
    ASSERT_TRUE(Until([&] { return chat_.IndexOf(ordinaryText) >= 0 || events_.loggedOut > 0; }))
        << "the ordinary message never arrived";

    // The server passed the stanza on: it reached our client.
    EXPECT_TRUE(record_->Contains(row.marker));
    // Still logged in, the session's stream open.
    EXPECT_EQ(events_.loggedOut, 0) << "error " << events_.error;
    EXPECT_TRUE(jabber()->IsLoggedIn());
    const int ordinary = chat_.IndexOf(ordinaryText);
    const int hostileAt = chat_.IndexOf(hostileText);
    ASSERT_GE(ordinary, 0);
    EXPECT_EQ(chat_.lines[ordinary].from, otherBare);
    EXPECT_EQ(chat_.lines[ordinary].type, buzz::MESSAGE_TYPE_CHAT);
    if (row.dropped) {
      EXPECT_EQ(hostileAt, -1);
      EXPECT_EQ(chat_.lines.size() - before, 1u);
    } else {
      ASSERT_GE(hostileAt, 0);
      EXPECT_LT(hostileAt, ordinary);
      EXPECT_EQ(chat_.lines[hostileAt].from, otherBare);
      EXPECT_EQ(chat_.lines.size() - before, 2u);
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
      new rummy_test::ServerEnvironment("hostile-e2e-server", {std::string("fb_") + kFacebookId + ":" + kFacebookToken,
                                                               std::string(kOther) + ":" + kOtherPassword}));
}
