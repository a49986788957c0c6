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

// What the table's buttons and notices asked of the application, besides
// its trace: journey events, notices (then shown as the application shows
// them), leaving, the chat screen, the chip shop, switching, reports and the
// knock-out rank requests.
struct HudCalls {
  struct RankRequest {
    std::string eventId, tableId;
    std::function<void(const Zuver_Ediriz::MttLeaderBoardInfoStruct&)> arrived;
  };

  // Records into this what `app` is asked for (this outlives `app`'s calls).
  void recordFrom(table_test::TableApp& app) {
    table_test::TableHooks& hooks = app.hooks;
    hooks.sendUserJourneyEvent = [this](const std::string& event) { events.push_back(event); };
    hooks.onShowTopAnimatedNotificationWithMessage = [this](const std::string& text) { notices.push_back(text); };
    hooks.leaveTable = [this](const std::string& tableId) { calls.push_back("leaveTable " + tableId); };
    hooks.hideRummyTableWithEventTypeAndPerformEventWithData = [this](int type, const std::string& data) {
      calls.push_back("hideRummyTable " + std::to_string(type) + " '" + data + "'");
    };
    hooks.showChatLayerFor = [this](const std::string& peer, bool closeOnSend) { calls.push_back("chat " + peer); };
    hooks.showRummyInAppLayer = [this] { calls.push_back("chip shop"); };
    hooks.switchRummyTable = [this](const std::string& level) { calls.push_back("switch '" + level + "'"); };
    hooks.sendReportIssueString = [this](const std::string& issue, const std::string& reason) {
      calls.push_back("report '" + issue + "' '" + reason + "'");
    };
    hooks.requestKnockOutRank = [this](const std::string& eventId, const std::string& tableId,
                                       std::function<void(const Zuver_Ediriz::MttLeaderBoardInfoStruct&)> arrived) {
      rankRequests.push_back({eventId, tableId, std::move(arrived)});
    };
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
    Screens::uninstall(app->get());
    app.reset();
    auto hud = signedInApp();
    hudCalls_.recordFrom(*hud);
    app = std::move(hud);
    Screens::install(app->get());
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

  HudCalls hudCalls_;
  HudCalls* hud_ = &hudCalls_;
  std::unique_ptr<PageRecordingScreens> pages_;
};

}  // namespace table_screen
