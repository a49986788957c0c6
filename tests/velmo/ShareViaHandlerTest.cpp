// The share adapter over the desktop "ShareVia" plug-in and the desktop
// host's picture store: which plug-in operation each share makes and with
// which texts, the picture step (stored, refused, outliving the adapter),
// the result codes as signals, the listener list, and no plug-in.
#include "velmo/ShareViaHandler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "VelmoHostFixture.h"
#include "engine/plugin/DesktopShare.h"
#include "engine/plugin/PluginManager.h"

namespace {

using velmo_analytics_test::LogCapture;

// Records the signals as "cancel", "closed", "error <code> <text>".
struct RecordingListener : ShareViaListener {
  // The recorder keeps only a pointer to the vector, so several listeners can write to one list
  // and a test can check their order as well as their texts.
  explicit RecordingListener(std::string name, std::vector<std::string>* out) : name_(std::move(name)), out_(out) {}
  void onShareCancel() override { out_->push_back(name_ + " cancel"); }
  void onShareClosed() override { out_->push_back(name_ + " closed"); }
  void onShareError(ErrorCode code, const std::string& message) override {
    // An empty message leaves a trailing space, as in "A error 3 ", which the expected texts must
    // include.
    out_->push_back(name_ + " error " + std::to_string(code) + " " + message);
  }
  std::string name_;
  std::vector<std::string>* out_;
};

class ShareViaHandlerTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The plug-in manager and the adapter are both singletons, so both are reset before and after
    // each test; otherwise calls and listeners would carry over into the next one.
    plugin::PluginManager::getInstance()->resetForTesting();
    ShareViaHandler::destruct();
  }
  void TearDown() override {
    ShareViaHandler::destruct();
    plugin::PluginManager::getInstance()->resetForTesting();
    HostFixture::TearDown();
  }
  ShareViaHandler* handler() { return ShareViaHandler::getInstance(); }
  // "operation a|b|c" of every call the plug-in received.
  static std::vector<std::string> pluginCalls() {
    std::vector<std::string> out;
    // Asking for the plug-in below would load it, so this check keeps the helper from changing
    // what it observes. A plug-in that was never loaded counts as no calls.
    if (!plugin::PluginManager::getInstance()->isLoaded(ShareViaHandler::kPluginName)) return out;
    plugin::PluginProtocol* share = plugin::PluginManager::getInstance()->loadPlugin(ShareViaHandler::kPluginName);
    for (const auto& call : share->callsForTesting()) {
      std::string line = call.operation;
      // The first parameter follows a space and later ones a bar, so "a", "b" and an empty picture
      // read "share a|b|". Empty parameters stay visible this way: "fillOnlyTextSharingApps " with
      // its trailing space means one empty parameter, not none.
      for (std::size_t i = 0; i < call.params.size(); ++i) line += (i ? "|" : " ") + call.params[i].getStringValue();
      out.push_back(line);
    }
    return out;
  }
  std::string writePicture(const std::string& name) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(folder_ + name) << "picture";
    return folder_ + name;
  }
};

