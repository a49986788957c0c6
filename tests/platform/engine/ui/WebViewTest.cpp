/*
 * Drives a web view through accepted and refused loads, scheme addresses, failures and history,
 * and reads the outcome from one ordered list of strings. The fixture's callbacks add to that list
 * with a prefix of their own, so a single comparison shows which callbacks ran, in what order and
 * with which address. A load ends at a tick of the virtual clock or, with automatic finishing off,
 * when the test finishes or fails it by hand.
 */
#include "engine/ui/WebView.h"

#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace engine {
namespace experimental {
namespace ui {
namespace {

using testing_support::UiTest;

class WebViewTest : public UiTest {
 protected:
  void SetUp() override {
    // Has to run first, because it makes the scene that the view is added to.
    UiTest::SetUp();
    view_ = WebView::create();
    scene()->addChild(view_);
    view_->setJavascriptInterfaceScheme("fennolixquandrelo");
    // The answer decides whether the load goes on: an address containing "blocked" is refused. The
    // question is logged before the answer, so refused addresses show up too.
    view_->setOnShouldStartLoading([this](WebView*, const std::string& url) {
      log_.push_back("should:" + url);
      return url.find("blocked") == std::string::npos;
    });
    view_->setOnDidFinishLoading([this](WebView*, const std::string& url) { log_.push_back("finish:" + url); });
    view_->setOnDidFailLoading([this](WebView*, const std::string& url) { log_.push_back("fail:" + url); });
    view_->setOnJSCallback([this](WebView*, const std::string& url) { log_.push_back("js:" + url); });
  }
  WebView* view_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(WebViewTest, AcceptedLoadFinishesAtTheNextTick) {
  view_->loadURL("https://game.example/help");
  EXPECT_TRUE(view_->isLoading());
  EXPECT_EQ(log_, (std::vector<std::string>{"should:https://game.example/help"}));
  driver_.tick();
  EXPECT_EQ(log_.back(), "finish:https://game.example/help");
  EXPECT_EQ(view_->getURL(), "https://game.example/help");
  EXPECT_FALSE(view_->isLoading());
}

TEST_F(WebViewTest, CancelledNavigationLoadsAndReportsNothing) {
  view_->loadURL("https://game.example/start");
  driver_.tick();
  log_.clear();
  view_->simulateNavigationForTesting("https://elsewhere.example/blocked");
  // A whole second gives a load that had started in spite of the refusal time to report itself.
  driver_.advance(1.0);
  EXPECT_EQ(log_, (std::vector<std::string>{"should:https://elsewhere.example/blocked"}));
  EXPECT_EQ(view_->getURL(), "https://game.example/start");
  EXPECT_FALSE(view_->canGoBack());
}

TEST_F(WebViewTest, SchemeAddressesGoToTheJsCallbackOnly) {
  view_->simulateNavigationForTesting("fennolixquandrelo://action?key=deposit");
  driver_.tick();
  // The scheme is the one set in SetUp, so not even the should-start question is asked.
  EXPECT_EQ(log_, (std::vector<std::string>{"js:fennolixquandrelo://action?key=deposit"}));
  EXPECT_EQ(view_->getURL(), "");
}

TEST_F(WebViewTest, FailedLoadIsReportedAndHistoryFollowsFinishedPages) {
  view_->setAutoFinishForTesting(false);
  view_->loadURL("https://a.example/");
  view_->finishLoadingForTesting();
  view_->simulateNavigationForTesting("https://b.example/");
  view_->finishLoadingForTesting();
  view_->loadURL("https://down.example/");
  view_->failLoadingForTesting();
  EXPECT_EQ(log_.back(), "fail:https://down.example/");
  // The failed address never became the current page: b stays current with a behind it, so going
  // back leads to a.
  EXPECT_EQ(view_->getURL(), "https://b.example/");
  ASSERT_TRUE(view_->canGoBack());
  log_.clear();
  view_->goBack();  // no should-start question for history moves
  view_->finishLoadingForTesting();
  EXPECT_EQ(log_, (std::vector<std::string>{"finish:https://a.example/"}));
  EXPECT_TRUE(view_->canGoForward());
}

TEST_F(WebViewTest, EveryCallIsRecorded) {
  view_->loadHTMLString("<p>hi</p>", "");
  view_->evaluateJS("window.close()");
  view_->reload();
  view_->setScalesPageToFit(true);
  std::vector<std::string> ops;
  for (const auto& call : view_->callsForTesting()) ops.push_back(call.op + "(" + call.arg + ")");
  // The first entry comes from SetUp, as the record is not cleared here.
  EXPECT_EQ(ops, (std::vector<std::string>{"setJavascriptInterfaceScheme(fennolixquandrelo)",
                                           "loadHTMLString(<p>hi</p>)", "evaluateJS(window.close())",
                                           "reload()", "setScalesPageToFit(true)"}));
  driver_.tick();
  // Markup is loaded without a should-start question, and the load and the reload before this tick
  // end in a single finish.
  EXPECT_EQ(log_, (std::vector<std::string>{"finish:about:blank"}));
}

}  // namespace
}  // namespace ui
}  // namespace experimental
}  // namespace engine
