#pragma once
// TableSelectionLayer: the points-table chooser over the lobby (tag 107).
// It lists the stake levels of the 13-card or the 21-card points tables,
// as tiles in the Classic view or one at a time on a slider in the Advanced
// view, with each level's play status (TableSelectionRules); a tap on a
// playable level asks the application for the join confirmation, whose
// answer (tableJoinConfirmationRecieved) shows the Confirm / Cancel dialog
// 2122; Confirm runs the checks again and joins, or explains the first that
// refuses.
//
// Main thread. Made by createTableSelectionLayer (unattached; the
// application tags it 107 and adds it to the lobby at z 3). Everything is
// built when it enters the scene; its levels, balance and statuses are
// snapshots rebuilt by the view switch, the game-type switch and
// UpdateValuesAfterDeposit. It swallows every touch and consumes every key
// release; the back key closes it outside the guided tutorial.
// Files: TableSelectionLayer.cpp (building and the header's handlers),
// TableSelectionLayer_Tiles.cpp (levels, tiles, the Classic view),
// TableSelectionLayer_Play.cpp (statuses, taps, the confirmation),
// TableSelectionLayer_Advanced.cpp (the slider view).

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "Classes/app/AppLobbyScreen.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "xmpp/records/MoneyRummyTablePointsInfoStruct.h"

namespace engine {
class Event;
class Ref;
}  // namespace engine

class TableSelectionLayer : public engine::Layer, public AppPointsChooser {
 public:
  static constexpr int kTag = 107;
  static constexpr int kBackdropTag = 2608;
  static constexpr int kHeaderTag = 2609;
  static constexpr int kTitleTag = 2611;
  static constexpr int kBalanceBoxTag = 2612;
  static constexpr int kPlusTag = 24;
  static constexpr int kTypeMenuOffTag = 2613;
  static constexpr int k13OffTag = 2614;
  static constexpr int k21OffTag = 2615;
  static constexpr int kTypeMenuOnTag = 2616;
  static constexpr int k13OnTag = 2617;
  static constexpr int k21OnTag = 2618;
  static constexpr int kPlayersOnMenuTag = 2619;
  static constexpr int kTwoOnTag = 2620;
  static constexpr int kSixOnTag = 2621;
  static constexpr int kPlayersOffMenuTag = 2622;
  static constexpr int kTwoOffTag = 2623;
  static constexpr int kSixOffTag = 2624;
  static constexpr int kCaptionTag = 2625;
  static constexpr int kToggleItemTag = 2626;
  static constexpr int kToggleMenuTag = 2627;
  static constexpr int kListTag = 2630;
  static constexpr int kAdvancedTag = 2631;
  static constexpr int kPanelTag = 2649;
  static constexpr int kMoneyLabelTag = 2650;
  static constexpr int kEntryFeeLabelTag = 2651;
  static constexpr int kAdvancedTagPictureTag = 2652;
  static constexpr int kCounterLabelTag = 2653;
  static constexpr int kSliderTag = 2654;
  static constexpr int kPlusMinusMenuTag = 2655;
  static constexpr const char* kRulesLinkName = "gameRules";  // the "Game Rules" item
  static constexpr int kRulesUnderlineTag = 1;                 // its underline, in the item's picture
  static constexpr int kSliderPlusTag = 2656;
  static constexpr int kSliderMinusTag = 2657;
  static constexpr int kPlayButtonTag = 2658;
  static constexpr int kCaptionPointsTag = 2659;
  static constexpr int kArrowTag = 2660;
  static constexpr int kTutorialTileTag = 5000;
  static constexpr int kConfirmationTag = 2122;
  static constexpr int kRefusalTag = 3211;
  static constexpr const char* kTwentyOneCards = "TwentyOneCards";

  // The chooser for the game type ("TwentyOneCards" or anything else for
  // 13 cards), starting in the Advanced view when `advanced`; unattached.
  static TableSelectionLayer* createTableSelectionLayer(const std::string& gameType, bool advanced);

  bool init() override;
  void onEnter() override;

  // ---- Levels (TableSelectionLayer_Tiles.cpp) ----
  int getNumberofCells() const;
  // A copy of the level at the index, or none out of range.
  std::optional<Zuver_Ediriz::MoneyRummyTablePointsInfoStruct> getDataAtIndex(int index) const;
  int getUpperTag(int index) const;
  static std::string shortenNumber(int64_t n);
  bool isTwentyOneCards() const { return gameType_ == kTwentyOneCards; }
  const std::string& getGameType() const { return gameType_; }
  engine::Node* createTile(int index);
  void createScrollView();
  void createCellforTutorial();

  // ---- Play (TableSelectionLayer_Play.cpp) ----
  int getPlayNowButtonStatus(int index) const;
  void PlayNowBtnTapped(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void handleAddMoneyOpeningCB(int index);
  // The server's confirmation: the dialog 2122 (none while one shows).
  void tableJoinConfirmationRecieved(const std::string& heading, const std::string& msg, const std::string& level,
                                     const std::string& point);

  // ---- Advanced view (TableSelectionLayer_Advanced.cpp) ----
  void createAdvancedView();
  void slideBarCB(engine::Ref* sender, engine::ui::Slider::EventType type);
  void sliderPlusMinusPressed(engine::Ref* sender);
  void updateAdvancedContentOnChange(int index);

  // ---- Header, views and refresh (TableSelectionLayer.cpp) ----
  void TableMenuBtnPressed(engine::Ref* sender);
  void playerMenuBtnPressed(engine::Ref* sender);
  void switchToggleButtonPressed(engine::Ref* sender);
  void ruleButtonPressed(engine::Ref* sender);
  void backButtonPressed(engine::Ref* sender);
  void addFundsBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // Rebuilds the balance box and the view shown, with fresh statuses.
  void UpdateValuesAfterDeposit() override;

 protected:
  TableSelectionLayer() = default;

 private:
  engine::Node* backdrop() const { return getChildByTag(kBackdropTag); }
  bool guided() const;
  bool entryFeesShown() const;
  bool entryFeesHidden() const;
  int64_t freshPlayerCount();
  std::string byGame(const std::string& thirteen, const std::string& twentyOne) const {
    return isTwentyOneCards() ? twentyOne : thirteen;
  }
  void sendJourney(const std::string& event) const;

  void addBackground();
  void addHeaderWithLabel();
  void acceptTouchesOnPopUp();
  void addMoneyButton();
  void addCloseBtn();
  void addGameModeMenu();
  void addPlayerCountMenu();
  void addToggleButton();
  void addGameRuleText();
  void updateLayerHeader();
  void adjustPlayerCountMenu(bool advanced);
  void rebuildCurrentView();
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  // Tiles.
  engine::Size tileSize() const;
  void addTileMoney(engine::Node* tile, const Zuver_Ediriz::MoneyRummyTablePointsInfoStruct& record);
  void addTileCounter(engine::Node* tile);

  // Play.
  void joinConfirmed(const std::string& level, const std::string& point);

  // Advanced.
  void createSlider();
  void addUpperContentInAdvanced(int index);
  void addKycPlayNowBtn(int index);
  void addUpperTaginAdvanced(int index);
  void layoutMoneyPair();
  engine::Node* advancedPanel() const;

  engine::Size visibleSize_;
  int playerChoice_ = 0;
  std::string gameType_;
  bool startInAdvanced_ = false;
  std::mt19937 random_{std::random_device{}()};
};
