#pragma once
// ForcePopupLayer: the popup the server puts in front of the lobby that the
// player cannot close: missions to claim or an app update. It draws the
// application's first forced-popup record (RummyApplication::getForcePopupInfo):
// an icon, the bulleted rules of its body ('#' between lines), the reward
// amount for missions and one large button.
//
// Main thread. Made by the application through AppScreens::createForcePopupLayer
// (autoreleased, not shown); the application adds it to the lobby (tag 2101)
// and removes it. It builds itself on entering the running scene; it has no
// close button, ignores the back key and swallows every touch.
//
// Node tags: panel 221, footer band 222 (landscape), icon 223, link tap area
// 224 (in the rules scroll view).

#include <string>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
namespace ui {
class ScrollView;
}
}  // namespace engine
namespace Zuver_Ediriz {
struct ForcePopupInfoStruct;
}

class ForcePopupLayer : public engine::Layer {
 public:
  static constexpr int kPanelTag = 221;
  static constexpr int kFooterTag = 222;
  static constexpr int kIconTag = 223;
  static constexpr int kLinkAreaTag = 224;
  static constexpr int kButtonTag = 225;
  static constexpr int kRulesTag = 226;
  static constexpr int kAmountBoxTag = 227;

  static ForcePopupLayer* createForcePopupLayer();

  // Builds the content from the first record; nothing without the panel or a record.
  void createPopupLayer();
  void addfooterifLandscape();
  // The button's touches: on the touch-ended event only, by the record's type
  // (ForcePopupLayout::pressFor).
  void btn_Pressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

  void onEnter() override;
  std::string getDescription() const override { return "ForcePopupLayer"; }

 private:
  // Posts the claim of the record's missions and judges the reply.
  void claimMissions(const Zuver_Ediriz::ForcePopupInfoStruct& info);
  ForcePopupLayer() = default;
  const Zuver_Ediriz::ForcePopupInfoStruct* record() const;
  void addIcon(engine::Node* panel, bool missions, bool landscape);
  engine::ui::ScrollView* addRules(engine::Node* panel, const std::string& body, bool landscape);
  void addAmountBox(engine::Node* panel, engine::ui::ScrollView* rules, const std::string& amount, bool landscape);
  void addButton(engine::Node* panel, const std::string& text, bool landscape);
  void listenOnLinkArea(engine::ui::ScrollView* rules);

  bool built_ = false;
};
