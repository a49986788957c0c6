// The desktop's opener of addresses: the command (xdg-open and the address,
// only with a display and only for web addresses), the start without a
// shell, and the desktop host's "openURL", which records every address and
// hands it on when a display is there.
#include "host/DesktopOpener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/DesktopHost.h"
#include "host/HostClasses.h"
#include "host/HostLog.h"
#include "tests/platform/TempDir.h"
#include "tests/support/ScopedEnv.h"

namespace host {
namespace {

using platform_testing::TempDir;
using Command = std::vector<std::string>;

TEST(DesktopOpenerTest, TheCommandNeedsADisplayAndAWebAddress) {
  // The display values are passed in, so this test leaves the environment alone. Null and an empty
  // string both count as no display, and an empty command means there is nothing to start.
  struct Case {
    const char* address;
    const char* display;
    const char* wayland;
    Command command;
  };
  // Either display is enough. "HTTP" shows that the case of the scheme does not matter, and the
  // address with spaces and a semicolon stays one argument. "--help" would reach xdg-open as an
  // option if it were not refused.
  const Case cases[] = {
      {"https://t.me/rummy_test", ":0", nullptr, {"xdg-open", "https://t.me/rummy_test"}},
      {"HTTP://site.test/a b;rm -rf ~", nullptr, "wayland-0", {"xdg-open", "HTTP://site.test/a b;rm -rf ~"}},
      {"https://site.test", nullptr, nullptr, {}},
      {"https://site.test", "", "", {}},
      {"file:///etc/passwd", ":0", nullptr, {}},
      {"--help", ":0", nullptr, {}},
      {"fennolixquandrelo://open?game=1", ":0", nullptr, {}},
      {"", ":0", nullptr, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktopOpenCommand(c.address, c.display, c.wayland), c.command) << c.address;
  }
}

TEST(DesktopOpenerTest, AProgramStartsWithItsArgumentsAsTheyAreAndNoShell) {
  setLogSink([](LogLevel, const std::string&) {});
  TempDir dir;
  const std::string marker = dir.path() + "/written";
  // The second argument would be a command to a shell; here it is only text.
  ASSERT_TRUE(startDetached({"touch", marker}));
  // touch itself fails here, since the text names a file in a folder that does not exist, yet the
  // result is true: it tells that the program started, not how it ended.
  ASSERT_TRUE(startDetached({"touch", dir.path() + "/a;touch " + marker + "-shell"}));
  // The program runs on its own, so the test polls for its file, up to 200 times 10 ms, about two
  // seconds, and goes on as soon as the file opens.
  for (int i = 0; i < 200 && !std::ifstream(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::ifstream(marker).good());
  // A file that should not appear gives nothing to poll for, so a fixed pause leaves a shell time
  // to make it.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::ifstream(marker + "-shell").good());
  EXPECT_FALSE(startDetached({"/nonexistent/opener", "x"}));
  EXPECT_FALSE(startDetached({}));
  setLogSink(nullptr);
}

using rummy_test::ScopedEnv;

class DesktopHostOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Records commands in place of starting them, so no browser opens during the test. The starter
    // captures this, so TearDown must take it away before the fixture is destroyed.
    setCommandStarterForTesting([this](const Command& command) {
      started_.push_back(command);
      return true;
    });
  }
  void TearDown() override { setCommandStarterForTesting(nullptr); }
  bool open(const std::string& address) {
    const CallResult result =
        bridge_.call(classes::kEngineHelper, "openURL", "(Ljava/lang/String;)Z", {Value(address)});
    return result.ok() && result.value.asBool();
  }

  TempDir dir_;
  HostBridge bridge_;
  DesktopHost host_{bridge_, dir_.path()};
  std::vector<Command> started_;
};

TEST_F(DesktopHostOpenerTest, EachAddressIsRecordedAndWithADisplayHandedToTheDesktop) {
  {
    // Both variables are covered, because either one alone counts as a display and the machine
    // running the test may have one.
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_TRUE(open("https://t.me/rummy_test"));
    EXPECT_TRUE(started_.empty()) << "no display: recorded only";
  }
  {
    ScopedEnv display("DISPLAY", ":7");
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_TRUE(open("https://play.google.com/store/apps/details?id=com.fennolix.quandrelopro"));
    EXPECT_TRUE(open("file:///home/player/.ssh/id_rsa"));
  }
  EXPECT_EQ(host_.openedAddresses(),
            (std::vector<std::string>{"https://t.me/rummy_test",
                                      "https://play.google.com/store/apps/details?id=com.fennolix.quandrelopro",
                                      "file:///home/player/.ssh/id_rsa"}));
  // One command for three addresses: the first came without a display, and the last is no web
  // address, though openURL answered true for it as well.
  EXPECT_EQ(started_, (std::vector<Command>{{"xdg-open",
                                             "https://play.google.com/store/apps/details?id=com.fennolix.quandrelopro"}}));
}

}  // namespace
}  // namespace host
