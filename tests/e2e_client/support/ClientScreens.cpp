/*
 * Drives the engine frame by frame for a test and looks at what the running scene then holds. The
 * two play functions pair each virtual 1/60 s tick with a sleep to a wall-clock due time. The
 * lookups read the scene as the last tick left it and answer null when there is nothing to find,
 * so a caller can poll them from the condition it plays until.
 */
#include "ClientScreens.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>
#include <tuple>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"

namespace e2e_client {

namespace {
constexpr double kFrame = 1.0 / 60;
}  // namespace

bool playUntil(engine::TestDriver& driver, const std::function<bool()>& done, double seconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
  auto next = std::chrono::steady_clock::now();
  // The condition comes before the deadline: one that already holds returns true without a tick,
  // even with zero seconds.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    driver.tick(kFrame);
    // The next frame is due a frame of wall time later: the screens' clock
    // keeps step with the server's delays and the wall-clock deadlines.
    next += std::chrono::microseconds(static_cast<long long>(kFrame * 1e6));
    // Due times add up from the start, so a slow frame is followed by shorter sleeps, or none,
    // until the pace is regained.
    std::this_thread::sleep_until(next);
  }
  return true;
}

void playFor(engine::TestDriver& driver, double seconds) {
  const auto start = std::chrono::steady_clock::now();
  int frame = 0;
  // A part frame is played whole: 0.04 s ticks at 0, 0.0167 and 0.0333, so three frames.
  for (double played = 0; played < seconds; played += kFrame) {
    driver.tick(kFrame);
    std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long long>(++frame * kFrame * 1e6)));
  }
}

engine::Node* screenLayer() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildrenCount() < 2) return nullptr;
  return scene->getChildren()[1];
}

engine::Vec2 centreOf(engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// A `match` that returns false throughout visits the whole tree, parents before children, which
// lets a caller collect from it.
engine::Node* findNode(engine::Node* root, const std::function<bool(engine::Node*)>& match) {
  if (!root) return nullptr;
  if (match(root)) return root;
  for (engine::Node* child : root->getChildren()) {
    if (engine::Node* found = findNode(child, match)) return found;
  }
  return nullptr;
}

void screenshot(const std::string& area, const std::string& name) {
  std::string why;
  EXPECT_TRUE(saveScreenshot(RUMMY_BINARY_ROOT, area, name, &why)) << why;
}

bool saveScreenshot(const std::string& binaryRoot, const std::string& area, const std::string& name,
                    std::string* why) {
  engine::SoftwareRenderer renderer(960, 640);
  if (!engine::renderRunningScene(renderer)) return *why = name + ": nothing drawn", false;
  std::set<std::tuple<int, int, int>> colours;
  // Samples every seventh pixel and stops at the second colour; alpha is not compared.
  for (int y = 0; y < 640 && colours.size() < 2; y += 7) {
    for (int x = 0; x < 960 && colours.size() < 2; x += 7) {
      const engine::Color4B c = renderer.getPixel(x, y);
      colours.insert({c.r, c.g, c.b});
    }
  }
  const std::string folder = binaryRoot + "/screenshots/" + area;
  std::filesystem::create_directories(folder);
  const bool saved = renderer.saveToPNG(folder + "/" + name + ".png");
  // Tested after saving, so a blank picture's file can still be looked at.
  if (colours.size() < 2) return *why = name + " is blank", false;
  if (!saved) return *why = name + ": not written", false;
  return true;
}

}  // namespace e2e_client
