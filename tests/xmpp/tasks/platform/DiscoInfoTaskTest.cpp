// Service discovery and in-band registration requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xmpp/tasks/platform/DiscoInfoTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"

namespace {

using buzz::DiscoInfoTask;
using buzz::DiscoQueryType;
using gametest::GameTaskTest;

// The request as printed, with its id replaced by "ID".
std::string Request(const DiscoInfoTask& task) {
  // The task has to hold a request with an id already: if the id were not found in the text,
  // replace would throw std::out_of_range.
  std::string text = task.request()->Str();
  const std::string& id = task.request_id();
  text.replace(text.find(id), id.size(), "ID");
  return text;
}

// Records every signal as one line.
struct Recorder : sigslot::has_slots<> {
  // sigslot drops a connection when either end is destroyed, so the task may be deleted while the
  // recorder still lives, as happens in the reply tests.
  explicit Recorder(DiscoInfoTask* task) {
    task->SignalRegistrationForm.connect(this, &Recorder::Form);
    task->SignalError.connect(this, &Recorder::Error);
    task->SignalUnregisterError.connect(this, &Recorder::UnregisterError);
    task->SignalUnregistered.connect(this, &Recorder::Unregistered);
    task->SignalDone.connect(this, &Recorder::Done);
  }
  void Form(const buzz::Jid& j, const std::string& u, const std::string& p) {
    // Empty parts keep their separating spaces, so a form with user "u" and no password reads
    // "form localhost u " with a space at the end.
    lines.push_back("form " + j.Str() + " " + u + " " + p);
  }
  void Error(const buzz::Jid& j, const std::string& c) { lines.push_back("error " + j.Str() + " " + c); }
  void UnregisterError(const buzz::Jid& j, const std::string& c) { lines.push_back("unregerror " + j.Str() + " " + c); }
  void Unregistered(const buzz::Jid& j) { lines.push_back("unregistered " + j.Str()); }
  void Done(const buzz::Jid& j) { lines.push_back("done " + j.Str()); }
  // Tests compare the whole list, so a second or unexpected signal fails them as surely as a
  // missing one.
  std::vector<std::string> lines;
};

// Covers the plain Send for five kinds, then the calls that carry credentials or remove an
// account. The tasks live on the stack and are never started; the request is readable as soon as
// it has been built.
TEST_F(GameTaskTest, DiscoRequests) {
  const std::string get = "<iq type=\"get\" to=\"localhost\" id=\"ID\" xmlns=\"jabber:client\">";
  // Send has no credentials to offer, so for changing a password and for unregistering it builds a
  // bare "iq" of type "get" with no "query". The working forms of those two come from
  // ChangePassword and SendRequestUnregister below.
  const std::string empty = "<iq type=\"get\" to=\"localhost\" id=\"ID\" xmlns=\"jabber:client\"/>";
  const std::string set = "<iq type=\"set\" to=\"localhost\" id=\"ID\" xmlns=\"jabber:client\">";
  struct Row {
    DiscoQueryType kind;
    std::string xml;
  } rows[] = {
      {buzz::DISCO_INFO, get + "<query xmlns=\"http://jabber.org/protocol/disco#info\"/></iq>"},
      {buzz::DISCO_ITEMS, get + "<query xmlns=\"http://jabber.org/protocol/disco#items\"/></iq>"},
      {buzz::DISCO_CHANGE_PASSWORD, empty},
      {buzz::DISCO_REGISTER_FORM, get + "<query xmlns=\"jabber:iq:register\"/></iq>"},
      {buzz::DISCO_UNREGISTER, empty},
  };
  for (const Row& row : rows) {
    DiscoInfoTask task(client_);
    EXPECT_EQ(task.Send(row.kind, buzz::Jid("localhost")), buzz::XMPP_RETURN_OK);
    EXPECT_EQ(Request(task), row.xml) << row.kind;
  }
  DiscoInfoTask reg(client_);
  reg.SendRequest(buzz::DISCO_REGISTER, buzz::Jid("localhost"), "me", "s3cret");
  EXPECT_EQ(Request(reg), set + "<query xmlns=\"jabber:iq:register\"><username>me</username>"
                                "<password>s3cret</password></query></iq>");
  DiscoInfoTask change(client_);
  // The user name is the node of the address: "me@localhost" gives "me".
  change.ChangePassword(buzz::Jid("me@localhost"), "new");
  EXPECT_EQ(change.kind(), buzz::DISCO_CHANGE_PASSWORD);
  EXPECT_NE(Request(change).find("<username>me</username><password>new</password>"), std::string::npos);
  DiscoInfoTask nodeless(client_);
  // An address without a node still yields a "username" element, but an empty one.
  nodeless.ChangePassword(buzz::Jid("localhost"), "new");
  EXPECT_NE(Request(nodeless).find("<username/><password>new</password>"), std::string::npos);
  DiscoInfoTask remove(client_);
  // The kind passed in is overridden: DISCO_INFO goes in, yet the task records DISCO_UNREGISTER
  // and builds the "remove" request.
  remove.SendRequestUnregister(buzz::DISCO_INFO, buzz::Jid("localhost"));
  EXPECT_EQ(remove.kind(), buzz::DISCO_UNREGISTER);
  EXPECT_EQ(Request(remove), set + "<query xmlns=\"jabber:iq:register\"><remove/></query></iq>");
}

// The counter behind the ids is shared by the tasks, so two requests built one after the other get
// neighbouring numbers: if the first is "disco7", the second is "disco8". The test reads the first
// number rather than fixing it, since earlier tests may have moved the counter on.
TEST_F(GameTaskTest, DiscoIdsCountUp) {
  DiscoInfoTask a(client_);
  DiscoInfoTask b(client_);
  a.Send(buzz::DISCO_INFO, buzz::Jid("localhost"));
  b.Send(buzz::DISCO_INFO, buzz::Jid("localhost"));
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // is an ASSERT because the number is cut out after the five letters of "disco" next, and
  // std::stoi throws when it finds no digits.
  ASSERT_EQ(a.request_id().rfind("disco", 0), 0u);
  const int n = std::stoi(a.request_id().substr(5));
  EXPECT_EQ(b.request_id(), "disco" + std::to_string(n + 1));
}

// Replies over the wire: each kind and type raises the one right signal.
TEST_F(GameTaskTest, DiscoReplies) {
  const std::string form = "<query xmlns='jabber:iq:register'><username>u</username></query>";
  // The kind decides the signal, not the body alone: the same form gives "form" for
  // DISCO_REGISTER_FORM but "done" for DISCO_REGISTER. A form request answered without a "query"
  // also ends in "done". For an error the text reported is the name of the condition element
  // inside "error", such as "conflict"; when there is no such element, or no "error" at all, the
  // signal still comes with an empty condition.
  struct Row {
    DiscoQueryType kind;
    const char* type;
    std::string body;
    std::string line;
  } rows[] = {
      {buzz::DISCO_REGISTER_FORM, "result", form, "form localhost u "},
      {buzz::DISCO_REGISTER_FORM, "result", "", "done localhost"},
      {buzz::DISCO_INFO, "result", "<query xmlns='http://jabber.org/protocol/disco#info'/>", "done localhost"},
      {buzz::DISCO_REGISTER, "result", form, "done localhost"},
      {buzz::DISCO_UNREGISTER, "result", "", "unregistered localhost"},
      {buzz::DISCO_REGISTER, "error",
       "<error type='cancel'><conflict xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>",
       "error localhost conflict"},
      {buzz::DISCO_REGISTER, "error", "<error>text only</error>", "error localhost "},
      {buzz::DISCO_INFO, "error", "", "error localhost "},
      {buzz::DISCO_UNREGISTER, "error",
       "<error><not-allowed xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>",
       "unregerror localhost not-allowed"},
  };
  for (const Row& row : rows) {
    auto* task = new DiscoInfoTask(client_);
    // Registering and unregistering need their own calls, because Send would build them without
    // credentials or without "remove".
    if (row.kind == buzz::DISCO_UNREGISTER) {
      task->SendRequestUnregister(row.kind, buzz::Jid("localhost"));
    } else if (row.kind == buzz::DISCO_REGISTER) {
      task->SendRequest(row.kind, buzz::Jid("localhost"), "u", "p");
    } else {
      task->Send(row.kind, buzz::Jid("localhost"));
    }
    // Connected before the task starts, so that no signal can be missed.
    Recorder recorder(task);
    // A copy, since the task that owns the original is gone once its reply has been handled.
    const std::string id = task->request_id();
    task->Start();
    Pump();
    Feed("<iq type='result' from='evil@elsewhere.test' id='" + id + "'/>");  // wrong sender: dropped
    Feed("<iq type='" + std::string(row.type) + "' from='localhost' id='" + id + "'>" + row.body + "</iq>");
    // A list of exactly one line also proves that the reply from the wrong sender raised nothing
    // and did not end the task before the right one came.
    EXPECT_EQ(recorder.lines, std::vector<std::string>{row.line}) << row.kind << " " << row.type << " " << row.body;
    Pump();  // the runner has deleted the finished task
  }
}

// A request without addressee goes to our server, which may answer unnamed.
TEST_F(GameTaskTest, DiscoReplyFromOurServer) {
  auto* task = new DiscoInfoTask(client_);
  task->Send(buzz::DISCO_REGISTER_FORM, buzz::Jid());
  Recorder recorder(task);
  const std::string id = task->request_id();
  task->Start();
  // An empty address leaves the "to" attribute out altogether instead of writing an empty one.
  EXPECT_EQ(Pump().find("to="), std::string::npos);
  Feed("<iq type='result' id='" + id + "'><query xmlns='jabber:iq:register'><password>x</password></query></iq>");
  // Three spaces: the address and the user name are both empty, and each leaves its separator
  // behind.
  EXPECT_EQ(recorder.lines, std::vector<std::string>{"form   x"});
  Pump();
}

// Once the task is started its request is fixed. A later Send is refused and the id stays the
// same, so the reply to the first request can still be matched.
TEST_F(GameTaskTest, DiscoSendOnceStarted) {
  auto* task = new DiscoInfoTask(client_);
  task->Send(buzz::DISCO_INFO, buzz::Jid("localhost"));
  const std::string id = task->request_id();
  task->Start();
  Pump();
  EXPECT_EQ(task->Send(buzz::DISCO_ITEMS, buzz::Jid("localhost")), buzz::XMPP_RETURN_BADSTATE);
  EXPECT_EQ(task->request_id(), id);
  EXPECT_EQ(task->SendRequest(buzz::DISCO_REGISTER, buzz::Jid("localhost"), "u", "p"), buzz::XMPP_RETURN_BADSTATE);
  EXPECT_EQ(task->kind(), buzz::DISCO_REGISTER);  // recorded all the same
}

}  // namespace
