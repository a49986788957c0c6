#pragma once
// The hooks of the settings screen tests' application: each one, when set,
// stands in for the application's member of the same name and signature
// (the store build's answer, the grouping switch, the banner downloads, the
// update download, the table's notices); an unset hook leaves the
// application's own member. The hooks live in the application object, so
// they go with it.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

struct SettingsAppHooks {
  std::function<bool()> isgooglePlayStoreBuild;
  std::function<bool()> isGroupingEnabledOnTable;
  std::function<void(bool on, bool tellServer)> setGroupingEnabledForUser;
  std::function<void(const std::string& address, const std::string& link)> downloadBanner;
  std::function<void()> updateForGame;
  std::function<void(const std::string& message)> syncRummyTable;
  std::function<void()> startSendCardsGroupingTimer;

  // Puts a new application with these hooks (all unset) in place of the
  // running one, through the start-up; returns its hooks.
  static SettingsAppHooks& useIn(std::unique_ptr<ScreenApp>& running);
};
