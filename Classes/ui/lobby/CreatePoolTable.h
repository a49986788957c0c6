#pragma once
// CreatePoolTable: the pool table picker (tag 108 on the lobby). Over a
// dimmed screen the player picks the table's player count (radio buttons)
// and a buy-in level (a slider over the pool kind's levels), sees the buy-in
// and the win amount, and presses JOIN NOW, which asks the application for
// the join confirmation ("Pool201"); the server's heading and message come
// back through onConfirmationRecieved as a Confirm / Cancel dialog (3211).
//
// Confirm records its events and the launch analytics and asks the
// application for the pool seat (joinPoolRummyTable with the confirmed level,
// the pool kind and the chosen player count, "" for "Any"); the table's
// snapshot that follows the join replaces the lobby.
//
// Main thread. Built each time it enters the scene; it swallows every touch
// that starts on it, consumes every key release, and the back key closes it
// (sub-layer 0). A confirmation kept by the application is shown again when
// the picker is rebuilt.

#include <string>
#include <vector>

#include "engine/ui/LayerColor.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "xmpp/records/TournamentLevelsStruct.h"

namespace engine {
class Label;
class Ref;
}  // namespace engine

class CreatePoolTable : public engine::LayerColor {
 public:
  static constexpr int kTag = 108;
  static constexpr int kOptionsBaseTag = 2;
  static constexpr int kPlayersTitleTag = 3;
  static constexpr int kJoinTag = 4;
  static constexpr int kSliderTag = 5;
  static constexpr int kInfoTag = 6;
  static constexpr int kConfirmationTag = 3211;

  // The picker for the pool kind (the key of the application's pool maps).
  static CreatePoolTable* createLayer(const std::string& poolType);

  void onEnter() override;
  void onExit() override;

  // The server's confirmation: Confirm / Cancel (the amount is not shown).
  void onConfirmationRecieved(const std::string& heading, const std::string& message, const std::string& amount,
                              const std::string& level);
  void joinNowButtonPressed(engine::Ref* sender);
  void infoButtonPressed(engine::Ref* sender);
  void slideBarCB(engine::Ref* sender, engine::ui::Slider::EventType type);
  void numberOfPlayerToPlayWithButtonPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                             const std::string& option);
  void sendUserEvent(const std::string& prefix);

  int getPlayerCount() const { return playerCount_; }
  std::size_t getSelectedLevelIndex() const { return selectedLevelIndex_; }
  engine::Label* getBuyInValueLabel() const { return buyInValue_; }
  engine::Label* getWinValueLabel() const { return winValue_; }
  engine::Label* getWinTitleLabel() const { return winTitle_; }

 protected:
  CreatePoolTable() = default;
  bool initWithPoolType(const std::string& poolType);

 private:
  std::vector<Zuver_Ediriz::TournamentLevelsStruct> levels() const;
  void addTitles(float& y);
  void addPlayerOptions(float y);
  void addBuyInRow(float y);
  void addButtons();
  void refreshWinValue();
  void close();

  engine::Size visibleSize_;
  engine::Label* buyInValue_ = nullptr;
  engine::Label* winValue_ = nullptr;
  engine::Label* winTitle_ = nullptr;
  engine::Label* buyInTitle_ = nullptr;
  engine::Node* marker_ = nullptr;
  std::string poolType_;
  std::size_t selectedLevelIndex_ = 0;
  float winAmountPerPlayer_ = 0;
  int playerCount_ = -1;
};
