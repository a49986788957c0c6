// Private-table invitations: GetInvitationListTask, FriendInvitationListenerTask,
// InviteFriendsToPrivateTableTask, ReplyInviteToPrivateTableTask, ReplyOfInvitationListenerTask.
#include "xmpp/tasks/lobby/InviteFriendsToPrivateTableTask.h"

#include <gtest/gtest.h>

#include "xmpp/records/CPPGameRequestSuccess.h"
#include "xmpp/tasks/lobby/FriendInvitationListenerTask.h"
#include "xmpp/tasks/lobby/GetInvitationListTask.h"
#include "tests/xmpp/support/LobbyTestUtil.h"
#include "xmpp/tasks/lobby/ReplyInviteToPrivateTableTask.h"
#include "xmpp/tasks/lobby/ReplyOfInvitationListenerTask.h"

namespace Zuver_Ediriz {
namespace {

using lobbytest::ParsePush;
using lobbytest::ChildNames;
using lobbytest::ParseReply;

// Follows a private-table invitation from both sides: listing and sending invitations, receiving
// one as a push, answering it and hearing the answer. The request tests compare the children of
// the built packet, which ChildNames returns as name=text strings in document order. The push test
// goes through the client and reads the record after RunMain. The parser tests show that a table
// is identified by the stanza's sender rather than by its body, and that a missing query is
// handled differently from one task to another.
class InvitationTaskTest : public gametest::GameTaskTest {};

TEST_F(InvitationTaskTest, Requests) {
  GetInvitationListTask list;
  list.getInvitationList(gametest::kServiceDomain);
  EXPECT_EQ(list.packet_id().rfind("N12Zuver_Ediriz21GetInvitationListTaskE", 0), 0u);
  EXPECT_EQ(lobbytest::QueryOf(list.packet())->Name(), buzz::QName("rummy:iq:invitations", "query"));
  EXPECT_TRUE(ChildNames(list.packet()).empty());

  InviteFriendsToPrivateTableTask invite;
  invite.inviteFriend("pt1@game.localhost", {buzz::Jid("a@localhost/phone"), buzz::Jid("b@localhost")});
  EXPECT_EQ(invite.packet_id().rfind("N12Zuver_Ediriz31InviteFriendsToPrivateTableTaskE", 0), 0u);
  EXPECT_EQ(invite.packet()->Attr(buzz::QN_TO), "pt1@game.localhost");
  // The resource is dropped from each friend's address: "a@localhost/phone" is sent as
  // "a@localhost". The order of the list is kept.
  EXPECT_EQ(ChildNames(invite.packet()), (std::vector<std::string>{"friend=a@localhost", "friend=b@localhost"}));
  InviteFriendsToPrivateTableTask nobody;
  nobody.inviteFriend("pt1@game.localhost", {});
  // Inviting nobody still builds a packet, with an empty query.
  EXPECT_TRUE(ChildNames(nobody.packet()).empty());

  ReplyInviteToPrivateTableTask yes;
  yes.ReplyInvite("pt1@game.localhost", true);
  // The answer is the name of an empty element, accept or deny, which is why nothing follows the
  // equals sign.
  EXPECT_EQ(ChildNames(yes.packet()), (std::vector<std::string>{"accept="}));
  ReplyInviteToPrivateTableTask no;
  no.ReplyInvite("pt1@game.localhost", false);
  EXPECT_EQ(ChildNames(no.packet()), (std::vector<std::string>{"deny="}));
  EXPECT_EQ(no.packet_id().rfind("N12Zuver_Ediriz29ReplyInviteToPrivateTableTaskE", 0), 0u);
}

TEST_F(InvitationTaskTest, InvitationPushFromATableIsPostedAndAnswered) {
  auto* task = new FriendInvitationListenerTask();
  std::unique_ptr<InviteReceivedStruct> got;
  task->callback = [&got](InviteReceivedStruct* invite) { got.reset(invite); };
  task->Start();
  Pump();
  Feed("<iq type='set' id='i1' from='pt1@game.localhost/x'><query xmlns='rummy:iq:invitation'>"
       "<tabletype>101</tabletype><sender>a@localhost</sender><name>A</name><pointvalue>5</pointvalue>"
       "<destroy>no</destroy></query></iq>");
  // The push is answered before the main thread has seen the invitation, so the answer does not
  // say whether the player accepts.
  EXPECT_EQ(gametest::Parse(Pump())->Attr(buzz::QN_ID), "i1");
  ASSERT_EQ(RunMain(), 1u);
  ASSERT_TRUE(got);
  // The table's address is the push's sender without its resource "/x"; the body carries no table
  // id.
  EXPECT_EQ(got->tableid, "pt1@game.localhost");
  EXPECT_EQ(got->tabletype, "101");
  EXPECT_EQ(got->sender, "a@localhost");
  EXPECT_EQ(got->name, "A");
  EXPECT_EQ(got->pointvalue, "5");
  // The destroy element counts by its presence, so its text "no" still gives true.
  EXPECT_TRUE(got->destroy);
}

TEST(InvitationParse, Lists) {
  auto list = ParseReply<GetInvitationListTask>(
      "<invitation><tableid>t</tableid><sender>s</sender><name>n</name><pointvalue>p</pointvalue>"
      "<time>1700000000.5</time></invitation><invitation><time>x</time></invitation>");
  ASSERT_EQ(list->invitations.size(), 2u);
  EXPECT_EQ(list->invitations[0].tableid, "t");
  // The fraction of the time is kept, so the field must remain a floating-point number.
  EXPECT_DOUBLE_EQ(list->invitations[0].time, 1700000000.5);
  EXPECT_EQ(list->invitations[0].tabletype, "");
  EXPECT_FALSE(list->invitations[0].destroy);
  // Text that is not a number gives 0.0, and the invitation stays in the list.
  EXPECT_EQ(list->invitations[1].time, 0.0);
  auto empty = ParseReply<GetInvitationListTask>("");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->invitations.empty());
  auto bare_ok = gametest::Parse("<iq type='result'/>");
  // A result without a query gives null, while an empty query gives an empty list, so a callback
  // has to check the pointer first.
  EXPECT_EQ(GetInvitationListTask::Parse(true, bare_ok.get()), nullptr);
  EXPECT_EQ(ParseReply<GetInvitationListTask>("", false)->error, "Error occured while retrieving invitation list");
  auto bare_err = gametest::Parse("<iq type='error'/>");
  // A failed reply without a query gives a record whose error is empty; the standard text needs
  // the query to be there.
  EXPECT_EQ(std::unique_ptr<InviteReceivedStructList>(GetInvitationListTask::Parse(false, bare_err.get()))->error,
            "");
}

TEST(InvitationParse, InviteAndAnswerReplies) {
  auto iq = lobbytest::Iq(InviteFriendsToPrivateTableTask::kNamespace,
                          "<friend>a@localhost</friend><friend>b@localhost/r</friend>", "result",
                          "pt1@game.localhost/x");
  std::unique_ptr<GameRequestSuccessStruct> sent(InviteFriendsToPrivateTableTask::Parse(true, iq.get()));
  // The table comes from the sender, cut to its address without the resource.
  EXPECT_EQ(sent->jid, "pt1@game.localhost");
  ASSERT_EQ(sent->friends.size(), 2u);
  // Friends in the reply keep their resource, unlike those written into the request.
  EXPECT_EQ(sent->friends[1].Str(), "b@localhost/r");
  CPPGameRequestSuccess event(sent.get());
  // The record is freed before the event is read. The event must therefore hold its own copies of
  // the address and the friends.
  sent.reset();
  EXPECT_EQ(event.jid, "pt1@game.localhost");
  EXPECT_EQ(event.friends.size(), 2u);

  auto bare_ok = gametest::Parse("<iq type='result' from='pt1@game.localhost'/>");
  std::unique_ptr<GameRequestSuccessStruct> empty(InviteFriendsToPrivateTableTask::Parse(true, bare_ok.get()));
  ASSERT_TRUE(empty);
  // The stanza names its sender, but without a query the address is not taken over. The record
  // itself is still returned.
  EXPECT_EQ(empty->jid, "");
  EXPECT_EQ(ParseReply<InviteFriendsToPrivateTableTask>("", false)->error, "Error occured while syncing game");

  auto answered = lobbytest::Iq(ReplyInviteToPrivateTableTask::kNamespace, "", "result", "pt2@game.localhost/x");
  // On success the record is simply the address of the table that replied.
  EXPECT_EQ(*std::unique_ptr<std::string>(ReplyInviteToPrivateTableTask::Parse(true, answered.get())),
            "pt2@game.localhost");
  // The same stanza that gave an empty record for the invitation gives null here.
  EXPECT_EQ(ReplyInviteToPrivateTableTask::Parse(true, bare_ok.get()), nullptr);
  EXPECT_EQ(*ParseReply<ReplyInviteToPrivateTableTask>("<error>Gone</error>", false), "Gone");
  auto beside = gametest::Parse("<iq type='error'><error xmlns='rummy:iq:invitereply'>Beside</error>"
                                "<query xmlns='rummy:iq:invitereply'/></iq>");
  // For this task the error text must stand inside the query, as "Gone" does above. An error
  // element beside the query is passed over and the standard text is used.
  EXPECT_EQ(*std::unique_ptr<std::string>(ReplyInviteToPrivateTableTask::Parse(false, beside.get())),
            "Error occured while syncing game");
  auto bare_err = gametest::Parse("<iq type='error'/>");
  // Without a query the failure still yields a string, but an empty one.
  EXPECT_EQ(*std::unique_ptr<std::string>(ReplyInviteToPrivateTableTask::Parse(false, bare_err.get())), "");
}

TEST(InvitationParse, AnswerPushes) {
  struct Case {
    const char* body;
    // True whenever an accepted element is present, even next to refused. A push with neither
    // element counts as not accepted.
    bool accepted;
  } cases[] = {{"<accepted/>", true}, {"<refused/>", false}, {"", false}, {"<refused/><accepted/>", true}};
  for (const Case& c : cases) {
    auto answer = ParsePush<ReplyOfInvitationListenerTask>(std::string("<friend>f@localhost</friend>") + c.body);
    EXPECT_EQ(answer->accepted, c.accepted) << c.body;
    EXPECT_EQ(answer->friend_jid, "f@localhost");
    // The address comes from the push's sender, while the friend's address is taken from the body.
    EXPECT_EQ(answer->jid, "game.localhost");
  }
}

}  // namespace
}  // namespace Zuver_Ediriz
