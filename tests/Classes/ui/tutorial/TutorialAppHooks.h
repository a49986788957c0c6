#pragma once
// The hooks of the tutorial offer and help screen tests' application: each
// one, when set, stands in for the application's member of the same name and
// signature (the table chooser, the landscape switch); an unset hook leaves
// the application's own member. The hooks live in the application object,
// so they go with it.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

struct TutorialAppHooks {
  std::function<void(const std::string& tableType, bool flag)> showPointsTable;
  std::function<void(bool toTable)> tableSwitchToLandscape;

  // Puts a new application with these hooks (all unset) in place of the
  // running one, through the start-up; returns its hooks.
  static TutorialAppHooks& useIn(std::unique_ptr<ScreenApp>& running);
};