TEST_F(ShareViaHandlerTest, EachShareCallsItsPluginOperationWithTheTextsInOrder) {
  // Each case wraps its call in a function object, since the share methods differ in their
  // parameters. The two application list forms must give the same call: the vector of "wa" and
  // "tg" is joined with a comma.
  const struct {
    std::function<void(ShareViaHandler*)> share;
    std::string call;
  } cases[] = {
      {[](ShareViaHandler* h) { h->share("Join me", "https://x/i", ""); }, "share Join me|https://x/i|"},
      {[](ShareViaHandler* h) { h->shareWithShortMessage("a", "b", "c", ""); }, "shareWithShortMessage a|b|c|"},
      {[](ShareViaHandler* h) { h->shareWithApplicationList("wa,tg", "b", "c", ""); },
       "shareWithApplicationList wa,tg|b|c|"},
      {[](ShareViaHandler* h) { h->shareWithApplicationList(std::vector<std::string>{"wa", "tg"}, "b", "c", ""); },
       "shareWithApplicationList wa,tg|b|c|"},
      {[](ShareViaHandler* h) { h->shareViaWhatsApp("Invite text"); }, "shareViaWhatsApp Invite text"},
      {[](ShareViaHandler* h) { h->shareViaMail("to", "subject", "body"); }, "shareViaMail to|subject|body"},
      {[](ShareViaHandler* h) { h->shareViaTwitter("tweet"); }, "shareViaTwitter tweet"},
      {[](ShareViaHandler* h) { h->fillOnlyTextSharingApps({"wa", "sms"}); }, "fillOnlyTextSharingApps wa,sms"},
      {[](ShareViaHandler* h) { h->fillOnlyTextSharingApps({}); }, "fillOnlyTextSharingApps "},
  };
  for (const auto& c : cases) {
    // A new adapter for every case starts with an empty call record, which is why the comparison
    // can demand exactly one entry.
    ShareViaHandler::destruct();
    c.share(handler());  // without a picture the plug-in is called at once
    EXPECT_EQ(pluginCalls(), std::vector<std::string>{c.call});
  }
}

TEST_F(ShareViaHandlerTest, APictureIsStoredFirstAndItsStoredPathGoesLast) {
  const std::string picture = writePicture("card.png");
  handler()->share("a", "b", picture);
  // With a picture the share waits for the host to store it, so the plug-in has seen nothing until
  // the pending work is settled.
  EXPECT_TRUE(pluginCalls().empty());
  settle();
  const std::vector<std::string> calls = pluginCalls();
  ASSERT_EQ(calls.size(), 1u);
  // The plug-in gets the path of the stored copy under "external/", not the path the caller passed
  // in.
  EXPECT_EQ(calls[0], "share a|b|" + folder_ + "external/card.png");
}

TEST_F(ShareViaHandlerTest, APictureTheHostCannotStoreReachesEveryListenerAsPermissionDenied) {
  std::vector<std::string> got;
  RecordingListener a("A", &got), b("B", &got);
  handler()->addListener(&a);
  handler()->addListener(&b);
  // No file of this name was written, so the host's store step fails and the share ends there.
  handler()->shareWithShortMessage("a", "b", "c", folder_ + "missing.png");
  settle();
  // The listeners are told in the order they were added. Error code 3 is also what result code 8
  // gives in the result code test, but here the text is filled in.
  EXPECT_EQ(got, (std::vector<std::string>{"A error 3 PermissionDenied", "B error 3 PermissionDenied"}));
  EXPECT_TRUE(pluginCalls().empty());
}

TEST_F(ShareViaHandlerTest, AStoredPictureArrivingAfterTheAdapterIsGoneFindsNothing) {
  handler()->share("a", "b", writePicture("late.png"));
  // The adapter goes away while the picture is still being stored, so the host's answer arrives
  // with nobody to continue the share. It must neither reach the plug-in nor bring up a new
  // adapter that does.
  ShareViaHandler::destruct();
  settle();
  EXPECT_TRUE(pluginCalls().empty());
}

TEST_F(ShareViaHandlerTest, ResultCodesBecomeSignalsAndOthersReachNobody) {
  // Codes 5 to 8 become errors 0 to 3, the code less five, so 7 arrives as error 2. Code 2 means
  // cancel and 4 means closed; the other codes listed here, a successful share among them, give no
  // signal. A null message must be accepted, and with code 8 it reaches the listener as an empty
  // text.
  const struct {
    int code;
    const char* message;
    std::vector<std::string> got;
  } cases[] = {
      {0, "shared", {}},
      {1, "x", {}},
      {2, nullptr, {"A cancel"}},
      {3, "x", {}},
      {4, nullptr, {"A closed"}},
      {5, "failed", {"A error 0 failed"}},
      {6, "refused", {"A error 1 refused"}},
      {7, "App not installed", {"A error 2 App not installed"}},
      {8, nullptr, {"A error 3 "}},
      {9, "x", {}},
  };
  std::vector<std::string> got;
  RecordingListener a("A", &got);
  handler()->addListener(&a);
  for (const auto& c : cases) {
    // The list is shared by all cases, so without this a silent code would seem to repeat the
    // signal before it.
    got.clear();
    handler()->onShareResult(c.code, c.message);
    EXPECT_EQ(got, c.got) << "code " << c.code;
  }
}

