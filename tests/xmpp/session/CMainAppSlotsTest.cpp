// The session object's result slots: each signal of the client that the
// session listens to reaches its handler on the push listener with the same
// values; records handed by pointer change hands exactly once (freed when no
// listener is set); the admin message is copied and arrives a pass later.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "xmpp/records/AdminMessageInfo.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/records/FriendInfo.h"
#include "tests/xmpp/support/PushRecorder.h"
#include "engine/core/Director.h"

namespace {

using push_testing::PushRecorder;

// Keeps the last admin message it was given.
struct AdminKeeper : PushRecorder {
  // Takes over the message. The base handler frees what it is given, so it gets a copy, and the
  // original stays valid in "kept" for the test to read field by field. Passing the original to
  // the base would leave "kept" pointing at freed memory. A second message replaces and frees the
  // first.
  void OnAdminMessageReceived(CPPAdminMessage* message) override {
    PushRecorder::OnAdminMessageReceived(new CPPAdminMessage(*message));  // the line, and that copy freed
    kept.reset(message);
  }
  std::unique_ptr<CPPAdminMessage> kept;
};

class CMainAppSlotsTest : public ::testing::Test {
 protected:
  // No login takes place here: the tests raise the client's signals by hand, so what is tested is
  // the link from signal to handler.
  void SetUp() override {
    app_ = std::make_unique<CMainApp>();
    app_->SetPushListener(&listener_);
  }
  // The session object goes first, then the scheduler is reset. The scheduler is shared by the
  // whole process, so work left in it could otherwise run in the next test.
  void TearDown() override {
    app_.reset();
    engine::Director::getInstance()->resetForTesting();
  }
  void Tick() { engine::Director::getInstance()->tick(); }
  CJabber* jabber() const { return app_->GetJabber(); }

