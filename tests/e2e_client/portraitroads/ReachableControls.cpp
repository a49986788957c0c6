/*
 * Checks that a finger can reach the controls of the screen being shown, and saves a picture of
 * it. A walk of the node tree lists the enabled controls in drawing order with their world boxes;
 * a control fails when its centre lies off the visible screen or inside the box of one drawn
 * later. A table's cards and seats are tested at chosen points against the same kind of list.
 * look() ties these together and turns the returned lines into gtest failures, so it belongs
 * inside a running test.
 */
#include "ReachableControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <tuple>

#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/ScrollView.h"

namespace portrait_e2e {
namespace {

struct Control {
  // Borrowed from the scene, so a list of these is good only until the scene is built again.
  engine::Node* node;
  engine::Rect box;  // in world space
};

engine::Rect worldBox(engine::Node* node) {
  // The transform takes in the parents' positions and scales too, so boxes from different branches
  // can be compared.
  const engine::Size size = node->getContentSize();
  return node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

bool isControl(engine::Node* node) {
  // A disabled item or button is neither tested nor counted as covering another, since collect()
  // leaves it out.
  if (auto* item = dynamic_cast<engine::MenuItem*>(node)) return item->isEnabled();
  if (auto* button = dynamic_cast<engine::ui::Button*>(node)) return button->isEnabled() && button->isTouchEnabled();
  return dynamic_cast<engine::ui::EditBox*>(node) != nullptr;
}

bool scrolls(engine::Node* node) {
  return dynamic_cast<engine::ui::ScrollView*>(node) != nullptr ||
         dynamic_cast<engine::extension::ScrollView*>(node) != nullptr;
}

// Depth first in drawing order (children by local z-order, negative ones
// before their parent), visible nodes only; controls inside a scrolling list
// are left out.
void collect(engine::Node* node, bool inList, std::vector<Control>& out) {
  if (!node->isVisible()) return;
  const auto all = node->getChildren();
  std::vector<engine::Node*> children(all.begin(), all.end());
  // Stable, so siblings of equal z-order keep their order in the child list. Children at -1, 0, 0
  // and 2 give the first, then the node itself, then the two zeros as listed, then the last.
  std::stable_sort(children.begin(), children.end(),
                   [](engine::Node* a, engine::Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
  // The flag is passed to the children only; the node itself is judged by its parent's flag below.
  const bool list = inList || scrolls(node);
  std::size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], list, out);
  if (!inList && isControl(node)) out.push_back({node, worldBox(node)});
  for (; i < children.size(); ++i) collect(children[i], list, out);
}

std::string firstText(engine::Node* node) {
  // A label ends the search of its own branch even when its text is empty; the caller's loop then
  // tries the next sibling.
  if (auto* label = dynamic_cast<engine::Label*>(node)) return label->getString();
  for (engine::Node* child : node->getChildren()) {
    const std::string text = firstText(child);
    if (!text.empty()) return text;
  }
  return {};
}

std::string describe(const Control& control, const std::string& why) {
  std::ostringstream line;
  line << typeid(*control.node).name() << " tag=" << control.node->getTag() << " name=\"" << control.node->getName()
       << "\" text=\"" << firstText(control.node) << "\" box=(" << control.box.getMinX() << "," << control.box.getMinY()
       << " " << control.box.size.width << "x" << control.box.size.height << "): " << why;
  return line.str();
}

bool isAncestor(engine::Node* maybeParent, engine::Node* node) {
  // Starts at the parent, so a node is not its own ancestor.
  for (engine::Node* at = node->getParent(); at; at = at->getParent()) {
    if (at == maybeParent) return true;
  }
  return false;
}

engine::Rect visibleScreen() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const engine::Size visible = director->getVisibleSize();
  return engine::Rect(origin.x, origin.y, visible.width, visible.height);
}

}  // namespace

// Tests each target at a point given in its own space and returns one line per target that fails.
// Unlike unreachableControls(), it compares with every listed control whatever the drawing order,
// because the targets have no place in that list.
std::vector<std::string> unreachableTargets(const std::vector<std::pair<engine::Node*, engine::Vec2>>& targets,
                                            engine::Node* root) {
  if (!root) root = engine::Director::getInstance()->getRunningScene();
  std::vector<std::string> lines;
  if (!root) return lines;
  std::vector<Control> controls;
  collect(root, false, controls);
  const engine::Rect screen = visibleScreen();
  for (const auto& [node, local] : targets) {
    const Control target{node, worldBox(node)};
    const engine::Vec2 finger = node->convertToWorldSpace(local);
    if (!screen.containsPoint(finger)) {
      lines.push_back(describe(target, "off the screen"));
      continue;
    }
    for (const Control& control : controls) {
      if (isAncestor(control.node, node) || isAncestor(node, control.node)) continue;
      if (control.box.containsPoint(finger)) {
        lines.push_back(describe(target, "under " + describe(control, "")));
        break;
      }
    }
  }
  return lines;
}

std::vector<std::pair<engine::Node*, engine::Vec2>> tableTargets(GamePlayLayer* table) {
  std::vector<std::pair<engine::Node*, engine::Vec2>> targets;
  if (!table) return targets;
  // Cards come from the table's own hand, so they are targets even if the walk below would not
  // reach them.
  for (int i = 0; i < table->getRummyCardCount(); ++i) {
    if (RummyCard* card = table->getRummyCardAtIndex(i)) targets.emplace_back(card, engine::Vec2(20, 40));
  }
  std::vector<engine::Node*> stack = {table};
  while (!stack.empty()) {
    engine::Node* node = stack.back();
    stack.pop_back();
    if (!node->isVisible()) continue;
    if (dynamic_cast<PlayerSprite*>(node)) {
      const engine::Size size = node->getContentSize();
      targets.emplace_back(node, engine::Vec2(size.width / 2, size.height / 2));
      // A seat is one target, so its children are not searched.
      continue;
    }
    for (engine::Node* child : node->getChildren()) stack.push_back(child);
  }
  return targets;
}

std::vector<std::string> unreachableControls(engine::Node* root) {
  if (!root) root = engine::Director::getInstance()->getRunningScene();
  std::vector<std::string> lines;
  if (!root) return lines;
  std::vector<Control> controls;
  collect(root, false, controls);
  const engine::Rect screen = visibleScreen();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& control = controls[i];
    const engine::Vec2 centre(control.box.getMidX(), control.box.getMidY());
    if (!screen.containsPoint(centre)) {
      lines.push_back(describe(control, "off the screen"));
      continue;
    }
    // The list is in drawing order, so only later entries can lie on top. Controls nested in one
    // another are skipped, as their boxes naturally overlap; the first cover found is enough for
    // one line.
    for (std::size_t later = i + 1; later < controls.size(); ++later) {
      const Control& above = controls[later];
      if (isAncestor(control.node, above.node) || isAncestor(above.node, control.node)) continue;
      if (above.box.containsPoint(centre)) {
        lines.push_back(describe(control, "under " + describe(above, "")));
        break;
      }
    }
  }
  return lines;
}