TEST_F(ShareViaHandlerTest, ThePluginsAnswerReachesTheListeners) {
  std::vector<std::string> got;
  RecordingListener a("A", &got);
  handler()->addListener(&a);
  // Loads the plug-in now, so that the outcome can be scripted on it before the share is made.
  handler()->initShare();
  auto* share = dynamic_cast<plugin::DesktopShare*>(
      plugin::PluginManager::getInstance()->loadPlugin(ShareViaHandler::kPluginName));
  // The cast gives null if the loaded plug-in is of another type; the test must stop here, as the
  // next line uses the pointer.
  ASSERT_NE(share, nullptr);
  share->script().set("shareViaWhatsApp", plugin::Outcome::refuse());
  handler()->shareViaWhatsApp("hi");
  // The refusal is delivered on the tick, and reads the same as result code 7: error 2 with its
  // text.
  driver_->tick();
  EXPECT_EQ(got, std::vector<std::string>{"A error 2 App not installed"});
}

TEST_F(ShareViaHandlerTest, AListenerIsKeptOnceAndRemovingAStrangerChangesNothing) {
  std::vector<std::string> got;
  RecordingListener a("A", &got), b("B", &got), stranger("S", &got);
  handler()->addListener(&a);
  handler()->addListener(&a);
  // A null listener must not be stored, since the signals below call through every stored pointer.
  handler()->addListener(nullptr);
  handler()->addListener(&b);
  handler()->removeListener(&stranger);
  handler()->removeListener(nullptr);
  handler()->signalOnShareCancel();
  // One entry for A shows that the second add was ignored; B is still there after the two removals
  // that matched nothing.
  EXPECT_EQ(got, (std::vector<std::string>{"A cancel", "B cancel"}));
  handler()->removeListener(&a);
  got.clear();
  handler()->signalOnShareClosed();
  EXPECT_EQ(got, std::vector<std::string>{"B closed"});
}

TEST_F(ShareViaHandlerTest, WithoutThePluginSharesLogAndTheNextShareTriesToLoadAgain) {
  // This has to come before the first call to handler(), so that the adapter never gets hold of
  // the plug-in.
  plugin::PluginManager::getInstance()->unregisterPlugin(ShareViaHandler::kPluginName);
  {
    LogCapture log;
    handler()->shareViaWhatsApp("hi");
    handler()->shareViaTwitter("t");
    handler()->share("a", "b", "");
    // The two messages differ only in the number of spaces, and each is expected once over the
    // three shares, so they have to be counted separately.
    EXPECT_EQ(log.count("ShareViaHandler  Error in loading plugin"), 1);
    EXPECT_EQ(log.count("ShareViaHandler Error in loading plugin"), 1);
    EXPECT_TRUE(log.mentions("share called"));
  }
  EXPECT_FALSE(handler()->isLoaded());
  // The adapter is deliberately not destroyed here: the same object that failed to load must try
  // again on its next share.
  plugin::PluginManager::getInstance()->resetForTesting();  // the plug-in is there again
  handler()->shareViaWhatsApp("again");
  EXPECT_TRUE(handler()->isLoaded());
  EXPECT_EQ(pluginCalls(), std::vector<std::string>{"shareViaWhatsApp again"});
}

}  // namespace
