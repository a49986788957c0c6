// Hands played lately: the list kept and shown on the lobby only, the
// replayed hand remembered and forgotten, and a request the closed session
// drops after its caller put up the loading dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/DialogRules.h"
#include "tests/Classes/app/JoinTestSupport.h"
#include "xmpp/records/ReplayTableAgainInfoStruct.h"

namespace join_test {
namespace {

// Each test sends a request through app_, finds it in the client's output by its query namespace
// and answers it as the service would, or lets it be dropped. It then checks what the application
// keeps, what log_ recorded and that the loading dialog is gone. The tests put that dialog up
// themselves, in the role of the requesting screen.
constexpr const char* kService = "game.rummy.test";
constexpr const char* kList =
    "<query xmlns='rummy:iq:replaytableinfo'><lasthands>2</lasthands>"
    "<tablehandinfo><tableid>t1</tableid><handid>h1</handid></tablehandinfo>"
    "<tablehandinfo><tableid>t2</tableid><handid>h2</handid></tablehandinfo></query>";

class ReplayRequestsTest : public JoinFixture {
 protected:
  void SetUp() override {
    JoinFixture::SetUp();
    showScreen(appcore::SceneLayerKind::kLobby);
    logIn();
    // Reads away what the login wrote, so that the tests start from their own requests.
    written();
    log_.clear();
  }
};

TEST_F(ReplayRequestsTest, TheListIsKeptAndShownOnTheLobbyOnly) {
  struct Row {
    appcore::SceneLayerKind screen;
    const char* type;
    const char* body;
    std::size_t kept;
    Log shown;
  };
  // The rows build on each other: the error row brings no list, so its 2 tables are those of the
  // row before. The first row shows that a list arriving at the table is kept though no popup
  // appears.
  const std::vector<Row> rows = {
      {appcore::SceneLayerKind::kTableScene, "result", kList, 2, {}},
      {appcore::SceneLayerKind::kLobby, "result", kList, 2, {"history popup 2"}},
      {appcore::SceneLayerKind::kLobby, "error", "", 2, {}},  // the kept list stays
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    showScreen(row.screen);
    app_->showMessageDialog("Loading...");
    log_.clear();
    app_->requestPreviouslyPlayedTablesInfo("");
    answer(request("rummy:iq:replaytableinfo"), row.type, kService, row.body);
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
    ASSERT_NE(app_->getReplayPreviouslyPlayedTablesInfoStruct(), nullptr);
    EXPECT_EQ(app_->getReplayPreviouslyPlayedTablesInfoStruct()->tables.size(), row.kept);
    EXPECT_EQ(logOf("history"), row.shown);
  }
}

TEST_F(ReplayRequestsTest, TheReplayedHandIsRememberedUntilTheTableCloses) {
  EXPECT_EQ(app_->getReplayTableAgainInfoStruct(), nullptr);
  // The second round replays the same hand while the first record is still held.
  for (int i = 0; i < 2; ++i) {
    app_->replayTable("t1", "h1");
    // Here the dialog goes up after the request, in the refused replay below before it; the answer
    // must take it down either way.
    app_->showMessageDialog("Loading...");
    answer(request("rummy:iq:replaytable"), "result", kService, "");
    ASSERT_NE(app_->getReplayTableAgainInfoStruct(), nullptr);
    EXPECT_EQ(app_->getReplayTableAgainInfoStruct()->tableid, "t1");
    EXPECT_EQ(app_->getReplayTableAgainInfoStruct()->handid, "h1");
    EXPECT_TRUE(app_->isShowingVideo());
    EXPECT_EQ(app_->getMessageDialog(), nullptr);
  }
  // The table screen's close.
  app_->setReplayTableAgainInfoStruct(nullptr, "", "");
  // The video flag is separate from the record, so closing resets both. Left set, it would fail
  // the isShowingVideo check after the refused replay.
  app_->setVariableForShowVideo(false);
  EXPECT_EQ(app_->getReplayTableAgainInfoStruct(), nullptr);

  // A refused replay keeps nothing.
  app_->showMessageDialog("Loading...");
  app_->replayTable("t2", "h2");
  answer(request("rummy:iq:replaytable"), "error", kService, "");
  EXPECT_EQ(app_->getReplayTableAgainInfoStruct(), nullptr);
  EXPECT_FALSE(app_->isShowingVideo());
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
}

// Unlike the fixture above it never logs in, so the session cannot take the request.
class DroppedReplayTest : public JoinFixture {};

TEST_F(DroppedReplayTest, TheDialogShownRightAfterADroppedRequestGoesOnTheNextFrame) {
  showScreen(appcore::SceneLayerKind::kLobby);
  app_->replayTable("t1", "h1");
  app_->showMessageDialog("Loading...");
  EXPECT_NE(app_->getMessageDialog(), nullptr);
  // The request was dropped before the dialog existed. Taking the dialog down at once would have
  // missed it, so this waits for the next frame, when it is up.
  driver_->tick();
  EXPECT_EQ(app_->getMessageDialog(), nullptr);
  EXPECT_EQ(logOf("popup"), Log{std::string("popup Network Issue|") + appcore::kRequestDroppedText + "|3211"});
}

}  // namespace
}  // namespace join_test
