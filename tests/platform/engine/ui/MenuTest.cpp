/*
 * Taps, slides and cancels a simulated finger over menus and checks which item is selected, which
 * callbacks run and what the items show. Plain items write their name to one shared log when
 * activated, so its order and length show exactly what ran. The menu selects the item under the
 * finger on touch down, moves the selection as the finger slides, and activates on release. The
 * toggle, sprite and label tests check what those kinds of item add to this.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"

namespace engine {
namespace {

using testing_support::UiTest;

class MenuTest : public UiTest {
 protected:
  // An item 50 x 50 centred on `at` that logs its name when activated.
  MenuItem* item(const std::string& itemName, const Vec2& at) {
    // The name is captured by value because the callback runs long after this function's reference
    // parameter is gone.
    MenuItem* it = MenuItem::create([this, itemName](Ref*) { log_.push_back(itemName); });
    it->setContentSize(Size(50, 50));
    it->setPosition(at);
    return it;
  }
  Menu* addMenu(MenuItem* a, MenuItem* b = nullptr) {
    // The argument list ends at the first null, so leaving out `b` gives a menu of one item.
    Menu* menu = Menu::create(a, b, nullptr);
    // With the menu at the origin, item positions are also scene positions, and the tests can tap
    // at the same numbers.
    menu->setPosition(Vec2());
    scene()->addChild(menu);
    return menu;
  }
  std::vector<std::string> log_;
};

TEST_F(MenuTest, TapActivatesTheItemUnderTheFinger) {
  MenuItem* a = item("a", Vec2(100, 100));
  addMenu(a, item("b", Vec2(300, 100)));
  // Items reach 25 points from their centre, so "a" covers 75 to 125 both ways and (110, 90) is
  // inside it.
  finger_.tap(Vec2(110, 90));
  finger_.tap(Vec2(300, 120));
  finger_.tap(Vec2(200, 100));  // between the items: nothing
  EXPECT_EQ(log_, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(a->isSelected());
}

TEST_F(MenuTest, SelectionFollowsTheFingerAndOnlyTheLastItemActivates) {
  MenuItem* a = item("a", Vec2(100, 100));
  MenuItem* b = item("b", Vec2(300, 100));
  Menu* menu = addMenu(a, b);
  finger_.down(Vec2(100, 100));
  EXPECT_TRUE(a->isSelected());
  EXPECT_EQ(menu->getState(), Menu::State::TRACKING_TOUCH);
  finger_.move(Vec2(300, 100));
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(b->isSelected());
  finger_.move(Vec2(500, 500));
  EXPECT_FALSE(b->isSelected());
  // With no item under the finger, the release activates nothing, though two were selected on the
  // way.
  finger_.up();
  EXPECT_TRUE(log_.empty());

  finger_.down(Vec2(100, 100));
  // A cancel over a selected item runs no callback but still returns the menu to waiting, ready
  // for the next touch.
  finger_.cancel();
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(menu->getState(), Menu::State::WAITING);
}

TEST_F(MenuTest, DisabledItemsAndMenusDoNothing) {
  MenuItem* a = item("a", Vec2(100, 100));
  Menu* menu = addMenu(a);
  a->setEnabled(false);
  finger_.tap(Vec2(100, 100));
  // Calling activate directly does not get round the disabled state either.
  a->activate();
  // The item is enabled again before the menu is disabled, so the second tap tests the menu's own
  // switch alone.
  a->setEnabled(true);
  menu->setEnabled(false);
  finger_.tap(Vec2(100, 100));
  EXPECT_TRUE(log_.empty());
  menu->setEnabled(true);
  finger_.tap(Vec2(100, 100));
  EXPECT_EQ(log_, (std::vector<std::string>{"a"}));
}

TEST_F(MenuTest, ToggleCyclesItsSubItemsBeforeTheCallback) {
  std::vector<unsigned int> seen;
  MenuItemToggle* toggle = MenuItemToggle::createWithCallback(
      [&seen](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
      item("on", Vec2()), item("off", Vec2()), nullptr);
  toggle->setPosition(Vec2(100, 100));
  addMenu(toggle);
  EXPECT_EQ(toggle->getSelectedIndex(), 0u);
  for (int i = 0; i < 3; ++i) finger_.tap(Vec2(100, 100));
  // The toggle starts at 0 and steps before it calls back, so the callback reads the new index: 1,
  // then round to 0, then 1.
  EXPECT_EQ(seen, (std::vector<unsigned int>{1, 0, 1}));
  EXPECT_EQ(toggle->getSelectedItem(), toggle->getSubItems()[1].get());
  EXPECT_TRUE(log_.empty());  // sub-items are shown, not activated
}

TEST_F(MenuTest, SpriteItemShowsTheImageOfItsState) {
  Node* normal = Node::create();
  normal->setContentSize(Size(40, 20));
  Node* selected = Node::create();
  Node* disabled = Node::create();
  MenuItemSprite* sprite = MenuItemSprite::create(normal, selected, disabled);
  // The item takes its size from the normal image; the other two have none set.
  EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
  // Reads the three visibilities afresh at each call. Exactly one should be true in each state.
  auto shown = [&] {
    return std::vector<bool>{normal->isVisible(), selected->isVisible(), disabled->isVisible()};
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  sprite->selected();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  sprite->unselected();
  sprite->setEnabled(false);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(MenuTest, LabelItemZoomsWhileSelected) {
  MenuItemLabel* label = MenuItemLabel::create(Label::createWithSystemFont("Play", "Helvetica", 20),
                                               [this](Ref*) { log_.push_back("play"); });
  label->setPosition(Vec2(200, 200));
  addMenu(label);
  EXPECT_EQ(label->getString(), "Play");
  finger_.down(Vec2(200, 200));
  driver_.advance(0.2);
  // The zoom is an action that takes time, so 0.2 seconds must pass before the scale reaches 1.2.
  EXPECT_FLOAT_EQ(label->getScale(), 1.2f);
  finger_.up();
  // No time is advanced after the release, so the scale has to return to 1 at once.
  EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
  EXPECT_EQ(log_, (std::vector<std::string>{"play"}));
}

TEST_F(MenuTest, AlignItemsVerticallyCentresTheColumn) {
  MenuItem* a = item("a", Vec2());
  MenuItem* b = item("b", Vec2());
  Menu* menu = addMenu(a, b);
  menu->alignItemsVerticallyWithPadding(10);
  // Two heights of 50 and a gap of 10 make a column of 110, with its top at 55. The first centre
  // is 55 - 25 = 30 and the second is 60 lower.
  EXPECT_EQ(a->getPosition(), Vec2(0, 30));
  EXPECT_EQ(b->getPosition(), Vec2(0, -30));
}

}  // namespace
}  // namespace engine
