#pragma once
// CreatePrivateTable: the private table dialog (tag 111 on the lobby). A
// slider over the points-table levels picks the chips-per-point value; the
// dialog shows what one point costs and "Create Table" checks that the
// player's money covers 80 points at that value, then asks the application
// to create the table ("Creating Private table ...") and closes.
//
// Main thread. Built each time it enters the scene; it swallows touches; a
// touch that ends outside its panel (10102) or the back key closes it.

#include <string>

#include "engine/core/Layer.h"
#include "engine/ui/Slider.h"

namespace engine {
class Label;
class Ref;
}  // namespace engine

class CreatePrivateTable : public engine::Layer {
 public:
  static constexpr int kPanelTag = 10102;
  static constexpr int kSliderTag = 10103;
  static constexpr int kPointLabelTag = 10104;
  static constexpr int kCreateMenuTag = 10105;

  static CreatePrivateTable* createLayer();

  bool init() override;
  void onEnter() override;
  void onExit() override;

  void slideBarCB(engine::Ref* sender, engine::ui::Slider::EventType type);
  void createTableCB(engine::Ref* sender);
  void Goback(engine::Ref* sender);
  void closeWindow(float elapsed);
  const std::string& getPointValue() const { return pointValue_; }

 protected:
  CreatePrivateTable() = default;

 private:
  void build();
  std::string pointText(long long value) const;

  std::string pointValue_ = "1";
  bool optionFlag_ = false;
  engine::ui::Slider* slider_ = nullptr;  // in the tree while built
  engine::Label* pointLabel_ = nullptr;
};
