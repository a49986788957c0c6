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
    Screens::uninstall(app->get());
    app.reset();
    auto recording = tableLayerApp();
    recordWidgetCalls(*recording);
    app = std::move(recording);
    Screens::install(app->get());
  }

  // The analytics events in `events` (names unchanged), the closing of every
  // open pop-up (then the application's own) and the reports in the trace.
  void recordWidgetCalls(table_test::TableApp& recording) {
    std::vector<std::string>* trace = &recording.trace;
    recording.hooks.sendUserJourneyEvent = [this](const std::string& event) { events.push_back(event); };
    recording.hooks.addTableTypeAndChipsToEventName = [](const std::string& name) { return name; };
    recording.hooks.onRemovePopupDialogsIfAny = [trace] { trace->push_back("removePopupDialogsIfAny"); };
    recording.hooks.sendReportIssueString = [trace](const std::string& issue, const std::string& playerId) {
      trace->push_back("report [" + issue + "] " + playerId);
    };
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

  std::vector<std::string> events;
};

}  // namespace table_screen
