#pragma once
// The hooks of the login screen tests' application. A hook named after an
// application member stands in for that member, with its signature, when set
// (the store build's answer, the account pictures' downloads);
// onShowMessageDialog watches a message dialog before the application's own
// member shows it. An unset hook leaves the application's own member. The
// hooks live in the application object, so they go with it.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

namespace engine {
class Sprite;
}

struct LoginAppHooks {
  std::function<bool()> isgooglePlayStoreBuild;
  std::function<void(const std::string& text, bool showCancel)> onShowMessageDialog;
  std::function<void(const std::string& address, engine::Sprite* sprite)> downloadImageAndChangeTextureOnComplete;

  // Puts a new application with these hooks (all unset) in place of the
  // running one, through the start-up; returns its hooks.
  static LoginAppHooks& useIn(std::unique_ptr<ScreenApp>& running);
};
