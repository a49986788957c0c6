#pragma once
// The hooks of the web screen tests' application: each one, when set, stands
// in for the application's member of the same name and signature (the
// update package's download); an unset hook leaves the application's own
// member. The hooks live in the application object, so they go with it.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

struct WebAppHooks {
  std::function<void(const std::string& address, std::function<void(int percent)> progress,
                     std::function<void(const std::string& path)> downloaded)>
      downloadApk;

  // Puts a new application with these hooks (all unset) in place of the
  // running one, through the start-up; returns its hooks.
  static WebAppHooks& useIn(std::unique_ptr<ScreenApp>& running);
};
