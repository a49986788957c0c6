#pragma once
// The fixture of the table widgets' scenario tests: a shown table with a
// hand layer (the table cards' fixture) whose application also records the
// analytics events, the closing of every open pop-up and the requests the
// widgets send.

#include <memory>
#include <string>
#include <vector>

#include "tests/Classes/ui/table/TableCardsFixture.h"

namespace table_screen {

class WidgetsApplication : public TableLayerApplication {
 public:
  void sendUserJourneyEvent(const std::string& event) override { events.push_back(event); }
  std::string addTableTypeAndChipsToEventName(const std::string& name) const override { return name; }
  void removePopupDialogsIfAny() override {
    trace.push_back("removePopupDialogsIfAny");
    TableLayerApplication::removePopupDialogsIfAny();
  }
  void sendReportIssueString(const std::string& issue, const std::string& playerId) override {
    trace.push_back("report [" + issue + "] " + playerId);
  }
  std::vector<std::string> events;
};

// The hand layer with the hand's points within reach.
class PointsLayer : public HandLayer {
 public:
  static PointsLayer* create(RummyViewController* controller) {
    auto* layer = new PointsLayer(controller);
    layer->init();
    layer->autorelease();
    return layer;
  }
  void setPoints(int points) { declarationPoints = points; }

 protected:
  using HandLayer::HandLayer;
};

class TableWidgetsFixture : public TableCardsFixture {
 protected:
  void SetUp() override {
    TableCardsFixture::SetUp();
    Screens::uninstall(app.get());
    app.reset();
    auto recording = std::make_unique<WidgetsApplication>();
    widgetsApp = recording.get();
    recording->setMineInfo(std::make_unique<CFriend>("me", "", std::string(table_test::kMe) + "/Rummy", ""));
    app = std::move(recording);
    Screens::install(app.get());
  }

  // Shows the table with a points layer in place of its game layer.
  PointsLayer* showWithPoints(std::unique_ptr<Zuver_Ediriz::TableInfoStruct> info) {
    show(std::move(info));
    RummyGameScene* table = scene();
    if (!table) return nullptr;
    table->deleteGamePlayLayer();
    PointsLayer* layer = PointsLayer::create(controller());
    table->addChild(layer, 0, GamePlayLayer::kTag);
    advance(0.1);
    if (auto* queue = controller()->getanimationArray()) queue->clear();
    app->clear();
    return layer;
  }

  WidgetsApplication* widgetsApp = nullptr;
};

}  // namespace table_screen
