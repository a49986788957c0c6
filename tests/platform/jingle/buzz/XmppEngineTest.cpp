/*
 * Drives an XmppEngine without a network: server text goes in as strings, and the bytes written,
 * the states reported and the errors kept are compared with what is expected. The fixture attaches
 * a recording output, a state recorder and a scripted login hook. Input is worked off inside the
 * HandleInput call, so a check can follow the input directly. Tests of an open session call Open()
 * first and then feed stanzas or register handlers. Take() empties the recorded output, so each
 * comparison sees only the bytes written since the previous one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "XmppEngineTestUtil.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppEngine.h"

namespace buzz {
namespace {

using testing::FakeOutput;
using testing::kClientHeader;
using testing::kFeatures;
using testing::kServerHeader;
using testing::ScriptedLoginHook;
using testing::StateRecorder;

// The members are public because the lambdas in SessionEndings reach them through an
// XmppEngineTest pointer, which protected access would not allow from a derived test class.
class XmppEngineTest : public ::testing::Test {
 public:
  // The engine is handed the addresses of output_ and states_, so these objects may be assigned to
  // but not replaced while it uses them.
  XmppEngineTest() {
    engine_->SetOutputHandler(&output_);
    engine_->SetSessionHandler(&states_);
    engine_->SetUser(Jid("me@localhost"));
    auto hook = std::make_unique<ScriptedLoginHook>();
    // The pointer is taken before the move because the hook then belongs to the engine. It is
    // usable only until the engine is replaced or is given another hook.
    hook_ = hook.get();
    engine_->SetLoginHook(std::move(hook));
  }

  void ServerSends(const std::string& text) { engine_->HandleInput(text.data(), text.size()); }

  // Connects and completes the login at the first features.
  void Open() {
    // A failing ASSERT leaves only this helper, not the test that called it, so a login that goes
    // wrong shows up as further failures in the caller.
    ASSERT_EQ(engine_->Connect(), XMPP_RETURN_OK);
    ServerSends(std::string(kServerHeader) + kFeatures);
    ASSERT_EQ(engine_->GetState(), XmppEngine::STATE_OPEN);
    // Drops the client's stream header, so that later checks start from empty output.
    output_.Take();
  }

  int Error() const { return engine_->GetError(nullptr); }

  std::unique_ptr<XmppEngine> engine_ = XmppEngine::Create();
  FakeOutput output_;
  StateRecorder states_;
  ScriptedLoginHook* hook_ = nullptr;
};

TEST_F(XmppEngineTest, OpensTheStreamAndRunsTheLoginHook) {
  EXPECT_EQ(engine_->GetState(), XmppEngine::STATE_START);
  XmlElement ping(QN_IQ);
  ping.SetAttr(QN_ID, "p1");
  EXPECT_EQ(engine_->SendStanza(&ping), XMPP_RETURN_OK);  // queued until open

  ASSERT_EQ(engine_->Connect(), XMPP_RETURN_OK);
  EXPECT_EQ(output_.Take(), kClientHeader);
  // A second Connect is refused and writes nothing, which the empty output seen in the hook below
  // confirms.
  EXPECT_EQ(engine_->Connect(), XMPP_RETURN_BADSTATE);

  std::string seen_features;
  // This runs inside HandleInput as soon as the features element is complete. The state is still
  // OPENING here because only LoginSucceeded opens the session.
  hook_->on_features = [&](XmppEngine* engine, const XmlElement& features) {
    seen_features = features.Str();
    EXPECT_EQ(engine->stream_id(), "abc");
    EXPECT_EQ(engine->GetState(), XmppEngine::STATE_OPENING);
    EXPECT_EQ(output_.written, "");  // nothing queued leaks out during login
    engine->LoginSucceeded(Jid("me@localhost/Rummy"));
  };
  // The header and the features split at awkward places.
  const std::string input = std::string(kServerHeader) + kFeatures;
  // The header is 125 characters long. The first cut, after 10, falls inside the tag name
  // ("<stream:st"); the second, at 160, is 35 characters into the features, inside the namespace
  // of the bind element. The engine must therefore keep partial markup between calls.
  ServerSends(input.substr(0, 10));
  ServerSends(input.substr(10, 150));
  ServerSends(input.substr(160));

  // Str() prints the element on its own, so its namespace appears as a default declaration instead
  // of through the "stream" prefix used on the wire.
  EXPECT_EQ(seen_features,
            "<features xmlns=\"http://etherx.jabber.org/streams\">"
            "<bind xmlns=\"urn:ietf:params:xml:ns:xmpp-bind\"/></features>");
  EXPECT_EQ(engine_->GetState(), XmppEngine::STATE_OPEN);
  EXPECT_EQ(engine_->FullJid().Str(), "me@localhost/Rummy");
  EXPECT_EQ(output_.Take(), "<iq id=\"p1\"/>");  // the queued stanza, in the stream's namespace
  // STATE_START is missing because the engine begins in it; only changes are reported.
  EXPECT_EQ(states_.states, (std::vector<int>{XmppEngine::STATE_OPENING, XmppEngine::STATE_OPEN}));
}

// Stanzas queued during the login go out before what listeners of the open
// state send.
TEST_F(XmppEngineTest, QueuedStanzasGoOutFirst) {
  struct SendOnOpen : XmppSessionHandler {
    XmppEngine* engine = nullptr;
    void OnStateChange(int state) override {
      // Without this check the presence would also be sent at STATE_OPENING and queued behind the
      // ping, and the order at the opening would no longer be what is tested.
      if (state != XmppEngine::STATE_OPEN) return;
      XmlElement presence(QN_PRESENCE);
      engine->SendStanza(&presence);
    }
  } sender;
  // The pointer has to be set before the session opens, since OnStateChange uses it then.
  sender.engine = engine_.get();
  engine_->SetSessionHandler(&sender);
  XmlElement ping(QN_IQ);
  ping.SetAttr(QN_ID, "ping");
  engine_->SendStanza(&ping);
  engine_->Connect();
  output_.Take();
  ServerSends(std::string(kServerHeader) + kFeatures);
  EXPECT_EQ(output_.Take(), "<iq id=\"ping\"/><presence/>");
}

// A login that secures the stream and authenticates restarts it twice; the
// hook sees the features of each stream.
TEST_F(XmppEngineTest, LoginRestartsTheStream) {
  // The first name ends up in the "to" of the stream header, the second is what the hook reads
  // back for StartTls. Different values show that the two are not mixed up.
  engine_->SetTlsServer("xmpp.example", "tls.example");
  engine_->SetLanguage("en");
  int streams = 0;
  hook_->on_features = [&](XmppEngine* engine, const XmlElement& features) {
    ++streams;
    // SendLoginStanza writes at once, while a stanza given to SendStanza would wait in the queue
    // until the session is open.
    if (streams == 1) engine->SendLoginStanza(XmlElement(QN_TLS_STARTTLS, true));
    if (streams == 2) engine->SendLoginStanza(XmlElement(QN_SASL_AUTH, true));
    if (streams == 3) engine->LoginSucceeded(Jid("me@localhost/r"));
  };
  hook_->on_element = [&](XmppEngine* engine, const XmlElement& element) {
    // TLS has to start before the restart, because RestartStream writes a new header and that
    // header belongs on the secured connection.
    if (element.Name() == QN_TLS_PROCEED) engine->StartTls(engine->GetTlsServerDomain());
    engine->RestartStream();
  };
  engine_->Connect();
  ServerSends(std::string(kServerHeader) + kFeatures);
  ServerSends("<proceed xmlns='urn:ietf:params:xml:ns:xmpp-tls'/>");
  EXPECT_EQ(output_.tls_domain, "tls.example");
  EXPECT_TRUE(engine_->IsEncrypted());
  ServerSends(std::string(kServerHeader) + kFeatures);
  // The server's success and its new stream may come in one read.
  ServerSends(std::string("<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>") + kServerHeader +
              kFeatures);
  EXPECT_EQ(streams, 3);
  EXPECT_EQ(engine_->GetState(), XmppEngine::STATE_OPEN);
  const std::string header =
      "<stream:stream to=\"xmpp.example\" xml:lang=\"en\" version=\"1.0\" "
      "xmlns:stream=\"http://etherx.jabber.org/streams\" xmlns=\"jabber:client\">\r\n";
  // Three headers are expected: one from Connect, one after "proceed" and one after "success". The
  // third login step writes nothing because no stanza was queued.
  EXPECT_EQ(output_.Take(), header + "<starttls xmlns=\"urn:ietf:params:xml:ns:xmpp-tls\"/>" +
                                header + "<auth xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"/>" +
                                header);
}

TEST_F(XmppEngineTest, BadStreamHeadersAndMissingFeaturesFailWithVersionError) {
  // In order: a wrong default namespace, a version below 1.0, a missing id, a root element outside
  // the streams namespace, and a valid header followed by a message where the features should be.
  const char* cases[] = {
      "<stream:stream xmlns='jabber:server' xmlns:stream='http://etherx.jabber.org/streams' "
      "id='a' version='1.0'>",
      "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
      "id='a' version='0.9'>",
      "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
      "version='1.0'>",
      "<stream xmlns='jabber:client' id='a' version='1.0'>",
      "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
      "id='a' version='1.0'><message/>",
  };
  for (const char* header : cases) {
    // Each case closes its engine for good, so the next one needs a new engine and a new output.
    auto engine = XmppEngine::Create();
    FakeOutput output;
    engine->SetOutputHandler(&output);
    // With a hook in place the failure cannot be the ERROR_AUTH that a login without one ends in.
    engine->SetLoginHook(std::make_unique<ScriptedLoginHook>());
    engine->Connect();
    engine->HandleInput(header, std::strlen(header));
    EXPECT_EQ(engine->GetState(), XmppEngine::STATE_CLOSED) << header;
    EXPECT_EQ(engine->GetError(nullptr), XmppEngine::ERROR_VERSION) << header;
    EXPECT_EQ(output.closes, 1);
  }
}

TEST_F(XmppEngineTest, WithoutALoginHookTheLoginFails) {
  // This gives up the fixture's hook, so hook_ must not be used afterwards. The failure comes only
  // when the features arrive and nobody can act on them.
  engine_->SetLoginHook(nullptr);
  engine_->Connect();
  ServerSends(std::string(kServerHeader) + kFeatures);
  EXPECT_EQ(Error(), XmppEngine::ERROR_AUTH);
}

TEST_F(XmppEngineTest, StreamErrorClosesWithItsCondition) {
  Open();
  ServerSends(
      "<stream:error><conflict xmlns='urn:ietf:params:xml:ns:xmpp-streams'/>"
      "<text xmlns='urn:ietf:params:xml:ns:xmpp-streams'>Replaced by new connection</text>"
      "</stream:error>");
  // The start value -1 is no condition, so a GetError that left the subcode untouched would be
  // noticed.
  int subcode = -1;
  EXPECT_EQ(engine_->GetError(&subcode), XmppEngine::ERROR_STREAM);
  EXPECT_EQ(subcode, static_cast<int>(StreamErrorCondition::kConflict));
  // An ASSERT is needed because the next check dereferences the stream error.
  ASSERT_TRUE(engine_->GetStreamError());
  EXPECT_EQ(StreamErrorText(*engine_->GetStreamError()), "Replaced by new connection");
  EXPECT_EQ(output_.Take(), "</stream:stream>");
  EXPECT_EQ(states_.states.back(), XmppEngine::STATE_CLOSED);
}

TEST(StreamErrorTest, ConditionNamesRoundTrip) {
  // Value 0 is left out here. The loop ends at kUnsupportedVersion, so a condition added after
  // that one would go untested unless the bound is moved.
  for (int i = 1; i <= static_cast<int>(StreamErrorCondition::kUnsupportedVersion); ++i) {
    auto condition = static_cast<StreamErrorCondition>(i);
    std::string_view name = StreamErrorConditionName(condition);
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_EQ(StreamErrorConditionFromName(name), condition) << name;
  }
  // An unknown name and an empty one differ: the first still means that there was an error, the
  // second that no condition was given. An error element without a condition child counts as the
  // second kind.
  EXPECT_EQ(StreamErrorConditionFromName("no-such-thing"),
            StreamErrorCondition::kUndefinedCondition);
  EXPECT_EQ(StreamErrorConditionFromName(""), StreamErrorCondition::kNone);
  auto bare = XmlElement::ForStr("<error xmlns='http://etherx.jabber.org/streams'/>");
  EXPECT_EQ(StreamErrorConditionOf(*bare), StreamErrorCondition::kNone);
}

TEST(StanzaErrorTest, ConditionNamesRoundTrip) {
  // Unlike the stream conditions, these are checked from value 0 on, and each must have a name
  // that leads back to it.
  for (int i = 0; i <= static_cast<int>(StanzaErrorCondition::kUnexpectedRequest); ++i) {
    auto condition = static_cast<StanzaErrorCondition>(i);
    StanzaErrorInfo info = StanzaErrorInfoOf(condition);
    EXPECT_EQ(StanzaErrorConditionFromName(info.name), condition) << info.name;
  }
}

TEST_F(XmppEngineTest, SessionEndings) {
  // One way for a session to end, with the error, subcode and final bytes it must leave. A
  // negative subcode means that the value is not compared.
  struct Case {
    const char* name;
    std::function<void(XmppEngineTest*)> end;
    XmppEngine::Error error;
    int subcode;
    const char* written;
  } cases[] = {
      {"server closes", [](XmppEngineTest* t) { t->ServerSends("</stream:stream>"); },
       XmppEngine::ERROR_DOCUMENT_CLOSED, 0, "</stream:stream>"},
      {"malformed", [](XmppEngineTest* t) { t->ServerSends("<iq></message>"); },
       XmppEngine::ERROR_XML, -1, "</stream:stream>"},
      {"connection lost", [](XmppEngineTest* t) { t->engine_->ConnectionClosed(104); },
       XmppEngine::ERROR_CONNECTION_CLOSED, 104, ""},
      {"disconnect", [](XmppEngineTest* t) { t->engine_->Disconnect(); },
       XmppEngine::ERROR_NONE, 0, "</stream:stream>"},
  };
  for (const Case& c : cases) {
    // Replacing the engine also destroys its hook, so hook_ dangles from here on. The new engine
    // has no user and no state recorder; Open() does not look at either.
    engine_ = XmppEngine::Create();
    // Assigning a fresh object clears the text and the close count but keeps the address.
    output_ = FakeOutput();
    engine_->SetOutputHandler(&output_);
    engine_->SetLoginHook(std::make_unique<ScriptedLoginHook>());
    Open();
    c.end(this);
    int subcode = 0;
    EXPECT_EQ(engine_->GetError(&subcode), c.error) << c.name;
    if (c.subcode >= 0) {
      EXPECT_EQ(subcode, c.subcode) << c.name;
    }
    EXPECT_EQ(output_.Take(), c.written) << c.name;
    // The connection is closed exactly once in each case, even when it was lost and no closing tag
    // could be written.
    EXPECT_EQ(output_.closes, 1) << c.name;
    XmlElement late(QN_MESSAGE);
    EXPECT_EQ(engine_->SendStanza(&late), XMPP_RETURN_BADSTATE) << c.name;
    ServerSends("<message/>");  // ignored after the close
    EXPECT_EQ(output_.Take(), "") << c.name;
  }
}

// Records the order in which handlers are asked.
class OrderHandler : public XmppStanzaHandler {
 public:
  OrderHandler(std::string name, bool takes, std::vector<std::string>* log)
      : name_(std::move(name)), takes_(takes), log_(log) {}
  bool HandleStanza(const XmlElement*) override {
    // The name is logged before the action runs, so a handler that removes itself or closes the
    // session still appears in the log.
    log_->push_back(name_);
    if (action) action();
    return takes_;
  }
  std::function<void()> action;

 private:
  std::string name_;
  bool takes_;
  std::vector<std::string>* log_;
};

TEST_F(XmppEngineTest, HandlersAreAskedByLevelThenRegistrationOrder) {
  Open();
  std::vector<std::string> log;
  // The return values are chosen so that peek1 would stop the dispatch if peekers counted, and
  // type3 would take the stanza if type2 did not.
  OrderHandler type1("type1", false, &log), all("all", true, &log), peek1("peek1", true, &log),
      single("single", false, &log), type2("type2", true, &log), peek2("peek2", false, &log),
      type3("type3", true, &log);
  engine_->AddStanzaHandler(&type1, XmppEngine::HL_TYPE);
  engine_->AddStanzaHandler(&all, XmppEngine::HL_ALL);
  engine_->AddStanzaHandler(&peek1, XmppEngine::HL_PEEK);
  engine_->AddStanzaHandler(&single, XmppEngine::HL_SINGLE);
  engine_->AddStanzaHandler(&type2, XmppEngine::HL_TYPE);
  engine_->AddStanzaHandler(&peek2, XmppEngine::HL_PEEK);
  engine_->AddStanzaHandler(&type3, XmppEngine::HL_TYPE);
  // HL_ALL is a valid level, so the refusal comes from type3 being registered already: a handler
  // can be in the list only once.
  EXPECT_EQ(engine_->AddStanzaHandler(&type3, XmppEngine::HL_ALL), XMPP_RETURN_BADARGUMENT);
  EXPECT_EQ(engine_->AddStanzaHandler(&type3, XmppEngine::HL_NONE), XMPP_RETURN_BADARGUMENT);

  ServerSends("<iq type='set' id='1'/>");
  // Peekers all see it whatever they return; type2 takes it, so type3 and
  // all are not asked, and no error answer goes out.
  EXPECT_EQ(log, (std::vector<std::string>{"peek1", "peek2", "single", "type1", "type2"}));
  EXPECT_EQ(output_.Take(), "");

  log.clear();
  // With type2 gone the request travels on to type3, which takes it, so "all" is still not asked.
  engine_->RemoveStanzaHandler(&type2);
  ServerSends("<iq type='set' id='2'/>");
  EXPECT_EQ(log, (std::vector<std::string>{"peek1", "peek2", "single", "type1", "type3"}));
}

// Handlers added during a dispatch first see the next stanza; removed ones
// are not asked again, even later in the same dispatch.
TEST_F(XmppEngineTest, HandlersAddedOrRemovedDuringDispatch) {
  Open();
  std::vector<std::string> log;
  OrderHandler first("first", false, &log), second("second", false, &log),
      third("third", false, &log), added("added", false, &log);
  engine_->AddStanzaHandler(&first, XmppEngine::HL_TYPE);
  engine_->AddStanzaHandler(&second, XmppEngine::HL_TYPE);
  engine_->AddStanzaHandler(&third, XmppEngine::HL_TYPE);
  // All four handlers return false, so nothing but the changes made here and in third.action can
  // shorten the dispatch.
  first.action = [&] {
    engine_->AddStanzaHandler(&added, XmppEngine::HL_TYPE);
    engine_->RemoveStanzaHandler(&second);
    first.action = nullptr;
  };
  third.action = [&] { engine_->RemoveStanzaHandler(&third); };
  ServerSends("<message/>");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  log.clear();
  ServerSends("<message/>");
  // The first message removed second and third and put added at the end of the level, which leaves
  // these two.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

// A handler that closes the session ends the dispatch: nobody else is asked
// and no error answer goes out.
TEST_F(XmppEngineTest, HandlerThatClosesTheSessionEndsTheDispatch) {
  Open();
  std::vector<std::string> log;
  OrderHandler closer("closer", false, &log), later("later", false, &log);
  closer.action = [&] { engine_->Disconnect(); };
  // The closer sits at HL_PEEK and returns false, so neither its level nor its answer would keep
  // "later" from being asked; only the closed session does.
  engine_->AddStanzaHandler(&closer, XmppEngine::HL_PEEK);
  engine_->AddStanzaHandler(&later, XmppEngine::HL_TYPE);
  ServerSends("<iq type='get' id='1'/>");
  EXPECT_EQ(log, (std::vector<std::string>{"closer"}));
  EXPECT_EQ(output_.Take(), "</stream:stream>");
}

// A handler may take the stanza it is offered instead of copying it: from
// HL_SINGLE on, and only the stanza being dispatched. Once taken, nobody else
// is asked and no error answer goes out.
TEST_F(XmppEngineTest, HandlersMayTakeTheStanzaTheyAreOffered) {
  Open();
  std::vector<std::string> log;
  std::unique_ptr<XmlElement> taken;
  const XmlElement* offered = nullptr;
  OrderHandler peek("peek", false, &log), type("type", false, &log), later("later", true, &log);
  // Even while a dispatch is running, an element that is not the one being dispatched yields null.
  peek.action = [&] {
    XmlElement other(QN_IQ);
    EXPECT_EQ(engine_->TakeStanza(&other), nullptr);
  };
  engine_->AddStanzaHandler(&peek, XmppEngine::HL_PEEK);
  engine_->AddStanzaHandler(&type, XmppEngine::HL_TYPE);
  engine_->AddStanzaHandler(&later, XmppEngine::HL_ALL);
  struct Recorder : XmppStanzaHandler {
    std::function<void(const XmlElement*)> on_stanza;
    bool HandleStanza(const XmlElement* stanza) override {
      on_stanza(stanza);
      return false;
    }
  } peeker, grabber;
  peeker.on_stanza = [&](const XmlElement* stanza) {
    EXPECT_EQ(engine_->TakeStanza(stanza), nullptr);  // HL_PEEK may not take it
  };
  grabber.on_stanza = [&](const XmlElement* stanza) {
    offered = stanza;
    taken = engine_->TakeStanza(stanza);
    EXPECT_EQ(engine_->TakeStanza(stanza), nullptr);  // only once
  };
  engine_->AddStanzaHandler(&peeker, XmppEngine::HL_PEEK);
  // HL_SENDER is asked before HL_TYPE, so "type" would come next if the stanza had not been taken.
  engine_->AddStanzaHandler(&grabber, XmppEngine::HL_SENDER);
  ServerSends("<iq type='get' id='t1'><query xmlns='rummy:iq:x'/></iq>");
  ASSERT_TRUE(taken);
  // The same address proves that ownership moved and no copy was made; the element now lives as
  // long as "taken".
  EXPECT_EQ(taken.get(), offered);
  EXPECT_EQ(taken->Attr(QN_ID), "t1");
  EXPECT_EQ(log, (std::vector<std::string>{"peek"}));  // neither "type" nor "later"
  EXPECT_EQ(output_.Take(), "");  // taken, though the handler returned false
  EXPECT_EQ(engine_->TakeStanza(taken.get()), nullptr);  // no dispatch running
}

TEST_F(XmppEngineTest, UnansweredRequestsGetServiceUnavailable) {
  Open();
  struct Case {
    const char* stanza;
    const char* answer;
  } cases[] = {
      {"<iq type='get' id='g1' from='game.localhost'><query xmlns='rummy:iq:unknown'/></iq>",
       "<iq type=\"error\" to=\"game.localhost\" id=\"g1\"><error type=\"cancel\" code=\"503\">"
       "<service-unavailable xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>"},
      {"<iq type='set' id='s1'/>",
       "<iq type=\"error\" id=\"s1\"><error type=\"cancel\" code=\"503\">"
       "<service-unavailable xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>"},
      {"<iq type='result' id='r1'/>", ""},
      {"<iq type='error' id='e1'/>", ""},
      {"<message type='chat'><body>hi</body></message>", ""},
      {"<presence/>", ""},
  };
  for (const Case& c : cases) {
    // The cases share one open session, so Take() must empty the output after each of them.
    ServerSends(c.stanza);
    EXPECT_EQ(output_.Take(), c.answer) << c.stanza;
  }
}

TEST_F(XmppEngineTest, NextIdIsUnique) {
  std::string a = engine_->NextId();
  std::string b = engine_->NextId();
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace buzz
