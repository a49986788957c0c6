#pragma once
// AskForInteractiveTutorialLayer: the full-screen "How to play Quandrelo"
// dialog of the lobby. The offer variant (dialog type
// "interactive_tutorial_not_complete") shows a tile for the interactive
// tutorial and one for the video; closing it carries on with the lobby
// action it interrupted (its event type). Any other dialog type shows the
// completion variant: "Congrats!", a real game, more practice or the video.
//
// Main thread. The opener (showOnScene) puts it on the running scene's own
// layer with tag 1317 at z-order 50 and records sub-layer 5. It builds its
// content each time it enters the stage; every action removes it. It swallows
// every touch; every key release is marked handled and the back key closes it
// like the cross, without the journey event.
//
// Node names: "panel", "titleBar", the menu items "interactive", "video",
// "realPlayers" and "close"; labels carry their text as their name.

#include <string>

#include "engine/core/Layer.h"

namespace engine {
class MenuItemSprite;
class Node;
class Ref;
class Scale9Sprite;
}  // namespace engine

class AskForInteractiveTutorialLayer : public engine::Layer {
 public:
  static constexpr int kTag = 1317;
  static constexpr int kZOrder = 50;

  static AskForInteractiveTutorialLayer* create();
  // The application's opener: nothing when the running scene has no own
  // layer; otherwise the dialog on it (tag 1317, z-order 50, at (0, 0)) and
  // the sub-layer 5. Returns the dialog, or null.
  static AskForInteractiveTutorialLayer* showOnScene(const std::string& eventType, const std::string& dialogType);

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "AskForInteractiveTutorialLayer"; }

  void setEventType(const std::string& eventType) { eventType_ = eventType; }
  void setDialogType(const std::string& dialogType) { dialogType_ = dialogType; }
  const std::string& getEventType() const { return eventType_; }
  const std::string& getDialogType() const { return dialogType_; }

  // The sender is null when the back key closes.
  void cancelPressed(engine::Ref* sender);
  void playWithRealPlayersNow(engine::Ref* sender);
  void interactiveTutorialButtonPressed(engine::Ref* sender);
  void videoTutorialButtonPressed(engine::Ref* sender);
  void openWebView(const std::string& address, const std::string& title);
  void showCancelButton();
  // A button picture: the text centred on a nine-slice of the picture.
  engine::Scale9Sprite* getSpriteWithText(const std::string& text, const std::string& pictureName);
  void removeDialog();

 private:
  AskForInteractiveTutorialLayer() = default;
  void buildScreen();
  void buildTitleBar(float crossHeight);
  void buildOffer();
  void buildCompletion();
  engine::Node* offerTile(bool interactive);
  engine::MenuItemSprite* offerItem(bool interactive);

  std::string eventType_;
  std::string dialogType_;
  engine::Size visibleSize_;
  engine::Node* panel_ = nullptr;
  engine::Scale9Sprite* titleBar_ = nullptr;
};
