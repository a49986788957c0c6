#pragma once
// InvalidDeclareLayer: the older, table form of the invalid declaration
// screen, offered as an alternative to InvalidDeclarationLayerNew (nothing
// opens it by itself). One vertically scrolling cell per player of the
// invalid declaration push: the name, the round's wild card and the groups
// on a valid and a red strip with their labels, or "This player has left the
// table." for a player no longer at the table. Each cell's close button and
// the back key clear the application's stored push and close the screen.
//
// Main thread only. The layer keeps its own copies of the push and of the
// wild card (the caller keeps its own); it has no controller. The strips and
// labels are decided by InvalidDeclareTableRules.h.

#include <memory>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

class Card;
class RummyViewController;
namespace engine {
class Event;
class Ref;
}  // namespace engine
namespace Zuver_Ediriz {
struct InvalidDeclareResult;
struct PlayerResultStruct;
}  // namespace Zuver_Ediriz

class InvalidDeclareLayer : public engine::Layer,
                            public engine::extension::TableViewDataSource,
                            public engine::extension::TableViewDelegate {
 public:
  static constexpr int kBackgroundTag = 548;
  static constexpr int kNameTag = 554;
  static constexpr int kHeaderTag = 549;
  static constexpr int kContentTag = 550;
  static constexpr int kCloseTag = 551;
  static constexpr int kValidStripTag = 552;
  static constexpr int kInvalidStripTag = 553;
  static constexpr int kStripsViewTag = 555;

  static InvalidDeclareLayer* createLayer(const Zuver_Ediriz::InvalidDeclareResult* result, const Card* wildCard);
  ~InvalidDeclareLayer() override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

  void ShowResult(const Zuver_Ediriz::InvalidDeclareResult* result);
  void showDualScrollingView();
  void remove(engine::Ref* sender);
  void processDismissal();
  void schedulerToRemoveDialogue(float elapsed);
  void deleteInvalidResultStruct();

  const engine::Size& getCellSize() const { return cellSize; }
  engine::extension::TableView* getTableView() const { return tableView; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override {}

 protected:
  InvalidDeclareLayer(const Zuver_Ediriz::InvalidDeclareResult* result, const Card* wildCard);
  void fillCell(engine::Node& content, const Zuver_Ediriz::PlayerResultStruct& player, const std::string& name);
  // One strip of groups (indices into the houses) with their labels; returns it, or null when it has no group.
  engine::Node* strip(const Zuver_Ediriz::PlayerResultStruct& player, const std::vector<int>& groups,
                      const std::vector<std::string>& labels, const std::string& picture, float height);

  RummyViewController* controller = nullptr;  // never set: this screen has no controller
  std::unique_ptr<Zuver_Ediriz::InvalidDeclareResult> result;
  std::unique_ptr<Card> wildCard;
  engine::extension::TableView* tableView = nullptr;
  engine::Size cellSize;
};
