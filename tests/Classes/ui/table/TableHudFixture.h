#pragma once
// The table screen's fixture with an application that also records what the
// table's buttons and notices ask of it (journey events, notices, leaving,
// the chat screen, the chip shop), and a web-view maker that records the
// pages the table opens.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/RummyViewController.h"
#include "engine/core/Node.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"

namespace table_screen {

class HudApplication : public table_test::RecordingApplication {
 public:
  void sendUserJourneyEvent(const std::string& event) override { events.push_back(event); }
  void showTopAnimatedNotificationWithMessage(const std::string& text) override {
    notices.push_back(text);
    RummyApplication::showTopAnimatedNotificationWithMessage(text);
  }
  void leaveTable(const std::string& tableId) override { calls.push_back("leaveTable " + tableId); }
  void hideRummyTableWithEventTypeAndPerformEventWithData(int type, const std::string& data) override {
    calls.push_back("hideRummyTable " + std::to_string(type) + " '" + data + "'");
  }
  void showChatLayerFor(const std::string& peer, bool closeOnSend) override { calls.push_back("chat " + peer); }
  void showRummyInAppLayer() override { calls.push_back("chip shop"); }
  void switchRummyTable(const std::string& level) override { calls.push_back("switch '" + level + "'"); }
  void sendReportIssueString(const std::string& issue, const std::string& reason) override {
    calls.push_back("report '" + issue + "' '" + reason + "'");
  }

  struct RankRequest {
    std::string eventId, tableId;
    std::function<void(const Zuver_Ediriz::MttLeaderBoardInfoStruct&)> arrived;
  };
  void requestKnockOutRank(const std::string& eventId, const std::string& tableId,
                           std::function<void(const Zuver_Ediriz::MttLeaderBoardInfoStruct&)> arrived) override {
    rankRequests.push_back({eventId, tableId, std::move(arrived)});
  }

  std::vector<std::string> events;
  std::vector<std::string> notices;
  std::vector<std::string> calls;
  std::vector<RankRequest> rankRequests;
};

// The installed table makers, with web pages recorded: each page is a plain
// node named after its address, the title in the recorder.
class PageRecordingScreens : public TableScreens {
 public:
  explicit PageRecordingScreens(TableScreens* real) : real_(real) {}
  engine::Scene* createTableScene(RummyViewController* controller) override {
    return real_ ? real_->createTableScene(controller) : nullptr;
  }
  engine::Node* createWebViewLayer(const std::string& address, const std::string& title) override {
    pages.push_back({address, title});
    engine::Node* page = engine::Node::create();
    page->setName(address);
    return page;
  }
  struct Page {
    std::string address;
    std::string title;
  };
  std::vector<Page> pages;

 private:
  TableScreens* real_;
};

class TableHudFixture : public TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    Screens::uninstall(app.get());
    app.reset();
    auto hud = std::make_unique<HudApplication>();
    hud->setMineInfo(std::make_unique<CFriend>("me", "", std::string(table_test::kMe) + "/Rummy", ""));
    hud_ = hud.get();
    app = std::move(hud);
    Screens::install(app.get());
    pages_ = std::make_unique<PageRecordingScreens>(app->getTableScreens());
    app->setTableScreens(pages_.get());
  }

  void TearDown() override {
    app->setTableScreens(nullptr);
    TableScreenFixture::TearDown();
  }

  RummyViewController* controller() const { return app->getTableController(); }
  // The first item of the one-item menu under the tag on the game layer.
  engine::Node* itemOf(int tag) const {
    engine::Node* menu = layer() ? layer()->getChildByTag(tag) : nullptr;
    return menu && !menu->getChildren().empty() ? menu->getChildren()[0] : nullptr;
  }

  HudApplication* hud_ = nullptr;
  std::unique_ptr<PageRecordingScreens> pages_;
};

}  // namespace table_screen
