#pragma once
// InformationViewLayer: the full-screen information popup of the pool
// chooser, the knock-out tournament dialog and the table: a title, an
// optional subtitle and either headed rule paragraphs or one plain text, in
// a scroll view. A touch that ends outside the scroll view, or the back
// key, closes it; dragging the text scrolls it.
//
// Main thread. The opener adds it to its own layer; the content is built when
// it enters the stage. The rule paragraphs are borrowed (the game
// configuration's) and must outlive the build; null or empty shows the plain
// text. Dispatches the custom event "ShowInformationViewLayer" with itself as
// user data once built.
//
// Node tags: 10102 the body, 10103 the close menu (hidden), 10104 the scroll view
// (named "scroll"). Names: "title", "subtitle", "text" and each paragraph's head.

#include <string>
#include <vector>

#include "engine/core/Layer.h"

namespace Zuver_Ediriz {
struct GameRulesStruct;
}
namespace engine {
class Ref;
namespace ui {
class ScrollView;
}
}  // namespace engine

class InformationViewLayer : public engine::Layer {
 public:
  static constexpr int kBodyTag = 10102;
  static constexpr int kCloseMenuTag = 10103;
  static constexpr int kScrollTag = 10104;

  static InformationViewLayer* createInformationView(const std::string& title, const std::string& subtitle,
                                                     const std::string& text,
                                                     const std::vector<Zuver_Ediriz::GameRulesStruct*>* rules);
  // The same with its own copy of the paragraphs (the table's page, whose
  // opener keeps none); an empty list shows the plain text.
  static InformationViewLayer* createInformationViewWithOwnRules(const std::string& title, const std::string& subtitle,
                                                                 const std::string& text,
                                                                 const std::vector<Zuver_Ediriz::GameRulesStruct>& rules);
  ~InformationViewLayer() override;
  void onEnter() override;
  std::string getDescription() const override { return "InformationViewLayer"; }

  void backButton(engine::Ref* sender);
  void closeWindow(float dt);
  void acceptTouchesOnPopUp();

 private:
  InformationViewLayer(const std::string& title, const std::string& subtitle, const std::string& text,
                       const std::vector<Zuver_Ediriz::GameRulesStruct*>* rules);
  void build();
  void fillWithRules(float areaHeight, float textWidth);
  void fillWithText(float areaHeight, float textWidth);
  bool closeOnTouchEnd(const engine::Vec2& point) const;

  engine::Size visibleSize_;
  engine::ui::ScrollView* scroll_ = nullptr;
  std::string title_;
  std::string subtitle_;
  std::string text_;
  const std::vector<Zuver_Ediriz::GameRulesStruct*>* rules_ = nullptr;
  // The paragraphs' own copy and the list that points into it, when kept.
  std::vector<Zuver_Ediriz::GameRulesStruct> ownRules_;
  std::vector<Zuver_Ediriz::GameRulesStruct*> ownRulePointers_;
  bool built_ = false;
};
