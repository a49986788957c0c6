// Deep-link pushes: parsing, delivery order on the main thread, the answer
// to a "set" and the sender check.
#include "xmpp/tasks/platform/ProcessDeeplinkTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"

namespace {

using gametest::GameTaskTest;
using talk_common::ProcessDeeplinkTask;

TEST(ProcessDeeplinkTaskParse, ReadsTheLinkOrDefaultsToEmpty) {
  struct Case {
    std::string xml, link;
  };
  // Each row yields a record, even the iq without a query. A deeplink element in another namespace
  // does not count as the link, so that row expects an empty string and not "x".
  const std::vector<Case> cases = {
      {"<iq type='set'><query xmlns='velmo:game:deeplink'><deeplink>rummy://lobby?x=1</deeplink></query></iq>",
       "rummy://lobby?x=1"},
      {"<iq type='set'><query xmlns='velmo:game:deeplink'/></iq>", ""},
      {"<iq type='set'><query xmlns='velmo:game:deeplink'><deeplink/></query></iq>", ""},
      {"<iq type='set'><query xmlns='velmo:game:deeplink'><deeplink xmlns='other'>x</deeplink></query></iq>", ""},
      {"<iq type='set'/>", ""},
  };
  for (const Case& c : cases) {
    auto iq = gametest::Parse(c.xml);
    ASSERT_TRUE(iq) << c.xml;
    // Parse returns a raw pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<DeeplinkData> record(ProcessDeeplinkTask::Parse(iq.get()));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->deeplink, c.link) << c.xml;
  }
  // A null stanza also gives a record with an empty link, not a null pointer.
  std::unique_ptr<DeeplinkData> none(ProcessDeeplinkTask::Parse(nullptr));
  EXPECT_EQ(none->deeplink, "");
}

class ProcessDeeplinkTaskTest : public GameTaskTest {};

TEST_F(ProcessDeeplinkTaskTest, DeeplinkPushesArriveInOrderAndSetsAreAnswered) {
  auto* task = new ProcessDeeplinkTask();
  std::vector<std::string> links;
  // The callback owns the record: it copies the link out and then deletes it.
  task->callback = [&](DeeplinkData* record) {
    links.push_back(record->deeplink);
    delete record;
  };
  task->Start();
  Pump();
  Feed("<iq type='set' id='d1' from='localhost'><query xmlns='velmo:game:deeplink'><deeplink>a</deeplink></query></iq>");
  // The answer is written before RunMain has run the callback, so it does not wait for the main
  // thread.
  EXPECT_EQ(Pump(), "<iq type=\"result\" to=\"localhost\" id=\"d1\"/>");
  Feed("<iq type='set' id='d2' from='svc@game.localhost'><query xmlns='velmo:game:deeplink'/></iq>");
  Feed("<iq type='set' id='d3' from='eve@evil.example'><query xmlns='velmo:game:deeplink'><deeplink>x</deeplink>"
       "</query></iq>");
  // Two deliveries are expected from three pushes: d1 with "a" and d2 with an empty link, which is
  // still reported. d3 comes from another domain and is dropped.
  EXPECT_EQ(RunMain(), 2u);
  EXPECT_EQ(links, (std::vector<std::string>{"a", ""}));
}

}  // namespace
