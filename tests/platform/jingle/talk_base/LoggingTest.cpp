/*
 * Checks level filtering and line text by catching log output in a sink. Level and sink are static
 * state of the logger, so the fixture puts both back after each test.
 */
#include "jingle/talk_base/Logging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using talk_base::LogMessage;

class LoggingTest : public ::testing::Test {
 protected:
  LoggingTest() {
    previous_level_ = LogMessage::GetMinLevel();
    LogMessage::SetSinkForTesting(
        [this](talk_base::LoggingSeverity, const std::string& line) { lines_.push_back(line); });
  }
  ~LoggingTest() override {
    // The sink captures this, so it has to go before lines_ is destroyed.
    LogMessage::SetSinkForTesting(nullptr);
    LogMessage::SetMinLevel(previous_level_);
  }
  std::vector<std::string> lines_;
  talk_base::LoggingSeverity previous_level_;
};

TEST_F(LoggingTest, LinesBelowTheLevelAreDroppedWithoutEvaluation) {
  LogMessage::SetMinLevel(talk_base::LS_WARNING);
  int evaluated = 0;
  auto count = [&] { return ++evaluated; };
  LOG(LS_INFO) << "quiet " << count();
  // The first call of count, hence "loud 1"; had the dropped line evaluated its operands, this
  // would read 2.
  LOG(LS_ERROR) << "loud " << count();
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(evaluated, 1);
  EXPECT_NE(lines_[0].find("[ERROR]"), std::string::npos);
  EXPECT_NE(lines_[0].find("loud 1"), std::string::npos);
}

TEST_F(LoggingTest, OutsideTextIsWrittenAsTextNotAsAFormat) {
  LogMessage::SetMinLevel(talk_base::LS_VERBOSE);
  // A printf-style call would consume these as conversions, so finding them intact shows the text
  // was not used as a format.
  const std::string outside = "%s%n%x";
  JINGLE_LOG(LS_VERBOSE) << outside;
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("%s%n%x"), std::string::npos);
}

TEST_F(LoggingTest, NoneSilencesEverything) {
  LogMessage::SetMinLevel(talk_base::LS_NONE);
  LOG(LS_ERROR) << "nothing";
  EXPECT_TRUE(lines_.empty());
}

}  // namespace
