/*
 * Drives the velmo::Log singleton and checks what comes out at its two ends: the lines handed to a
 * console sink, kept in memory in call order, and the text of the log files, read back from the
 * fixture's folder. Mask, file name and write flag live in the singleton, so the fixture rebuilds
 * it for every test, and a test sets what it needs before its first writeLog. The tests cover
 * filtering, formatting, the length limit, the choice of file, a failed open and writing from
 * several threads.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "VelmoHostFixture.h"
#include "host/HostClasses.h"

namespace {

struct ConsoleLine {
  int priority;
  std::string tag;
  std::string line;
};

class LoggerTest : public velmo_host_test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // An instance left from earlier would keep its mask and file settings; dropping it first lets
    // the tests count on the initial values.
    velmo::Log::Destruct();
    log_ = velmo::Log::getInstance();
    velmo::Log::setConsoleSinkForTesting([this](int priority, const std::string& tag, const std::string& line) {
      console_.push_back({priority, tag, line});
    });
  }
  void TearDown() override {
    // The sink captures this, so it has to go before the fixture does; a later log line would
    // otherwise write into a destroyed console_.
    velmo::Log::setConsoleSinkForTesting(nullptr);
    velmo::Log::Destruct();
    HostFixture::TearDown();
  }
  // Gives empty text for a file that does not exist as well as for an empty one, which lets tests
  // compare with "" to show that nothing was written.
  std::string file(const std::string& name) const {
    std::ifstream in(folder_ + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string dayFile() const { return file(velmo::Log::getTimeStamp().substr(0, 10) + ".log.txt"); }

  velmo::Log* log_ = nullptr;
  std::vector<ConsoleLine> console_;
};

TEST_F(LoggerTest, InitialMaskKeepsOnlyErrorsAndErrorsAlwaysReachTheDayFile) {
  EXPECT_EQ(log_->getLogMask(), 1u);
  EXPECT_FALSE(log_->getFileWrite());
  log_->writeLog(velmo::Log::LOG_DEBUG, "Tag", "hidden %d", 1);
  EXPECT_TRUE(console_.empty());
  log_->writeLog(velmo::Log::LOG_ERROR, "Tag", "error %d", 2);
  ASSERT_EQ(console_.size(), 1u);
  EXPECT_EQ(console_[0].priority, velmo::Log::PRIORITY_ERROR);
  EXPECT_EQ(console_[0].tag, "Tag");
  EXPECT_EQ(console_[0].line, "error 2\n");
  EXPECT_EQ(dayFile(), "error 2\n");
  EXPECT_EQ(log_->getLogFileName(), folder_ + velmo::Log::getTimeStamp().substr(0, 10) + ".log.txt");
}

TEST_F(LoggerTest, LevelsMapToPrioritiesAndFileRules) {
  struct Case {
    uint32_t level;
    bool fileWrite;
    int priority;
    bool toFile;
  };
  // Level 1 reaches the file even with file writing off, and 32 stays out of it even with writing
  // on. The value 3 combines two bits and still gets the error priority, yet with writing off it
  // is not filed, so the exception for level 1 does not extend to it.
  const Case cases[] = {
      {1, false, velmo::Log::PRIORITY_ERROR, true},  {2, true, velmo::Log::PRIORITY_WARN, true},
      {2, false, velmo::Log::PRIORITY_WARN, false},  {4, true, velmo::Log::PRIORITY_DEBUG, true},
      {8, true, velmo::Log::PRIORITY_INFO, true},    {16, true, velmo::Log::PRIORITY_INFO, true},
      {32, true, velmo::Log::PRIORITY_DEBUG, false}, {3, false, velmo::Log::PRIORITY_ERROR, false},
      {3, true, velmo::Log::PRIORITY_ERROR, true},   {64, true, velmo::Log::PRIORITY_ERROR, true},
  };
  log_->setLogMask(0xff);
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " fileWrite " + std::to_string(c.fileWrite));
    log_->setFileWrite(c.fileWrite, "named.log");
    console_.clear();
    // A line of the case before could still be in the file; removing it makes the comparison below
    // show this case alone.
    std::remove((folder_ + "named.log").c_str());
    log_->writeLog(c.level, "T", "line %u", c.level);
    ASSERT_EQ(console_.size(), 1u);
    EXPECT_EQ(console_[0].priority, c.priority);
    EXPECT_EQ(file("named.log"), c.toFile ? "line " + std::to_string(c.level) + "\n" : "");
  }
}

TEST_F(LoggerTest, MaskFiltersBeforeAnything) {
  log_->setLogMask(velmo::Log::LOG_WARNING | velmo::Log::LOG_INFO);
  log_->setFileWrite(true, "m.log");
  for (uint32_t level : {1u, 2u, 4u, 8u, 16u, 32u}) log_->writeLog(level, "T", "%u", level);
  EXPECT_EQ(file("m.log"), "2\n8\n");
  ASSERT_EQ(console_.size(), 2u);
}

TEST_F(LoggerTest, MessageOnlyFormWritesPercentSignsAsTheyAre) {
  log_->setFileWrite(true, "msg.log");
  log_->writeLog(velmo::Log::LOG_ERROR, "100% sure %s %n %d", "\t");
  ASSERT_EQ(console_.size(), 1u);
  EXPECT_EQ(console_[0].tag, "\t");
  EXPECT_EQ(console_[0].line, "100% sure %s %n %d\n");
  // Two TABs are an ordinary format: the tag stays.
  log_->writeLog(velmo::Log::LOG_ERROR, "Tag", "\t\t");
  EXPECT_EQ(console_[1].tag, "Tag");
  // The string-object form behaves the same.
  log_->writeLog(velmo::Log::LOG_ERROR, "50%", std::string("\t"));
  log_->writeLog(velmo::Log::LOG_ERROR, "Tag", std::string("n=%d"), 7);
  // A null format adds no line to the file: the four lines expected below come from the other
  // calls.
  log_->writeLog(velmo::Log::LOG_ERROR, "Tag", static_cast<const char*>(nullptr));
  EXPECT_EQ(file("msg.log"), "100% sure %s %n %d\n\t\t\n50%\nn=7\n");
}

TEST_F(LoggerTest, LongLinesAreCutAndLoseTheirLineFeedAtTheLimit) {
  log_->setFileWrite(true, "long.log");
  const std::string big(velmo::Log::kMaxLine + 100, 'x');
  log_->writeLog(velmo::Log::LOG_ERROR, "T", "%s", big.c_str());
  // The message-only form has the same limit. With no line feed left on either line, this text
  // follows the first directly in the file.
  log_->writeLog(velmo::Log::LOG_ERROR, big.c_str(), "\t");
  EXPECT_EQ(file("long.log"), big.substr(0, velmo::Log::kMaxLine) + big.substr(0, velmo::Log::kMaxLine));
}

TEST_F(LoggerTest, NamedFileIsUsedUnchangedAndTheHostIsTold) {
  log_->setFileWrite(true, "custom");
  EXPECT_EQ(log_->getLogFileName(), folder_ + "custom");
  const auto told = desktop_->calls(host::classes::kVLog, "setFileWrite");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].args[0], host::Value(true));
  // The host's log class asks for the path and the time stamp.
  EXPECT_EQ(host::native::vlog::getLogFileName(), folder_ + "custom");
  EXPECT_EQ(host::native::vlog::getTimeStamp().size(), 19u);
}

TEST_F(LoggerTest, UnopenableFileIsReportedOnTheConsole) {
  // The folder does not exist, so the open fails. The line itself is console entry 0 and the
  // report of the failure is entry 1.
  log_->setWritablePath(folder_ + "missing/folder");
  log_->writeLog(velmo::Log::LOG_ERROR, "T", "lost");
  ASSERT_EQ(console_.size(), 2u);
  EXPECT_EQ(console_[1].tag, "File Error");
  EXPECT_EQ(console_[1].line, "Can't Open " + folder_ + "missing/folder/" + velmo::Log::getTimeStamp().substr(0, 10) +
                                  ".log.txt Log File\n");
}

TEST_F(LoggerTest, LinesFromManyThreadsAreWrittenWhole) {
  log_->setLogMask(0xff);
  log_->setFileWrite(true, "threads.log");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([this, t] {
      for (int i = 0; i < 200; ++i) log_->writeLog(velmo::Log::LOG_DEBUG, "T", "thread %d line %03d", t, i);
    });
  }
  for (auto& thread : threads) thread.join();
  std::istringstream lines(file("threads.log"));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_EQ(line.size(), std::string("thread 0 line 000").size()) << line;
  }
  EXPECT_EQ(count, 800);
}

}  // namespace
