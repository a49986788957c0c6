// Predefined chat messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/platform/GetPdmsTask.h"

namespace {

using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;
using talk_common::GetPdmsTask;
using Zuver_Ediriz::GamePdmsStruct;

TEST_F(GameTaskTest, PdmsRequest) {
  GetPdmsTask task;
  task.GetPdms(buzz::Jid("game.localhost"));
  EXPECT_EQ(Golden(task), "<iq type=\"get\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\">"
                          "<query xmlns=\"game:iq:pdm\"/></iq>");
}

TEST_F(GameTaskTest, PdmsReplies) {
  const std::string three = "<query xmlns='game:iq:pdm'><pdm>Hi</pdm><pdm/><pdm>Good game</pdm></query>";
  struct Row {
    bool ok;
    std::string body;
    std::vector<std::string> texts;
  } rows[] = {
      {true, three, {"Hi", "", "Good game"}},
      {true, "<pdm>outside</pdm><query xmlns='game:iq:pdm'/>", {}},
      {true, "<query xmlns='other'><pdm>x</pdm></query>", {}},
      {true, "", {}},
      {false, three, {}},
  };
  for (const Row& row : rows) {
    const std::string xml = "<iq from='game.localhost'>" + row.body + "</iq>";
    std::unique_ptr<GamePdmsStruct> r(ExtractReply<GetPdmsTask>(row.ok, xml));
    ASSERT_TRUE(r) << xml;
    EXPECT_EQ(r->pdm, row.texts) << xml;
  }
}

}  // namespace
