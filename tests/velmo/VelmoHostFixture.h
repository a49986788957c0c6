#pragma once
// The fixture of the host-side tests: a virtual-clock engine, a fresh
// writable folder, the desktop host answering on the process-wide bridge,
// the host's main-thread entries posting to the engine's queue, and the
// native handlers of velmo installed. Everything is torn down afterwards.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "velmo/AppHooks.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/HostCallbacks.h"
#include "velmo/LocationManager.h"
#include "velmo/Log.h"
#include "velmo/PushNotificationHelper.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TestDriver.h"
#include "engine/core/UserDefault.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/NativeCallback.h"
#include "host/NativeCallbacks.h"

namespace velmo_host_test {

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmo-host-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    ASSERT_NE(::mkdtemp(buffer.data()), nullptr);
    folder_ = std::string(buffer.data()) + "/";
    driver_ = std::make_unique<engine::TestDriver>();
    engine::FileUtils::getInstance()->setWritablePath(folder_);
    engine::UserDefault::getInstance()->reloadForTesting();
    host::resetNativeCallbacksForTesting();
    host::setMainThreadPoster([](std::function<void()> fn) {
      engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(fn));
    });
    host::HostBridge::getInstance().clear();
    desktop_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
    velmo::AppHooks::resetForTesting();
    velmo::HostCallbacks::install();
    velmo::DeviceHelper::getInstance()->resetForTesting();
    velmo::LocationManager::getInstance()->resetForTesting();
    velmo::PushNotificationHelper::getInstance()->resetForTesting();
  }

  void TearDown() override {
    desktop_.reset();  // joins the host thread
    // The transfer thread stops here, not after main, and the caches go.
    velmo::VHttpClient::destroyInstance();
    velmo::WebManager::destroyInstanceForTesting();
    velmo::HostCallbacks::uninstall();
    host::resetNativeCallbacksForTesting();
    host::HostBridge::getInstance().clear();
    velmo::AppHooks::resetForTesting();
    velmo::DeviceHelper::getInstance()->resetForTesting();
    GameHelper::getInstance()->clearMessagesForTesting();
    driver_.reset();
    engine::FileUtils::getInstance()->setWritablePath("");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Runs fn on a thread that is not the main thread and waits for it.
  static void onForeignThread(const std::function<void()>& fn) { std::thread(fn).join(); }

  // Lets the desktop host's thread finish its later answers, then ticks.
  void settle() {
    ASSERT_TRUE(desktop_->waitIdleForTesting());
    driver_->tick();
  }

  std::string folder_;
  std::unique_ptr<engine::TestDriver> driver_;
  std::unique_ptr<host::DesktopHost> desktop_;
};

}  // namespace velmo_host_test
