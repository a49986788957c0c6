/*
 * Checks the log's file rules, the limit on kept breadcrumbs and the app version query. The log,
 * the game helper and the host bridge are shared by the whole process, so each test first brings
 * the one it uses to a known state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

namespace {

std::filesystem::path freshFolder(const std::string& name) {
  // One folder per process: tests run in parallel.
  const auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  // Process ids are reused, so a folder left by an earlier run is emptied first.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogTest, MaskAndFileRules) {
  // Dropping the instance brings back the starting mask of 1, which the next check and the hidden
  // debug line rely on.
  velmo::Log::Destruct();
  velmo::Log* log = velmo::Log::getInstance();
  EXPECT_EQ(log->getLogMask(), 1u);
  const auto folder = freshFolder("velmo-log");
  log->setWritablePath(folder.string() + "/");
  log->setFileWrite(false, "game.log");
  log->writeLog(velmo::Log::LOG_DEBUG, "Tag", "hidden %d", 1);  // outside the mask
  log->writeLog(velmo::Log::LOG_ERROR, "Tag", "error %d", 2);   // level 1: always to the file
  log->writeLog(velmo::Log::LOG_ERROR, "Tag", nullptr);          // no format: nothing
  // With a lone tab as the format, the tag is the message, and its "%" is written as it stands.
  log->writeLog(velmo::Log::LOG_ERROR, "100% sure", "\t");       // message-only form
  log->setLogMask(0xff);
  log->writeLog(velmo::Log::LOG_DEBUG, "Tag", "debug %s", "off");  // file writing is off
  log->setFileWrite(true, "game.log");
  log->writeLog(velmo::Log::LOG_DEBUG, "Tag", "debug %s", "on");
  log->writeLog(velmo::Log::LOG_DEBUG_CONSOLE, "Tag", "console only");
  // Three lines remain: the error written while file writing was off, the message-only error, and
  // the debug line written once it was on.
  EXPECT_EQ(readAll(folder / "game.log"), "error 2\n100% sure\ndebug on\n");
  log->setFileWrite(false, "");
  const std::string stamp = velmo::Log::getTimeStamp();
  EXPECT_EQ(stamp.size(), 19u);
  // An empty file name falls back to a dated one, made from the first 10 of the stamp's 19
  // characters.
  EXPECT_EQ(log->getLogFileName(), folder.string() + "/" + stamp.substr(0, 10) + ".log.txt");
  velmo::Log::Destruct();
  std::filesystem::remove_all(folder);
}

TEST(GameHelperTest, BreadcrumbsAreKeptNewestLast) {
  GameHelper* helper = GameHelper::getInstance();
  helper->clearBreadcrumbsForTesting();
  for (std::size_t i = 0; i < GameHelper::kMaxBreadcrumbs + 3; ++i) GameHelper::logCrash("k", std::to_string(i));
  ASSERT_EQ(helper->breadcrumbs().size(), GameHelper::kMaxBreadcrumbs);
  // Three entries too many push out "0", "1" and "2", so the oldest one left is "3".
  EXPECT_EQ(helper->breadcrumbs().front().second, "3");
  EXPECT_EQ(helper->breadcrumbs().back().second, std::to_string(GameHelper::kMaxBreadcrumbs + 2));
  EXPECT_EQ(GameHelper::getPlatform(), "android");
}

TEST(DeviceHelperTest, AppVersionIsAskedOnEveryCall) {
  host::HostBridge& bridge = host::HostBridge::getInstance();
  // Without registered methods the bridge has no answer, which gives the empty version below.
  bridge.clear();
  EXPECT_EQ(velmo::DeviceHelper::getAppVersion(), "");  // no host method: empty
  int asked = 0;
  bridge.registerMethod(host::classes::kDeviceHelper, "getAppVersionName", "()Ljava/lang/String;",
                        [&asked](const host::Args&) {
                          ++asked;
                          return host::Value("5.1.0");
                        });
  EXPECT_EQ(velmo::DeviceHelper::getAppVersion(), "5.1.0");
  EXPECT_EQ(velmo::DeviceHelper::getAppVersion(), "5.1.0");
  // Two calls reach the host twice, so no version is remembered between them.
  EXPECT_EQ(asked, 2);
  // The registered method refers to the local counter and must not outlive it.
  bridge.clear();
}

}  // namespace
