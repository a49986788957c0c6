#pragma once
// GameRequestLayer: the popup listing the pending private-table invitations
// of the application (RummyApplication::getInvitationList), one row each
// with Accept and Ignore. It keeps no copy: rows are read from the list when
// drawn and answers go back through RummyApplication::replyInvitation. The
// lobby and the table scene add it under tag 1428 and call refresh when the
// list changes. A tap outside its panel, the back key, or an empty list on
// entry close it.
//
// Main thread only. The engine tree owns it; its touch listener is retained
// while it lives.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AppLobbyScreen.h"
#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

struct CPPInviteReceived;
namespace engine {
class EventListenerTouchOneByOne;
class Node;
class Ref;
}  // namespace engine

class GameRequestLayer : public engine::Layer,
                         public AppRequestList,
                         public engine::extension::TableViewDataSource,
                         public engine::extension::TableViewDelegate {
 public:
  enum Tag {
    kLayerTag = 1428,
    kPanelTag = 105,
    kRowBackgroundTag = 101,
    kNameTag = 102,
    kPointsTag = 103,
    kTimeTag = 104,
  };
  static constexpr int kRowHeight = 100;
  static constexpr int kListHeightLimit = 200;

  static GameRequestLayer* createGameRequest();
  // Where the rows come from (empty: SocialFace::getInvitationList).
  using InvitationSource = std::function<const std::vector<std::unique_ptr<CPPInviteReceived>>*()>;
  static void setInvitationSourceForTesting(InvitationSource source);
  void onEnter() override;
  void onExit() override;

  // Resizes the panel to the invitations and reloads the rows (nothing without any).
  void refresh() override;
  const CPPInviteReceived* getRequestInfoForIndex(ssize_t index) const;
  void acceptButtonPressed(engine::Ref* sender);
  void declineButtonPressed(engine::Ref* sender);
  // Puts the panel's top edge at the point's y, centred on its x.
  void placeBelowLocation(const engine::Vec2& point);
  void placeAboveLocation(const engine::Vec2& point);
  engine::Node* panel() const { return panel_; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t index) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override {}

 protected:
  GameRequestLayer();
  ~GameRequestLayer() override;

 private:
  void fillRow(engine::extension::TableViewCell* cell, ssize_t index);
  void addRowButtons(engine::extension::TableViewCell* cell, int tag, float avatarWidth);
  void acceptTouchesOnPopUp();
  void removeSelf();

  engine::Size visible_;
  int tableWidth_ = 0;
  engine::extension::TableView* list_ = nullptr;
  engine::Node* panel_ = nullptr;
  engine::EventListenerTouchOneByOne* listener_ = nullptr;
};
