// Tournament joining and registration: JoinTournamentTableTask, TournamentJoinNotifierTask,
// TournamentRegisterNotifierTask, MTTConfirmListenerTask, MTTConfirmDataNotifierTask.
#include "xmpp/tasks/lobby/JoinTournamentTableTask.h"

#include "xmpp/tasks/lobby/GetRummyTournamentLevelsTask.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/xmpp/support/LobbyTestUtil.h"
#include "xmpp/tasks/lobby/MTTConfirmDataNotifierTask.h"
#include "xmpp/tasks/lobby/MTTConfirmListenerTask.h"
#include "xmpp/tasks/lobby/TournamentJoinNotifierTask.h"
#include "xmpp/tasks/lobby/TournamentRegisterNotifierTask.h"

namespace Zuver_Ediriz {
namespace {

using lobbytest::ParsePush;
using lobbytest::ParseReply;

// Local names and texts of the query's children, in order ("name=text";
// "position" lists its children in brackets).
std::vector<std::string> Children(const buzz::XmlElement* iq) {
  std::vector<std::string> out;
  // A null query skips the loop, so an empty result can mean no query at all or a query with no
  // children. A test that expects an empty list has to check the query separately.
  const buzz::XmlElement* query = lobbytest::QueryOf(iq);
  for (const buzz::XmlElement* c = query ? query->FirstElement() : nullptr; c; c = c->NextElement()) {
    std::string entry = c->Name().LocalPart() + "=" + c->BodyText();
    // Only one further level is expanded, and it is added after the element's own text. A position
    // holding a latitude of 1.5 and an empty longitude becomes
    // "position=[latitude=1.5;longitude=;]".
    if (c->FirstElement()) {
      entry += "[";
      for (const buzz::XmlElement* g = c->FirstElement(); g; g = g->NextElement()) {
        entry += g->Name().LocalPart() + "=" + g->BodyText() + ";";
      }
      entry += "]";
    }
    // Placing the namespace check here applies it to the direct children in each test that calls
    // this helper. It is an EXPECT, so a mismatch fails the test but the full list is still
    // returned. Elements inside the brackets are not checked; JoinTableGoldenText covers their
    // namespaces.
    EXPECT_EQ(c->Name().Namespace(), query->Name().Namespace());
    out.push_back(entry);
  }
  return out;
}

// Request and session tests use this fixture. The parse tests use the separate suite name
// TournamentParse because googletest does not allow TEST and TEST_F in one suite.
class TournamentTaskTest : public gametest::GameTaskTest {};

TEST_F(TournamentTaskTest, JoinTableRequests) {
  struct Case {
    // An empty map leaves position out. With any one coordinate present both children are written,
    // so a lone latitude still brings an empty longitude.
    std::map<std::string, std::string> location;
    int level;
    // An empty string leaves the Extra child out. Zero and negative levels, by contrast, are
    // written as they are.
    std::string extra;
    std::vector<std::string> expected;
  } cases[] = {
      {{}, 3, "", {"level=3", "network_type=wifi"}},
      {{}, 0, "x", {"level=0", "Extra=x", "network_type=wifi"}},
      {{{"latitude", "1.5"}}, -12, "", {"level=-12", "position=[latitude=1.5;longitude=;]", "network_type=wifi"}},
      {{{"latitude", "1"}, {"longitude", "2"}}, 7, "", {"level=7", "position=[latitude=1;longitude=2;]",
                                                        "network_type=wifi"}},
  };
  for (const Case& c : cases) {
    JoinTournamentTableTask task;
    // The stanza is built during this call, so packet() can be read without starting the task.
    task.requestTournamentTable(buzz::Jid(gametest::kServiceDomain), c.location, "wifi", c.level, c.extra);
    // rfind with position 0 can match only at the start, which makes this a prefix test; the rest
    // of the id is left open. The prefix is a mangled type name in which 12 and 23 are the lengths
    // of the namespace and class names, so renaming either one changes the id.
    EXPECT_EQ(task.packet_id().rfind("N12Zuver_Ediriz23JoinTournamentTableTaskE", 0), 0u);
    EXPECT_EQ(task.packet()->Attr(buzz::QN_TO), gametest::kServiceDomain);
    EXPECT_EQ(Children(task.packet()), c.expected) << c.level;
  }
}

TEST_F(TournamentTaskTest, JoinTableGoldenText) {
  JoinTournamentTableTask task;
  task.requestTournamentTable(buzz::Jid(gametest::kServiceDomain), {{"latitude", "1"}}, "wifi", 2, "x");
  const std::string ns = "xmlns=\"rummy:iq:jointournament\"";
  // Comparing the whole text pins what Children cannot see: attribute order, the xmlns repeated on
  // nested elements, and the missing longitude written as a self-closed element. The packet id is
  // spliced in from the task, not fixed in the expected text.
  EXPECT_EQ(task.packet()->Str(),
            "<iq type=\"set\" to=\"game.localhost\" id=\"" + task.packet_id() + "\" xmlns=\"jabber:client\">"
            "<query " + ns + "><level " + ns + ">2</level><Extra " + ns + ">x</Extra><position " + ns + ">"
            "<latitude " + ns + ">1</latitude><longitude " + ns + "/></position>"
            "<network_type " + ns + ">wifi</network_type></query></iq>");
}

TEST_F(TournamentTaskTest, OtherRequests) {
  TournamentJoinNotifierTask join;
  join.askMTTJoinConfirmation(gametest::kServiceDomain, "me@localhost", "m1", "android");
  EXPECT_EQ(join.packet_id().rfind("N12Zuver_Ediriz26TournamentJoinNotifierTaskE", 0), 0u);
  EXPECT_EQ(Children(join.packet()), (std::vector<std::string>{"user_id=me@localhost", "mtt_id=m1", "platform=android"}));
  TournamentRegisterNotifierTask reg;
  reg.registerTournament(gametest::kServiceDomain, "e5");
  EXPECT_EQ(Children(reg.packet()), (std::vector<std::string>{"id=e5"}));
  TournamentRegisterNotifierTask withdraw;
  withdraw.withdrawTournament(gametest::kServiceDomain, "e5");
  // Withdrawing sends the same id child as registering and adds an empty withdraw element, so the
  // presence of that element is what tells the two requests apart.
  EXPECT_EQ(Children(withdraw.packet()), (std::vector<std::string>{"id=e5", "withdraw="}));
  EXPECT_EQ(withdraw.packet_id().rfind("N12Zuver_Ediriz30TournamentRegisterNotifierTaskE", 0), 0u);
  MTTConfirmDataNotifierTask answer;
  answer.sendConfirmationToServer(gametest::kServiceDomain, "yes", "c-9");
  EXPECT_EQ(Children(answer.packet()), (std::vector<std::string>{"confirmation=yes", "id=c-9"}));
  EXPECT_EQ(answer.packet_id().rfind("N12Zuver_Ediriz26MTTConfirmDataNotifierTaskE", 0), 0u);
}

TEST_F(TournamentTaskTest, JoinReplyFromATableWithResourceGivesItsBareAddress) {
  // This task is started, so it is created on the heap and the test does not delete it. The tasks
  // in the request tests are never started and can live on the stack.
  auto* task = new JoinTournamentTableTask();
  task->requestTournamentTable(buzz::Jid(gametest::kServiceDomain), {}, "wifi", 1, "");
  std::unique_ptr<JoinTournamentStruct> got;
  bool ok = false;
  task->callback = [&](bool success, JoinTournamentStruct* record) {
    ok = success;
    // The callback receives a raw pointer and owns it from then on; the unique_ptr frees the
    // record when the test ends.
    got.reset(record);
  };
  task->Start();
  // The started task gets its turn to send the request before a reply is fed in.
  Pump();
  // The reply reuses the id of the request so that it is matched to this task. Its sender address
  // carries a resource on purpose.
  Feed("<iq type='result' id='" + task->packet_id() + "' from='t7@game.localhost/room'>"
       "<query xmlns='rummy:iq:jointournament'><level>4</level></query></iq>");
  // The callback arrives through the main queue, so ok and got are read only after RunMain has run
  // exactly one item.
  ASSERT_EQ(RunMain(), 1u);
  EXPECT_TRUE(ok);
  ASSERT_TRUE(got);
  // The table address comes from the sender of the reply with "/room" removed, not from a field in
  // the query.
  EXPECT_EQ(got->table_jid, "t7@game.localhost");
  EXPECT_EQ(got->level, "4");
}

TEST(TournamentParse, JoinReplies) {
  auto bare = gametest::Parse("<iq type='result'/>");
  // Success without a query gives no record, while the same stanza parsed as a failure below gives
  // a record with an empty error. Callers must therefore expect null on success.
  EXPECT_EQ(JoinTournamentTableTask::Parse(true, bare.get()), nullptr);
  auto err = gametest::Parse("<iq type='error'><error xmlns='rummy:iq:jointournament'>Full</error></iq>");
  std::unique_ptr<JoinTournamentStruct> failed(JoinTournamentTableTask::Parse(false, err.get()));
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->error, "Full");
  EXPECT_EQ(failed->table_jid, "");
  EXPECT_FALSE(failed->buy_chip);
  std::unique_ptr<JoinTournamentStruct> failed_bare(JoinTournamentTableTask::Parse(false, bare.get()));
  ASSERT_TRUE(failed_bare);
  EXPECT_EQ(failed_bare->error, "");
}

TEST(TournamentParse, RegisterReplies) {
  struct Case {
    const char* xml;
    bool ok;
    const char* error;
    // On failure an error directly under iq wins over one inside the query, so "Closed" is kept
    // and "inner" is dropped. A query without any error gets the default text, and a stanza
    // without a query leaves the error empty. The id is read only on success, which is why the
    // last case expects an empty id although e1 is present.
    const char* id;
  } cases[] = {
      {"<iq><query xmlns='rummy:iq:tournamentregister'><id>e1</id><title>T</title></query></iq>", true, "", "e1"},
      {"<iq/>", true, "", ""},
      {"<iq><query xmlns='rummy:iq:tournamentregister'/></iq>", false,
       "Error occured while registering. Please try again.", ""},
      {"<iq/>", false, "", ""},
      {"<iq><error xmlns='rummy:iq:tournamentregister'>Closed</error>"
       "<query xmlns='rummy:iq:tournamentregister'><error>inner</error></query></iq>",
       false, "Closed", ""},
      {"<iq><query xmlns='rummy:iq:tournamentregister'><error>inner</error><id>e1</id></query></iq>", false,
       "inner", ""},
  };
  for (const Case& c : cases) {
    auto iq = gametest::Parse(c.xml);
    // The outcome is passed in as a flag and not taken from the stanza, so these cases need no
    // type attribute. A record comes back in all six of them.
    std::unique_ptr<LadderTournamentJoinStruct> r(TournamentRegisterNotifierTask::Parse(c.ok, iq.get()));
    ASSERT_TRUE(r) << c.xml;
    EXPECT_EQ(r->error, c.error) << c.xml;
    EXPECT_EQ(r->id, c.id) << c.xml;
  }
}

TEST(TournamentParse, TextsPromptsAndAnswers) {
  // The text depends on the success flag alone, as the body is empty in both calls.
  EXPECT_EQ(*ParseReply<TournamentJoinNotifierTask>("", true), "Success");
  EXPECT_EQ(*ParseReply<TournamentJoinNotifierTask>("", false), "Error");
  // A push without fields still gives a record with empty texts, not null.
  auto empty = ParsePush<MTTConfirmListenerTask>("");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->id, "");
  auto prompt = ParsePush<MTTConfirmListenerTask>("<heading>H</heading><msg>M</msg><id>c-9</id>");
  EXPECT_EQ(prompt->heading, "H");
  EXPECT_EQ(prompt->msg, "M");
  EXPECT_EQ(prompt->id, "c-9");
  // The reply to an answer carries nothing for the caller, so even a successful one with content
  // gives null.
  EXPECT_EQ(ParseReply<MTTConfirmDataNotifierTask>("<x/>", true), nullptr);
}

