#pragma once
// LearnRummy: the full-screen learn menu: the rules and tutorial pages, the
// fair-play pages and the interface lessons (the interactive tutorial table
// and the animated pick, throw and declaration helps), in one table view
// with three section headers. Each choice sends its journey event.
//
// Main thread. The opener makes it a child of the lobby (tag 113). A lesson
// chosen in landscape opens 0.5 s later on top of the menu (the helps are its
// children, tags 583 and 584); one chosen in portrait turns the screen to
// landscape and the menu removes itself 0.2 s later, before the lesson opens;
// a menu that enters the stage while a lesson title is held opens that
// lesson. The back key and the cross close it.
//
// Node tags and names: the title bar 544, the close item "close", the table
// view "menuTable"; each cell's title label carries its text as its name.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

namespace engine {
class EventListenerTouchOneByOne;
class Ref;
}  // namespace engine

class LearnRummy : public engine::Layer,
                   public engine::extension::TableViewDataSource,
                   public engine::extension::TableViewDelegate {
 public:
  static constexpr int kTitleBarTag = 544;

  static LearnRummy* createLayer();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "LearnRummy"; }

  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  void tableCellTouched(engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;
  bool isSectionAtIndex(int idx) const;

  // Web rows: act only for the phase "ended" (2).
  void LearnRules(engine::Ref* sender, int phase);
  void QuandreloFaq(engine::Ref* sender, int phase);
  void WatchVideoTutorial(engine::Ref* sender, int phase);
  void QuickQuandreloTutorial(engine::Ref* sender, int phase);
  void HowWeProtect(engine::Ref* sender, int phase);
  void HowWeShuffle(engine::Ref* sender, int phase);
  void openWebView(const std::string& url, const std::string& title);

  void switchOrientationToLandscape(int phase);
  void resetOrientation(float dt);
  void openTableSelectionLayer(int phase);
  void LearnRummyInteractively();
  void HowToPickACard();
  void HowToThrowCard();
  void HowToDeclareCards();
  void BackButton(engine::Ref* sender);
  void fixedOrientation(bool, bool, const std::string&) {}

  bool isOpenedInPortrait() const { return openedInPortrait_; }

 private:
  LearnRummy() = default;
  void buildTitleBar();
  void openLessonLater(const char* journeyEvent, std::function<void()> open);
  void sendUserJourneyEvent(const std::string& event);

  std::vector<std::string> menuRows_;
  engine::extension::TableView* menuTable_ = nullptr;
  engine::EventListenerTouchOneByOne* menuTouchListener_ = nullptr;  // owned by the dispatcher
  engine::Size visibleSize_;
  engine::Size rowSize_;
  engine::Size sectionSize_;
  float tableHeight_ = 500;
  float barHeight_ = 80;
  bool openedInPortrait_ = false;
};
