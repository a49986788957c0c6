/*
 * Taps check boxes and radio buttons and compare their selected state with the events they report.
 * State changed by a tap is reported to the listener, while state set from code is not, so the
 * tests mix both and expect entries for the taps alone. The radio buttons and their group are
 * added to the scene separately, and the group learns of each button through addRadioButton.
 */
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/RadioButtonGroup.h"

namespace engine {
namespace ui {
namespace {

using testing_support::UiTest;

// Content-based sizing is switched off so that the 40 x 40 set here counts; these widgets are
// created without pictures that could give them an area to tap. Returning T* keeps the concrete
// type, so creation and sizing fit in one expression.
template <class T>
T* sized(T* widget, const Vec2& at) {
  widget->ignoreContentAdaptWithSize(false);
  widget->setContentSize(Size(40, 40));
  widget->setPosition(at);
  return widget;
}

using CheckBoxTest = UiTest;

// Each tap logs the end of the touch first and the new state second. The closing setSelected(true)
// does change the state, yet the log stays at four entries.
TEST_F(CheckBoxTest, TapTogglesAndReportsAfterTheTouchEnded) {
  CheckBox* box = sized(CheckBox::create(), Vec2(100, 100));
  scene()->addChild(box);
  std::vector<std::string> log;
  box->addTouchEventListener([&](Ref*, Widget::TouchEventType t) {
    if (t == Widget::TouchEventType::ENDED) log.push_back("ended");
  });
  box->addEventListener([&](Ref*, CheckBox::EventType e) {
    log.push_back(e == CheckBox::EventType::SELECTED ? "selected" : "unselected");
  });
  finger_.tap(Vec2(100, 100));
  EXPECT_TRUE(box->isSelected());
  finger_.tap(Vec2(100, 100));
  EXPECT_FALSE(box->isSelected());
  box->setSelected(true);  // no event
  EXPECT_EQ(log, (std::vector<std::string>{"ended", "selected", "ended", "unselected"}));
}

TEST_F(CheckBoxTest, RadioGroupKeepsOneSelectedAndReportsTaps) {
  RadioButtonGroup* group = RadioButtonGroup::create();
  scene()->addChild(group);
  std::vector<RadioButton*> buttons;
  for (int i = 0; i < 3; ++i) {
    // The centres are 100 apart and the buttons 40 wide, so a tap hits one button: x = 300 is
    // index 2.
    RadioButton* b = sized(RadioButton::create(), Vec2(100 + 100 * i, 100));
    scene()->addChild(b);
    group->addRadioButton(b);
    buttons.push_back(b);
  }
  std::vector<int> changes;
  group->addEventListener([&](RadioButton*, int index, RadioButtonGroup::EventType) { changes.push_back(index); });
  EXPECT_EQ(group->getSelectedButtonIndex(), 0);  // the first one added

  finger_.tap(Vec2(300, 100));
  EXPECT_EQ(group->getSelectedButtonIndex(), 2);
  EXPECT_FALSE(buttons[0]->isSelected());
  EXPECT_TRUE(buttons[2]->isSelected());
  finger_.tap(Vec2(300, 100));  // tapping the selected one changes nothing
  group->setSelectedButton(1);  // no event
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_TRUE(buttons[1]->isSelected());
  EXPECT_FALSE(buttons[2]->isSelected());

  // The button removed is the selected one, so the group has to choose another and falls back to
  // index 0.
  group->removeRadioButton(buttons[1]);
  EXPECT_EQ(group->getSelectedButtonIndex(), 0);
  EXPECT_EQ(group->getNumberOfRadioButtons(), 2u);
}

TEST_F(CheckBoxTest, GroupAllowingNoSelectionUnselectsOnSecondTap) {
  RadioButtonGroup* group = RadioButtonGroup::create();
  // Set before the button is added, because a group that requires a selection selects the first
  // button it receives. Here the index starts at -1, and a second tap on the selected button
  // brings it back to -1.
  group->setAllowedNoSelection(true);
  scene()->addChild(group);
  RadioButton* b = sized(RadioButton::create(), Vec2(100, 100));
  scene()->addChild(b);
  group->addRadioButton(b);
  EXPECT_EQ(group->getSelectedButtonIndex(), -1);
  finger_.tap(Vec2(100, 100));
  EXPECT_EQ(group->getSelectedButtonIndex(), 0);
  finger_.tap(Vec2(100, 100));
  EXPECT_EQ(group->getSelectedButtonIndex(), -1);
}

}  // namespace
}  // namespace ui
}  // namespace engine