  // Declared before the session object and therefore destroyed after it, so the session's pointer
  // to the listener stays valid for as long as the session lives.
  AdminKeeper listener_;
  std::unique_ptr<CMainApp> app_;
};

// Makes a new record on each call and hands it to the caller, who passes it on to the session
// object. The tests never delete it.
AdminMessageInfo* AdminMessage() {
  auto* info = new AdminMessageInfo();
  info->type = "daily";
  info->heading = "Bonus";
  info->subheading = "Come back";
  info->positivebtn = "Claim";
  info->negativebtn = "Later";
  info->message = "Your reward";
  info->offer = "50%";
  info->action_url = "rummy://store";
  info->open_outside = true;
  info->today = 2;
  info->time_left = 3600;
  // The entries are given as 3, 1, 2, while the expected line lists them as 1=100 2=200 3=300, so
  // they must arrive ordered by their first number.
  info->loyalty_bonus = {{3, 300}, {1, 100}, {2, 200}};
  return info;
}

// The action gets both the client and the session object, because most rows raise a client signal
// and the last two call a slot directly. Empty lines mean that no handler of the listener records
// anything, as for the vcard error and the maintenance check.
struct SignalRow {
  const char* name;
  std::function<void(CJabber*, CMainApp*)> raise;
  std::vector<std::string> lines;
};

TEST_F(CMainAppSlotsTest, EachSignalReachesItsHandlerWithTheSameValues) {
  // Lives on the stack and is lent to the signal by address, so a handler that deleted it would
  // crash the test. It must also outlive the rows, whose first action captures it by reference.
  std::vector<FriendInfo> friends(2);
  friends[0].name = "ann";
  friends[1].name = "bob";
  const std::vector<SignalRow> rows = {
      {"friends", [&](CJabber* j, CMainApp*) { j->SignalFriendsInfo(&friends, true); }, {"UpdateFriendsList ann bob end"}},
      {"vcard",
       [](CJabber* j, CMainApp*) {
         // Allocated here and not deleted here: the pointer changes hands with the signal.
         auto* vcard = new VCardInfoStrt();
         vcard->NICKNAME = "Ann";
         j->SignalVcardInfoSuccess(vcard);
       },
       {"OnVcardInfoSuccess Ann"}},
      {"vcard error", [](CJabber* j, CMainApp*) { j->SignalVcardInfoError(); }, {}},
      {"maintenance", [](CJabber* j, CMainApp*) { j->SignalCheckForMaintenance(); }, {}},
      {"promotions error", [](CJabber* j, CMainApp*) { j->SignalGamePromotionsError("Error"); },
       {"OnGamePromotionsError Error"}},
      {"promotions",
       [](CJabber* j, CMainApp*) { j->SignalGamePromotionsSuccess(new std::vector<PromotionalGame>(2)); },
       {"OnGamePromotionsSuccess 2"}},
      {"chat message",
       [](CJabber* j, CMainApp*) {
         // The sender keeps its resource "/bob", the message type prints as its number 6, and the
         // final true becomes the word "delayed".
         j->SignalMessageReceived(buzz::Jid("t1@game.rummy.test/bob"), "hi", buzz::MESSAGE_TYPE_GROUPCHAT_BODY, true);
       },
       {"OnMessageReceived t1@game.rummy.test/bob hi 6 delayed"}},
      {"push token set", [](CJabber* j, CMainApp*) { j->SignalPushTokenSet(); }, {"OnSetPushTokenSuccess"}},
      {"push token error", [](CJabber* j, CMainApp*) { j->SignalPushTokenError(); }, {"OnSetPushTokenError"}},
      // Not connected by the session object yet: the slots themselves.
      {"purchase error", [](CJabber*, CMainApp* a) { a->OnPurchaseError("declined"); }, {"OnPurchaseError declined"}},
      {"deep link", [](CJabber*, CMainApp* a) { a->OnDeepLinkReceived("rummy://lobby"); },
       {"processDeepLink rummy://lobby"}},
  };
  for (const SignalRow& row : rows) {
    listener_.lines.clear();
    row.raise(jabber(), app_.get());
    EXPECT_EQ(listener_.lines, row.lines) << row.name;  // within the signal, not a pass later
  }
  EXPECT_EQ(friends.size(), 2u);  // the list is the client's: only the wrapper went
  EXPECT_EQ(friends[1].name, "bob");
}

TEST_F(CMainAppSlotsTest, TheAdminMessageIsCopiedAndArrivesInALaterPass) {
  app_->OnAdminMessageReceived(AdminMessage());
  EXPECT_TRUE(listener_.lines.empty());
  Tick();
  // ASSERT is needed because the next step dereferences the kept message, which is null if nothing
  // arrived. In the line, 3600 is the time left and 2 is today's number.
  ASSERT_EQ(listener_.lines,
            std::vector<std::string>{"OnAdminMessageReceived Bonus 3600 today=2 1=100 2=200 3=300"});
  const CPPAdminMessage& m = *listener_.kept;
  EXPECT_EQ(m.type, "daily");
  EXPECT_EQ(m.subheading, "Come back");
  EXPECT_EQ(m.positivebtn, "Claim");
  EXPECT_EQ(m.negativebtn, "Later");
  EXPECT_EQ(m.message, "Your reward");
  // The source record is given no value for this field, so the copy must leave it empty.
  EXPECT_EQ(m.spare, "");
  EXPECT_EQ(m.offer, "50%");
  EXPECT_EQ(m.action_url, "rummy://store");
  EXPECT_TRUE(m.open_outside);
}

TEST_F(CMainAppSlotsTest, WithoutAListenerTheHandedRecordsAreFreed) {
  app_->SetPushListener(nullptr);
  std::vector<FriendInfo> friends(1);
  jabber()->SignalFriendsInfo(&friends, false);
  jabber()->SignalVcardInfoSuccess(new VCardInfoStrt());
  jabber()->SignalGamePromotionsSuccess(new std::vector<PromotionalGame>(1));
  app_->OnAdminMessageReceived(AdminMessage());
  // Needed for the admin message alone, which waits for a scheduler pass. The three signals before
  // it were handled within their own calls.
  Tick();
  EXPECT_TRUE(listener_.lines.empty());  // and ASan finds nothing left
  EXPECT_EQ(friends.size(), 1u);
}

TEST_F(CMainAppSlotsTest, AnAdminMessageStillQueuedWhenTheSessionObjectGoesIsFreed) {
  app_->OnAdminMessageReceived(AdminMessage());
  // The queued job must own its record, since the session object is gone before the pass that runs
  // it.
  app_.reset();
  Tick();
  EXPECT_TRUE(listener_.lines.empty());
}

}  // namespace
