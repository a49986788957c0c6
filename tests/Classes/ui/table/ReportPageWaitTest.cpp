// The table's report-a-problem button through the start-up (Screens::install)
// and the real table scene: while the application says the next web page may
// be minimised (an add-cash page on its way), a press opens nothing and sends
// nothing; otherwise it opens the report page under the table's header.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/TableInfoStruct.h"

namespace table_screen {
namespace {

class ReportPageWaitTest : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    Screens::uninstall(app->get());
    app.reset();  // one application object at a time
    auto wired = tableLayerApp();
    wired->hooks.sendUserJourneyEvent = [this](const std::string& event) { events.push_back(event); };
    app = std::move(wired);
    Screens::install(app->get());
  }
  // The journey events the table sends (they would leave the process).
  std::vector<std::string> events;
};

TEST_F(ReportPageWaitTest, APressWhileThePageMayBeMinimisedOpensNothing) {
  struct Case {
    const char* name;
    bool minimizable;
    bool opens;
  };
  const Case cases[] = {{"the next page may be minimised", true, false}, {"a plain table", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto info = snapshot();
    info->open_report_problem = true;
    info->report_problem_url_deeplink = "https://web.rummy.test/report?d=";
    info->report_problem_header = "Report a problem";
    show(std::move(info));
    ASSERT_NE(reportItem(), nullptr);
    app->setWebviewMinimizable(c.minimizable);
    events.clear();

    ASSERT_TRUE(driver->tap(reportItem()));
    advance(0.5);
    EXPECT_EQ(layer()->getReportIssueWebLayer() != nullptr, c.opens);
    const std::vector<std::string> sent = c.opens ? std::vector<std::string>{app->addTableTypeAndChipsToEventName(
                                                        "Table_Support_")}
                                                  : std::vector<std::string>{};
    EXPECT_EQ(events, sent);
    EXPECT_EQ(app->getWebviewMinimizable(), c.minimizable) << "the press changed the flag";
    screenshot(std::string("report_page_") + (c.opens ? "opened" : "waiting"));
    layer()->removeChildByTag(GamePlayLayer::kWebPageTag);
  }
}

// The floating add-cash button steps aside for the report page and is back
// when the player closes the page with its cross.
TEST_F(ReportPageWaitTest, ClosingTheReportPageBringsTheAddCashButtonBack) {
  showTableWithAddCashAndReport("active");
  auto button = [this] { return scene()->getChildByTag(RummyGameScene::kAddCashButtonTag); };
  ASSERT_NE(button(), nullptr);
  ASSERT_TRUE(button()->isVisible());

  ASSERT_TRUE(driver->tap(reportItem()));
  advance(0.5);
  auto* page = dynamic_cast<WebViewLayer*>(layer()->getReportIssueWebLayer());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(button() == nullptr || !button()->isVisible()) << "the add-cash button stands over the report page";
  page->closeItemPressed(nullptr);
  advance(0.5);
  EXPECT_EQ(layer()->getReportIssueWebLayer(), nullptr);
  ASSERT_NE(button(), nullptr);
  EXPECT_TRUE(button()->isVisible()) << "closing the report page left the add-cash button hidden";
  screenshot("report_page_closed");

  // The back key is the page's own: the page stays until its cross.
  ASSERT_TRUE(driver->tap(reportItem()));
  advance(0.5);
  engine::Node* reopened = layer()->getReportIssueWebLayer();
  ASSERT_NE(reopened, nullptr);
  driver->pressBack();
  advance(0.5);
  EXPECT_EQ(layer()->getReportIssueWebLayer(), reopened);
}

}  // namespace
}  // namespace table_screen
