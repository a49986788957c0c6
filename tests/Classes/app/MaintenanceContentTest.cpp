// The scheduled-maintenance check: the reply's field rule as a table of
// cases, the check against the HTTPS test server, and its popup.

#include <string>
#include <vector>

#include "Classes/app/MaintenanceReply.h"
#include "host/HostClasses.h"
#include "host/Value.h"
#include "tests/Classes/app/ContentTestSupport.h"

namespace content_test {
namespace {

using Events = std::vector<std::string>;

// The flag counts only when the body, after leading spaces, begins with exactly the lowercase word
// "true" and that word ends at '|', a line break, a space or the end of the body. "trueish" and
// "true2" fail because the word goes on. With the flag, the message is what follows the separator,
// possibly empty; without it, the message is the whole body unchanged, so "false|Nothing true
// about it" keeps its "false|".
TEST(MaintenanceReplyTest, OnlyTheFirstFieldSaysMaintenance) {
  struct Case {
    const char* body;
    bool inMaintenance;
    const char* message;
  };
  const Case cases[] = {
      {"true|Back at 6 pm", true, "Back at 6 pm"},
      {"true\nBack at 6 pm", true, "Back at 6 pm"},
      {"true Back at 6 pm", true, "Back at 6 pm"},
      {"true|", true, ""},
      {"true", true, ""},
      {"  true|Back soon", true, "Back soon"},
      {"true|it is true: back soon", true, "it is true: back soon"},
      // A "true" that is not the first field says nothing.
      {"false|Nothing true about it", false, "false|Nothing true about it"},
      {"Everything runs true to plan", false, "Everything runs true to plan"},
      {"{\"maintenance\": \"true\"}", false, "{\"maintenance\": \"true\"}"},
      {"trueish|x", false, "trueish|x"},
      {"true2|x", false, "true2|x"},
      {"True|x", false, "True|x"},
      {"false", false, "false"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    MaintenanceReply reply = MaintenanceReply::fromBody(c.body);
    EXPECT_EQ(reply.inMaintenance, c.inMaintenance) << c.body;
    EXPECT_EQ(reply.message, c.message) << c.body;
  }
}

class MaintenanceContentTest : public ContentFixture {
 protected:
  struct Answer {
    bool called = false;
    bool inMaintenance = false;
    std::string message;
  };

  // Checks the page at the prefix and waits for the answer.
  Answer check(const std::string& prefix) {
    // The prefix has to be set before getMaintenancePageUrl() is called below, since the requested
    // path starts with it.
    setContentPrefix(prefix);
    Answer answer;
    // The callback writes into a local through a reference, so pump() has to keep this frame alive
    // until the answer arrives.
    app->checkMaintainanceDetails(app->getMaintenancePageUrl(), [&answer](bool on, const std::string& message) {
      answer.called = true;
      answer.inMaintenance = on;
      answer.message = message;
    });
    EXPECT_TRUE(pump([&] { return answer.called; }));
    return answer;
  }
};

TEST_F(MaintenanceContentTest, ThePageIsAskedAndItsFlagFieldRead) {
  struct Case {
    const char* prefix;
    bool inMaintenance;
    const char* message;
  };
  const Case cases[] = {
      {"/maintenance/on", true, "Back at 6 pm after an upgrade"},
      {"/maintenance/bare", true, ""},
      {"/maintenance/off", false, "false|No maintenance: it is true that we are open"},
      {"/maintenance/word", false, "Everything runs true to plan"},
      {"/maintenance/error", false, ""},  // a failed request (503) is not maintenance
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    app->events.clear();
    // Records and events pile up over the rows; dropping the old ones lets each row count only its
    // own request and its own loading dialog.
    peer_->skipExistingRecords();
    Answer answer = check(c.prefix);
    EXPECT_EQ(answer.inMaintenance, c.inMaintenance);
    EXPECT_EQ(answer.message, c.message);
    EXPECT_EQ(app->events, Events{"loading Loading..."});
    const auto asked = peer_->records(std::string(c.prefix) + "/quandreloprod/scheduled_maintenance.php");
    // Exactly one request per check, also for the 503 row, so a failure is not retried. The
    // assertion also guards the asked[0] access.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].query, "client=1");
  }
}

TEST_F(MaintenanceContentTest, NoLoadingDialogOverAMessageAndNothingWithoutNetwork) {
  // With a message already on screen the check still goes out and is answered; only the "loading"
  // event is left out.
  app->messageShown = true;
  EXPECT_TRUE(check("/maintenance/on").inMaintenance);
  EXPECT_TRUE(app->events.empty());

  // The network is reported missing just for the next call, which still uses the "/maintenance/on"
  // prefix. The answer is cleared straight after, because the check that follows needs the network
  // again.
  desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
  bool called = false;
  app->checkMaintainanceDetails(app->getMaintenancePageUrl(), [&called](bool, const std::string&) { called = true; });
  desktop_->clearAnswer(host::classes::kDeviceHelper, "isNetworkAvailable");
  check("/maintenance/off");  // answered after anything the first check could have sent
  EXPECT_FALSE(called);
  // The one record comes from the first check of this test; the call without network used the same
  // path and added none.
  EXPECT_EQ(peer_->records("/maintenance/on/quandreloprod/scheduled_maintenance.php").size(), 1u);
}

TEST_F(MaintenanceContentTest, ThePopupsExitButtonClosesTheApplication) {
  app->showMaintainancePopupDialog("Back at 6 pm");
  EXPECT_EQ(app->events, (Events{"remove message dialog", "popup Quandrelo|Back at 6 pm||Exit|no cross|3211"}));
  ASSERT_TRUE(app->popupReply);
  // Reply 0 has to come first: after reply 1 has recorded a closeApplication call, the list could
  // no longer be expected empty.
  app->popupReply(0);
  EXPECT_TRUE(desktop_->calls(host::classes::kActivity, "closeApplication").empty());
  app->popupReply(1);
  EXPECT_EQ(desktop_->calls(host::classes::kActivity, "closeApplication").size(), 1u);
}

}  // namespace
}  // namespace content_test
