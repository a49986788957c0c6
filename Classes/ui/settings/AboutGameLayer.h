#pragma once
// AboutGameLayer: the "About Game" popup: the game's icon, the product name
// "Quandrelo", the app version and the player's account id, with a "Close"
// button. "Close" and a tap outside the panel close it with the button
// sound; the back key closes it silently.
//
// Main thread. Built when it first enters the stage; the opener adds it to
// the running scene. Dispatches "ShowAboutGame" (the dialog as user data)
// once built. Tags: overlay 10100 holding the panel 10102, which holds the
// close menu 10103; in the content area the icon 10104, product name 10106,
// account id 10107, version 10108; the title 10105 on the header.

#include <string>

#include "SettingsPopup.h"

namespace engine {
class Ref;
class Scale9Sprite;
}  // namespace engine

class AboutGameLayer : public SettingsPopup {
 public:
  static constexpr int kOverlayTag = 10100;
  static constexpr int kPanelTag = 10102;
  static constexpr int kCloseTag = 10103;
  static constexpr int kIconTag = 10104;
  static constexpr int kTitleTag = 10105;
  static constexpr int kProductTag = 10106;
  static constexpr int kAccountTag = 10107;
  static constexpr int kVersionTag = 10108;

  static AboutGameLayer* createAboutLayer();
  static AboutGameLayer* create();
  std::string getDescription() const override { return "AboutGameLayer"; }

  void backButton(engine::Ref* sender);
  void closeWindow(float);
  // The caption on a nine-slice of the picture, sized for the caption.
  engine::Scale9Sprite* getSpriteWithText(const std::string& text, const std::string& picture) const;
  // Set the text of a direct child tagged 10107 / 10108 when there is one.
  void setAccountid(const std::string& text);
  void setVersion(const std::string& text);
  // The content area holding the icon and the texts, or null before building.
  engine::Node* content() const { return content_; }

 protected:
  void tappedOutside() override { backButton(nullptr); }

 private:
  AboutGameLayer() = default;
  void build() override;
  void addIcon(float pw, float ph, bool portrait);
  void addTexts(float pw, float ph, bool portrait, float iconX);
  void addCloseButton(engine::Node* panel, bool portrait);
  engine::Node* content_ = nullptr;
};
