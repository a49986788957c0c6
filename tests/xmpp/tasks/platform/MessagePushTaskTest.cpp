// Chat messages: the stanzas MessageOutTask sends and how MessagePushTask
// classifies what arrives.
#include "xmpp/tasks/platform/MessagePushTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/platform/MessageOutTask.h"

namespace {

using gametest::GameTaskTest;

// What the push task raised, one line per signal.
class Heard : public sigslot::has_slots<> {
 public:
  // All three signals are connected here, so each entry in lines shows which signal fired as well
  // as its arguments. has_slots drops its connections on destruction, which lets the listener go
  // before the task it listens to.
  explicit Heard(buzz::MessagePushTask* task) {
    task->SignalMessageReceived.connect(this, &Heard::OnMessage);
    task->SignalNormalMessage.connect(this, &Heard::OnNormal);
    task->SignalDelayedMessage.connect(this, &Heard::OnDelayed);
  }
  void OnMessage(const buzz::Jid& from, const std::string& text, buzz::MessageReceivedType kind, bool delayed) {
    // The kind is printed as its number: a plain chat "hello" from ann gives a line ending in
    // "hello 1", and " delayed" follows only when the flag is set.
    lines.push_back("message " + from.Str() + " " + text + " " + std::to_string(kind) + (delayed ? " delayed" : ""));
  }
  void OnNormal(const buzz::Jid& from, const std::string& body, const std::string& subject) {
    // The bar keeps an empty subject visible: body "b" without a subject gives "b|".
    lines.push_back("normal " + from.Str() + " " + body + "|" + subject);
  }
  void OnDelayed(const buzz::Jid& from, const std::string& text, buzz::MessageReceivedType kind, bool delayed,
                 const std::string& stamp) {
    lines.push_back("delayed " + from.Str() + " " + text + " " + std::to_string(kind) + (delayed ? " delayed " : " ") +
                    stamp);
  }
  std::vector<std::string> lines;
};

class MessageTaskTest : public GameTaskTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the next line already hands client_ to the task.
    GameTaskTest::SetUp();
    push_ = new buzz::MessagePushTask(client_);
    // The listener is attached before Start, so nothing the running task raises can go unrecorded.
    heard_ = std::make_unique<Heard>(push_);
    push_->Start();
    Pump();
  }
  // Feeds one message from ann@localhost with `attrs` and `body`; returns
  // what was heard.
  std::vector<std::string> Receive(const std::string& attrs, const std::string& body) {
    // Clearing first makes the returned lines belong to this one stanza; otherwise each table row
    // would also see the lines of the rows before it.
    heard_->lines.clear();
    // Both arguments are pasted in as raw XML, so a case can leave out the type altogether or add
    // further child elements, but must itself be well formed.
    Feed("<message from='ann@localhost/r' " + attrs + ">" + body + "</message>");
    return heard_->lines;
  }
  buzz::MessagePushTask* push_ = nullptr;  // owned by the runner
  std::unique_ptr<Heard> heard_;
};

TEST_F(MessageTaskTest, OutgoingChatAndGroupChatStanzas) {
  auto* chat = new buzz::MessageOutTask(client_);
  // Send only builds the stanza; it goes out after Start, when Pump runs the task and returns what
  // was written.
  ASSERT_EQ(chat->Send(buzz::Jid("bob@localhost"), "hi & bye"), buzz::XMPP_RETURN_OK);
  chat->Start();
  EXPECT_EQ(Pump(),
            "<message to=\"bob@localhost\" type=\"chat\"><body>hi &amp; bye</body></message>");
  // This task is never started. Its stanza is read directly, which is why the expected text shows
  // the jabber:client namespace that the written chat stanza above does not.
  buzz::MessageOutTask group(client_);
  group.SendGroup(buzz::Jid("room@localhost"), "all");
  EXPECT_EQ(group.stanza()->Str(),
            "<message to=\"room@localhost\" type=\"groupchat\" xmlns=\"jabber:client\"><body>all</body>"
            "<x xmlns=\"jisp:x:jep-0038\"/></message>");
}