void screenshot(const std::string& area, const std::string& name) {
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  // A square frame counts as upright.
  const bool upright = frame.width <= frame.height;
  const int width = upright ? 640 : 960;
  const int height = upright ? 960 : 640;
  engine::SoftwareRenderer renderer(width, height);
  ASSERT_TRUE(engine::renderRunningScene(renderer)) << name << ": nothing drawn";
  std::set<std::tuple<int, int, int>> colours;
  // Reads every seventh pixel and stops at the second colour, so only a picture of one colour
  // costs the whole grid: 92 by 138 samples at 640x960.
  for (int y = 0; y < height && colours.size() < 2; y += 7) {
    for (int x = 0; x < width && colours.size() < 2; x += 7) {
      const engine::Color4B c = renderer.getPixel(x, y);
      colours.insert({c.r, c.g, c.b});
    }
  }
  const std::string folder = std::string(RUMMY_BINARY_ROOT) + "/screenshots/" + area;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(renderer.saveToPNG(folder + "/" + name + ".png")) << name << ": not written";
  // Checked after saving, so a blank picture is still on disk to look at.
  EXPECT_GE(colours.size(), 2u) << name << " is blank";
}

// With `top` given, only controls under it are tested or count as covers; null means the whole
// running scene. A fatal failure in screenshot() leaves only that function, so the reach checks
// still run.
void look(const std::string& area, const std::string& name, engine::Node* top, GamePlayLayer* table) {
  screenshot(area, name);
  const std::vector<std::string> lost = unreachableControls(top);
  EXPECT_TRUE(lost.empty()) << name << ":\n" << testing::PrintToString(lost);
  if (!top && table) {
    const auto targets = tableTargets(table);
    // At least one seat must be found besides the cards: a hand of 13 needs 14 targets or more.
    // Without this, a table with no visible seats would pass unnoticed.
    EXPECT_GT(targets.size(), static_cast<std::size_t>(table->getRummyCardCount())) << name << ": no seat found";
    const std::vector<std::string> untouchable = unreachableTargets(targets);
    EXPECT_TRUE(untouchable.empty()) << name << ":\n" << testing::PrintToString(untouchable);
  }
}

}  // namespace portrait_e2e
