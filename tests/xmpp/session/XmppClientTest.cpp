/*
 * Checks the parts of the XMPP client that need no server: address splitting, friend lookup, the
 * job queue, the clock and the freeing of result records. Work crosses a CJabber in two
 * directions: StartNotifierTask queues jobs that RunNextJob_x runs, and the On... result methods
 * post functions to the engine scheduler for the main thread. The instance is shared through
 * static calls, so each test that creates one also destroys it. The scheduler belongs to the
 * Director and outlives the client, so functions posted there can still run after the client is
 * gone.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/records/FriendInfoStrct.h"
#include "xmpp/records/GameChatActionStruct.h"
#include "xmpp/records/GamePdmsStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/PromotionalGame.h"
#include "xmpp/records/VCardInfoStrt.h"
#include "xmpp/records/VirtualGiftStore.h"
#include "xmpp/records/VirtualThemeStore.h"
#include "xmpp/records/XmppAddress.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

// The resource is cut off at the slash before the node is looked for, so in "rummy.test/x@y" the @
// belongs to the resource and the node stays empty.
TEST(XmppAddressTest, Parts) {
  struct Row {
    const char* address;
    const char* bare;
    const char* node;
    const char* resource;
  };
  const Row rows[] = {
      {"me@rummy.test/Rummy", "me@rummy.test", "me", "Rummy"},
      {"me@rummy.test", "me@rummy.test", "me", ""},
      {"rummy.test/x@y", "rummy.test", "", "x@y"},
      {"", "", "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(XmppAddress::bare(row.address), row.bare) << row.address;
    EXPECT_EQ(XmppAddress::node(row.address), row.node) << row.address;
    EXPECT_EQ(XmppAddress::resource(row.address), row.resource) << row.address;
  }
}

TEST(CFriendStoreTest, LookupsByAddressAndNode) {
  CFriendStore store;
  store.AddFriend(std::make_unique<CFriend>("Ann", "1", "ann@rummy.test/Rummy", ""));
  // The id "1" is already held, so the size stays at one here: the first name, Ann, is kept while
  // the empty status becomes "online".
  store.AddFriend(std::make_unique<CFriend>("Ann Two", "1", "ann@rummy.test", "online"));  // merged by id
  store.AddFriend(std::make_unique<CFriend>("Ben", "2", "ben@rummy.test", ""));
  EXPECT_EQ(store.size(), 2u);
  // The resource plays no part in the lookup: the entry added with /Rummy is found through /Other.
  ASSERT_NE(store.GetFriendByJabberId("ann@rummy.test/Other"), nullptr);
  EXPECT_EQ(store.GetFriendByJabberId("ann@rummy.test")->GetFriendName(), "Ann");
  EXPECT_EQ(store.GetFriendByJabberId("ann@rummy.test")->status(), "online");
  EXPECT_EQ(store.GetFriendByNode("ben")->GetFriendName(), "Ben");
  EXPECT_EQ(store.GetFriendByNode(""), nullptr);  // every entry has a JID
  EXPECT_EQ(store.GetFriendByJabberId("carl@rummy.test"), nullptr);
}

TEST(CJabberTest, JobsAreAcceptedOnlyWhileOpenAndRunInOrder) {
  CJabber* jabber = CJabber::createInstance();
  EXPECT_TRUE(CJabber::isJabberInitialised());
  std::vector<int> ran;
  // A job accepted in one of these states would later put -1 into ran, so both the pending count
  // and the final list would show it.
  for (int state : {CJabber::kStateNone, CJabber::kStateConnecting, CJabber::kStateLoggingIn, CJabber::kStateClosed}) {
    jabber->SetStateForTesting(state);
    jabber->StartNotifierTask([&ran] { ran.push_back(-1); });
  }
  EXPECT_EQ(jabber->PendingJobCount(), 0u);
  jabber->SetStateForTesting(CJabber::kStateOpen);
  jabber->StartNotifierTask(nullptr);  // an empty job is dropped
  for (int i = 0; i < 3; ++i) jabber->StartNotifierTask([&ran, i] { ran.push_back(i); });
  // The XMPP thread drains the queue.
  std::thread xmpp([jabber] {
    // RunNextJob_x answers false once the queue is empty, which ends the loop.
    while (jabber->RunNextJob_x()) {
    }
  });
  // ran has no lock, so it may be read here only after the join.
  xmpp.join();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  CJabber::destroyInstance();
  EXPECT_FALSE(CJabber::isJabberInitialised());
}

TEST(CJabberTest, QueuedJobsAreDroppedWithTheClient) {
  CJabber* jabber = CJabber::createInstance();
  jabber->SetStateForTesting(CJabber::kStateOpen);
  // The use count shows whether the job still exists: 2 while the queue holds its copy, 1 once the
  // job is destroyed. The value staying 0 shows that it never ran.
  auto witness = std::make_shared<int>(0);
  jabber->StartNotifierTask([witness] { ++*witness; });
  EXPECT_EQ(witness.use_count(), 2);
  CJabber::destroyInstance();
  EXPECT_EQ(witness.use_count(), 1);  // the job (and what it held) was freed unrun
  EXPECT_EQ(*witness, 0);
}

TEST(CMainAppTest, ClockIsInjectable) {
  CMainApp::SetClockForTesting([] { return 100.5; });
  EXPECT_DOUBLE_EQ(CMainApp::GetUTCTimeIntervalSince1970(), 100.5);
  // The result is the given time minus now: 130.5 - 100.5 = 30.
  EXPECT_DOUBLE_EQ(CMainApp::GetUTCTimeIntervalSinceCurrent(130.5), 30.0);
  // The clock is static, so the real one must be put back or later tests would still read 100.5.
  CMainApp::SetClockForTesting(nullptr);
  EXPECT_GT(CMainApp::GetUTCTimeIntervalSince1970(), 1.6e9);
}

}  // namespace

// Results carrying records cross to the main thread owned: when the client is
// gone before the job runs, or the queue is dropped unrun, the records are
// freed (LeakSanitizer, in the sanitizer pass, reports any left behind).
TEST(CJabberTest, ResultRecordsOfJobsThatNeverDeliverAreFreed) {
  engine::Scheduler* mainQueue = engine::Director::getInstance()->getScheduler();
  CJabber* jabber = CJabber::createInstance();
  jabber->OnVcardInfoSuccess(new VCardInfoStrt());
  jabber->OnGamePromotionsSuccess(new std::vector<PromotionalGame>(2));
  jabber->OnChatActionSuccess(new GameChatActionStruct());
  jabber->OnGetPdmsSuccess(new Zuver_Ediriz::GamePdmsStruct());
  CJabber::destroyInstance();
  // Covers the first road: the functions were posted while the client lived and run after its end,
  // so they must free their records themselves.
  for (auto& job : mainQueue->takeAllFunctionsToPerform()) job();  // they find no client

  jabber = CJabber::createInstance();
  jabber->OnBuyGiftItemSuccess(new GiftInfo());
  jabber->OnFriendsList(new FriendInfoStrct());
  // Covers the second road: the functions are destroyed without running, so a record has to be
  // freed along with the function that holds it.
  mainQueue->removeAllFunctionsToBePerformed();
  CJabber::destroyInstance();
  EXPECT_TRUE(mainQueue->takeAllFunctionsToPerform().empty());
}

// A record that reaches the main thread while no slot listens is freed there
// (the slots own what they are handed; with none, nobody would).
TEST(CJabberTest, ResultRecordsWithNoSlotConnectedAreFreed) {
  engine::Scheduler* mainQueue = engine::Director::getInstance()->getScheduler();
  CJabber* jabber = CJabber::createInstance();
  jabber->OnBuyGiftItemSuccess(new GiftInfo());
  jabber->OnGetGiftStoreItemsSuccess("hash", new VirtualGiftStore());
  jabber->OnGetThemeStoreItemsSuccess("hash", new VirtualThemeStore());
  jabber->OnGetPdmsSuccess(new Zuver_Ediriz::GamePdmsStruct());
  jabber->OnChatActionError(new GameChatActionStruct());
  jabber->OnChatActionSuccess(new GameChatActionStruct());
  const std::size_t ran = mainQueue->runFunctionsToPerform();
  // Six results were posted above; the check is a lower bound, so other functions waiting in the
  // shared queue do not break it.
  EXPECT_GE(ran, 6u);
  CJabber::destroyInstance();
}