TEST_F(MessageTaskTest, ClassifiesIncomingMessages) {
  const std::string from = "ann@localhost/r";
  struct Case {
    std::string attrs, body;
    std::vector<std::string> heard;
  };
  // Kinds seen here: 1 for an ordinary body, 5 for a chat body with a bot child, 6, 7 and 8 for
  // group chat with body, subject or both, 9 for an error and 10 for an error with a bot child.
  // Error text is joined from code, text and body, as in "error:404:gone:hi"; without a code it is
  // "error:errorhi". A delay child with a stamp selects SignalDelayedMessage, while one without a
  // stamp only sets the flag on SignalMessageReceived.
  const std::vector<Case> cases = {
      {"type='chat'", "<body>hello</body>", {"message " + from + " hello 1"}},
      {"type='chat'", "<body>hello</body><bot/>", {"message " + from + " hello 5"}},
      {"type='chat'", "<subject>s</subject>", {}},
      {"type='chat'", "<body></body>", {"message " + from + "  1"}},
      {"type='groupchat'", "<body>b</body><subject>s</subject>", {"message " + from + " b 8"}},
      {"type='groupchat'", "<body>b</body>", {"message " + from + " b 6"}},
      {"type='groupchat'", "<subject>s</subject>", {"message " + from + " s 7"}},
      {"type='normal'", "<body>b</body>", {"normal " + from + " b|"}},
      {"type='error'",
       "<body>hi</body><error code='404'><text xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'>gone</text></error>",
       {"message " + from + " error:404:gone:hi 9"}},
      {"type='error'", "<body>hi</body><error type='cancel'/>", {"message " + from + " error:errorhi 9"}},
      {"type='error'", "<subject>s</subject><bot/><error code='500'>oops</error>",
       {"message " + from + " error:500:oops 10"}},
      {"type='error'", "<error code='500'/>", {"message " + from + " error:500: 9"}},
      {"type='error'", "<body>hi</body>", {"message " + from + " hi 1"}},  // no error child
      {"", "<body>old</body><x xmlns='jabber:x:delay' stamp='20240101T10:00:00'/>",
       {"delayed " + from + " old 1 delayed 20240101T10:00:00"}},
      {"", "<body>old</body><x xmlns='jabber:x:delay'/>", {"message " + from + " old 1 delayed"}},
      {"type='headline'", "<body>news</body>", {"message " + from + " news 1"}},
      {"", "", {}},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed attributes and body
  // tell which row failed.
  for (const Case& c : cases) EXPECT_EQ(Receive(c.attrs, c.body), c.heard) << c.attrs << " " << c.body;
}

TEST_F(MessageTaskTest, MessagesFromOtherDomainsAreDropped) {
  heard_->lines.clear();
  Feed("<message from='eve@evil.example/x' type='chat'><body>phish</body></message>");
  // A host below the user's own domain is accepted, unlike the unrelated domain before it.
  Feed("<message from='svc@game.localhost' type='chat'><body>from the service</body></message>");
  // With no from attribute the message counts as the server's own; the empty sender leaves two
  // blanks after "message" in the expected line.
  Feed("<message type='chat'><body>from the server</body></message>");
  EXPECT_EQ(heard_->lines,
            (std::vector<std::string>{"message svc@game.localhost from the service 1", "message  from the server 1"}));
}

TEST_F(MessageTaskTest, MessagesQueuedTogetherAreReportedInOrder) {
  heard_->lines.clear();
  // Both stanzas enter the socket in one piece before Pump runs, so the task has to cope with two
  // at once; a lost or swapped message would show in the list.
  socket_->Receive("<message from='ann@localhost' type='chat'><body>1</body></message>"
                   "<message from='ann@localhost' type='chat'><body>2</body></message>");
  Pump();
  EXPECT_EQ(heard_->lines, (std::vector<std::string>{"message ann@localhost 1 1", "message ann@localhost 2 1"}));
}

}  // namespace
