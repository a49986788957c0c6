#pragma once
// CreateTournamentTable: the knock-out tournament dialog (tag 110 on the
// lobby). A slider over the tournament levels shows each level's buy-in and
// win amount, grey when the player cannot afford it. "Join tournament"
// checks the money and closes the dialog; the join itself is sent when the
// dialog leaves the scene. The first opening ever shows the tournament
// information by itself ("TournamentInstructionKey").
//
// Main thread. Built each time it enters the scene; a touch ending outside
// the panel (10102) closes it, and so does the back key.

#include <cstddef>

#include "engine/ui/LayerColor.h"
#include "engine/ui/Slider.h"

namespace engine {
class Label;
class Ref;
}  // namespace engine

class CreateTournamentTable : public engine::LayerColor {
 public:
  static constexpr int kPanelTag = 10102;
  static constexpr int kSliderTag = 1010;

  static CreateTournamentTable* createLayer();

  bool init() override;
  void onEnter() override;
  void onExit() override;

  // Moves the slider to the level, or to the highest affordable one below it.
  void setSliderLevel(int level);
  void slideBarCB(engine::Ref* sender, engine::ui::Slider::EventType type);
  void infoCB(engine::Ref* sender);
  void xCrossCB(engine::Ref* sender);
  void joinTournament(engine::Ref* sender);

  std::size_t getSelectedLevelIndex() const { return selectedLevelIndex_; }
  bool isJoinRequested() const { return joinRequested_; }
  engine::Label* getBuyInValueLabel() const { return buyInValue_; }

 protected:
  CreateTournamentTable() = default;

 private:
  void build();
  engine::ui::Slider* slider() const;
  void close();

  engine::Node* panel_ = nullptr;
  engine::Label* buyInValue_ = nullptr;
  engine::Label* feeValue_ = nullptr;
  engine::Label* winTitle_ = nullptr;
  engine::Label* winValue_ = nullptr;
  engine::Label* buyInTitle_ = nullptr;
  engine::Label* feeTitle_ = nullptr;
  std::size_t selectedLevelIndex_ = 0;
  bool joinRequested_ = false;
};