TEST_F(TournamentTaskTest, LevelsRequestIsAnEmptyQuery) {
  GetRummyTournamentLevelsTask task;
  task.getRummyTournamentLevels(buzz::Jid(gametest::kServiceDomain));
  EXPECT_EQ(task.packet_id().rfind("N12Zuver_Ediriz28GetRummyTournamentLevelsTaskE", 0), 0u);
  // The name is checked through QueryOf first, because Children would also return an empty list if
  // the query were absent.
  EXPECT_EQ(lobbytest::QueryOf(task.packet())->Name(), buzz::QName("rummy:iq:tournamentlevels", "query"));
  EXPECT_TRUE(Children(task.packet()).empty());
}

TEST(TournamentParse, Levels) {
  // The row element and the text inside it are both called level, so the parser has to tell them
  // apart by depth: two rows are expected here, not four.
  auto list = ParseReply<GetRummyTournamentLevelsTask>(
      "<level><level>L1</level><buyin>10</buyin><rake>1</rake><winamount>18</winamount></level>"
      "<level><level>L2</level><disable>no</disable></level>");
  // A fatal check is needed because the lines below index the list.
  ASSERT_EQ(list->levels.size(), 2u);
  EXPECT_EQ(list->levels[0].level, "L1");
  EXPECT_EQ(list->levels[0].buyin, "10");
  EXPECT_EQ(list->levels[0].rake, "1");
  EXPECT_EQ(list->levels[0].winamount, "18");
  EXPECT_TRUE(list->levels[0].enabled);
  // The presence of disable turns a level off whatever its text says: "no" disables L2, and L1 is
  // enabled because it has no such child.
  EXPECT_FALSE(list->levels[1].enabled);
  EXPECT_EQ(list->text, "");
  // A failure whose query holds no error gets this default text. An error element replaces it, as
  // in "Down" below, and a stanza with neither query nor error leaves the text empty.
  EXPECT_EQ(ParseReply<GetRummyTournamentLevelsTask>("", false)->text, "Can't retrieve game levels from server.");
  auto err = gametest::Parse("<iq type='error'><error xmlns='rummy:iq:tournamentlevels'>Down</error>"
                             "<query xmlns='rummy:iq:tournamentlevels'/></iq>");
  EXPECT_EQ(std::unique_ptr<TournamentLevelsListStruct>(GetRummyTournamentLevelsTask::Parse(false, err.get()))->text,
            "Down");
  auto bare = gametest::Parse("<iq type='error'/>");
  std::unique_ptr<TournamentLevelsListStruct> empty(GetRummyTournamentLevelsTask::Parse(false, bare.get()));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->text, "");
}

}  // namespace
}  // namespace Zuver_Ediriz
