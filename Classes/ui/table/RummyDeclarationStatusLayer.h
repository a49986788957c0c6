#pragma once
// RummyDeclarationStatusLayer: the screen over the table while the round's
// declarations are settled (child 1418 of the table scene): every playing
// player with "Declaring" or "Declared", the declare countdown, a "Stand up
// next round" check button on ordinary points tables for the listed cohorts,
// and the result menu (child 1950, without "Back to game") behind the back key.
//
// Main thread only. The controller is borrowed; the players are the table
// model's, read from the controller again each time the rows are built.
// The advertisement page, when the table has one, is a web view (child 53)
// beside the list.

#include <string>
#include <vector>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"

class ResultMenuLayer;
class RummyPlayerWithCards;
class RummyViewController;
namespace engine {
class Event;
class Label;
class Node;
class Ref;
namespace extension {
class ScrollView;
}
}  // namespace engine

class RummyDeclarationStatusLayer : public engine::Layer {
 public:
  static constexpr int kTag = 1418;
  static constexpr int kMenuLayerTag = 1950;
  static constexpr int kStandUpItemTag = 51;
  static constexpr int kStandUpMenuTag = 52;
  static constexpr int kWebViewTag = 53;

  static RummyDeclarationStatusLayer* createRummyDeclarationStatusLayer(RummyViewController* controller);
  ~RummyDeclarationStatusLayer() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

  void setParentViewController(RummyViewController* controller);
  void addTableContent();
  void updateTime(float elapsed);
  void startTimeOutTimer();
  // Adds a web view (child 53) showing the address; nothing for an empty one.
  void openWebView(const std::string& address);
  void handleWebViewVisiblity(bool visible);
  void backButtonPressed(engine::Ref* sender);
  void standupNextRoundButtonPressed(engine::Ref* sender);
  void toggleMenuButton();
  static engine::Node* getMenuSprite(bool on);
  void sendUserEvent(const std::string& name) const;
  bool isShowingBackMenu() const;
  void createMenuLayer();
  void showWaitingForResult();

  ResultMenuLayer* getMenuLayer() const { return menuLayer; }
  engine::Label* getTimeLabel() const { return timeLabel; }
  engine::Label* getTitleLabel() const { return titleLabel; }
  engine::extension::ScrollView* getScrollView() const { return scrollView; }

 protected:
  RummyDeclarationStatusLayer() = default;

  engine::extension::ScrollView* scrollView = nullptr;
  engine::Label* titleLabel = nullptr;
  engine::Node* backButton = nullptr;
  engine::Label* timeLabel = nullptr;  // on the header after the first tick
  ResultMenuLayer* menuLayer = nullptr;
  RummyViewController* controller = nullptr;  // borrowed
  engine::Node* header = nullptr;
  std::vector<RummyPlayerWithCards*> players;  // the model's players at the last build, the declarer first
  engine::Size visibleSize;
};
