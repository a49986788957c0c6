#pragma once
// The hooks of the start-up and scenario tests' application: each one, when
// set, stands in for the application's member of the same name and
// signature (the invitation answers, the promotion pictures and the avatar
// downloads, which would leave the process); an unset hook leaves the
// application's own member. The hooks live in the application object, so
// they go with it.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

namespace engine {
class Sprite;
}

struct ScreensAppHooks {
  std::function<void(const std::string& tableAddress, bool accept)> replyInvitation;
  std::function<void(const std::string& address, const std::string& action)> downloadImage;
  std::function<void(const std::string& address, engine::Sprite* sprite)> downloadSpriteForRefreshPlayerAvtar;

  // Puts a new application with these hooks (all unset) in place of the
  // running one, through the start-up; returns its hooks.
  static ScreensAppHooks& useIn(std::unique_ptr<ScreenApp>& running);
};
