// Adding cash at a table as a player does it, through the start-up
// (Screens::install) and the real table scene: the floating button opens the
// add-cash page, the page's finish address closes it, the button is back, and
// the table's other page (the report page) opens again afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ui/social/FloatingButton.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "Classes/ui/web/MinimizableWebviewLayer.h"
#include "engine/ui/WebView.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/TableInfoStruct.h"

namespace table_screen {
namespace {

class TableAddCashRoadTest : public TableScreenFixture {
 protected:
  FloatingButton* floatingButton() const {
    return scene() ? dynamic_cast<FloatingButton*>(scene()->getChildByTag(RummyGameScene::kAddCashButtonTag)) : nullptr;
  }
  MinimizableWebviewLayer* addCashPage() const {
    return scene() ? dynamic_cast<MinimizableWebviewLayer*>(scene()->getChildByTag(FloatingButton::kPageTag)) : nullptr;
  }
};

TEST_F(TableAddCashRoadTest, TheFinishedPageClosesAndTheTablesOtherPageOpensAgain) {
  showTableWithAddCashAndReport("active");
  ASSERT_NE(floatingButton(), nullptr);

  ASSERT_TRUE(driver->tap(floatingButton()));
  advance(0.5);
  MinimizableWebviewLayer* page = addCashPage();
  ASSERT_NE(page, nullptr) << "the button opened no add-cash page";
  ASSERT_NE(page->webView(), nullptr);
  page->webView()->simulateNavigationForTesting("http://finish.quandrelo.invalid/done?status=ok");
  advance(0.5);
  EXPECT_EQ(addCashPage(), nullptr) << "the finished page stays over the table";
  ASSERT_NE(floatingButton(), nullptr);
  EXPECT_TRUE(floatingButton()->isVisible()) << "the add-cash button did not come back";
  screenshot("add_cash_finished");

  ASSERT_NE(reportItem(), nullptr);
  ASSERT_TRUE(driver->tap(reportItem()));
  advance(0.5);
  EXPECT_NE(layer()->getReportIssueWebLayer(), nullptr) << "after the add-cash page the report button is dead";
}

// With adding cash switched off the button explains instead of opening a
// page; the table's report page still opens afterwards.
TEST_F(TableAddCashRoadTest, TheSwitchedOffButtonsMessageLeavesTheReportPageReachable) {
  showTableWithAddCashAndReport("inactive", "Adding cash is paused for now.");
  ASSERT_NE(floatingButton(), nullptr);
  ASSERT_TRUE(driver->tap(floatingButton()));
  advance(0.5);
  EXPECT_EQ(addCashPage(), nullptr);
  screenshot("add_cash_switched_off");
  engine::Node* message = app->getSceneLayer() ? app->getSceneLayer()->getChildByTag(3211) : nullptr;
  ASSERT_NE(message, nullptr) << "no message in place of the page";
  engine::Node* close = driver->findByTagPath("10100/10101/2100/2102", message);
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(driver->tap(close));
  advance(0.1);
  EXPECT_EQ(app->getSceneLayer()->getChildByTag(3211), nullptr);

  ASSERT_NE(reportItem(), nullptr);
  ASSERT_TRUE(driver->tap(reportItem()));
  advance(0.5);
  EXPECT_NE(layer()->getReportIssueWebLayer(), nullptr) << "after the add-cash message the report button is dead";
}

}  // namespace
}  // namespace table_screen
