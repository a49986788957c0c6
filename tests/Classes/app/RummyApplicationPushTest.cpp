// The application object as the session's push listener: a turn pushed by
// the server through a real client session reaches the current table's model
// as an incoming event; a push for another table leaves the model alone.

#include "tests/xmpp/support/PushSession.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "Classes/model/RummyAnimationEvent.h"
#include "tests/Classes/support/TableRecordingApplication.h"

namespace table_test {
namespace {

// The application's own tests reach the recording application whole.
using TableFixture = RecordingTableFixture;

class RummyApplicationPushTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    // The tables live on the game service's domain.
    session = std::make_unique<push_testing::PushSession>("rummy.test");
    app->registerWithSession(session->app.get());
    session->Login();
    ASSERT_EQ(session->jabber()->GetJabberState(), CJabber::kStateOpen);
    // The login made the own record from the bound JID (me@localhost); the
    // table snapshots name the player me@rummy.test.
    app->setMineInfo(std::make_unique<CFriend>("me", "", std::string(kMe) + "/Rummy", ""));
  }
  void TearDown() override {
    TableFixture::TearDown();  // the application detaches from the session first
    session.reset();
  }
  void turn(const std::string& from, const std::string& player, const std::string& index) {
    session->Push("rummy:iq:broadcast:turn",
                  "<player>" + player + "</player><playerindex>" + index + "</playerindex><movecount>9</movecount>",
                  from + "/srv");
  }

  std::unique_ptr<push_testing::PushSession> session;
};

TEST_F(RummyApplicationPushTest, ATurnPushBecomesAnIncomingEventOfTheCurrentTable) {
  openDefault();
  ASSERT_EQ(session->app->GetPushListener(), app.get());
  turn(kTable, kMe, "1");
  EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
  EXPECT_EQ(game()->getMoveCount(), 9);
  EXPECT_EQ(uiQueue(), std::vector<int>{ANIMATE_PLAYER_TURN_RECEIVED});
}

TEST_F(RummyApplicationPushTest, ATurnForAnotherTableLeavesTheModelAlone) {
  openDefault();
  const auto state = game()->getGameState();
  turn("table2@rummy.test", kMe, "1");
  EXPECT_EQ(game()->getGameState(), state);
  EXPECT_EQ(game()->getIncomingEventCount(), 0u);
  EXPECT_TRUE(uiQueue().empty());
}

}  // namespace
}  // namespace table_test
