#pragma once
// The hooks of the shared dialog tests' application. A hook named after an
// application member stands in for that member, with its signature, when
// set; onDownloadApk watches the update download before the application's
// own member runs, and may wrap its progress and end reports. An unset hook
// leaves the application's own member. The hooks live in the application
// object, so they go with it.

#include <functional>
#include <memory>
#include <string>

#include "tests/Classes/support/ScreenHarness.h"

struct CommonAppHooks {
  std::function<void(const std::string& address, std::function<void(int percent)>& progress,
                     std::function<void(const std::string& path)>& downloaded)>
      onDownloadApk;
  std::function<void(const std::string& peer, bool closeOnSend)> showChatLayerFor;
  std::function<void()> updateIncomingMessageButton;
  std::function<void(const std::string& name, const std::string& value)> LogEventToServer;

  // Puts a new application with these hooks (all unset) in place of the
  // running one, through the start-up; returns its hooks.
  static CommonAppHooks& useIn(std::unique_ptr<ScreenApp>& running);
};
