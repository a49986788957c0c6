// The level of the download caches' start-up lines about their records file: a file that is not
// there yet (the first start) is a normal state, logged at info level; one that is there but
// cannot be opened stays an error. Each case starts the web manager over a fresh writable folder,
// as the app's start does.
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VelmoHostFixture.h"
#include "velmo/Log.h"
#include "velmo/WebManager.h"
#include "velmo/WebManagerDiskCache.h"

namespace {

using velmo::Log;

class WebManagerDiskCacheTest : public velmo_host_test::HostFixture {
 protected:
  void TearDown() override {
    velmo::WebManager::destroyInstanceForTesting();
    HostFixture::TearDown();
  }
  // The priority of each start-up line about the records file, in order.
  std::vector<std::string> startAndCollect() {
    std::vector<std::string> lines;
    const std::uint32_t mask = Log::getInstance()->getLogMask();
    Log::getInstance()->setLogMask(0x3f);
    Log::setConsoleSinkForTesting([&lines](int priority, const std::string&, const std::string& line) {
      if (line.find("Error in opening") == std::string::npos) return;
      const char* level = priority == Log::PRIORITY_ERROR ? "error" : priority == Log::PRIORITY_INFO ? "info" : "other";
      lines.push_back(std::string(level) + " " + line.substr(0, line.size() - 1));
    });
    velmo::WebManager::getInstance();
    Log::setConsoleSinkForTesting(nullptr);
    Log::getInstance()->setLogMask(mask);
    return lines;
  }
};

struct StartCase {
  const char* name;
  std::function<void(const std::string& records)> prepare;
  std::vector<std::string> lines;
};

TEST_F(WebManagerDiskCacheTest, AMissingRecordsFileIsNormalOneThatCannotBeOpenedIsAnError) {
  const std::vector<std::string> missing = {"info Error in opening records file for syncing",
                                            "info Error in opening disk cache file"};
  const std::vector<std::string> broken = {"error Error in opening records file for syncing",
                                           "error Error in opening disk cache file"};
  const std::vector<StartCase> cases = {
      {"the first start: no records file yet", [](const std::string&) {}, missing},
      {"a records file from an earlier run", [](const std::string& records) {
         std::ofstream(records) << "https://cdn.example.test/a.png 4000000000\n";
       }, {}},
      {"an empty records file", [](const std::string& records) { std::ofstream{records}; }, {}},
      {"a link to nothing in its place",
       [](const std::string& records) { ASSERT_EQ(::symlink("gone.data", records.c_str()), 0); }, broken},
      {"a link to itself in its place",
       [](const std::string& records) { ASSERT_EQ(::symlink(records.c_str(), records.c_str()), 0); }, broken},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    velmo::WebManager::destroyInstanceForTesting();
    const std::string records = velmo::WebManagerDiskCache::getBaseFilePath() + "webcache.data";
    ::unlink(records.c_str());
    c.prepare(records);
    EXPECT_EQ(startAndCollect(), c.lines);
  }
}

}  // namespace
