// Admin message pushes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "xmpp/tasks/platform/GameAdminMessageListenerTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"

namespace {

using gametest::GameTaskTest;
using gametest::ParsePush;
using talk_common::GameAdminMessageListenerTask;

const char kNs[] = "velmo:game:adminmessage";

// Reads a push holding nearly all the fields, then an empty one. The elements need not come in the
// order of the record's fields.
TEST_F(GameTaskTest, AdminMessageFields) {
  auto r = ParsePush<GameAdminMessageListenerTask>(
      kNs,
      "<heading>H</heading><subheading>S</subheading><positivebtn>OK</positivebtn><open_outside/>"
      "<action_url>rummy://x</action_url><negativebtn>No</negativebtn><message>M</message><type>daily</type>"
      "<today>2</today><offer>O</offer><time_left>3600</time_left>");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->heading, "H");
  EXPECT_EQ(r->subheading, "S");
  EXPECT_EQ(r->positivebtn, "OK");
  // Set by the mere presence of the element, which has no text here.
  EXPECT_TRUE(r->open_outside);
  EXPECT_EQ(r->action_url, "rummy://x");
  EXPECT_EQ(r->negativebtn, "No");
  EXPECT_EQ(r->message, "M");
  EXPECT_EQ(r->type, "daily");
  EXPECT_EQ(r->today, 2);
  EXPECT_EQ(r->offer, "O");
  EXPECT_EQ(r->time_left, 3600);
  EXPECT_TRUE(r->loyalty_bonus.empty());

  // An empty "query" still gives a record, with empty strings, zeros and the flag off.
  r = ParsePush<GameAdminMessageListenerTask>(kNs, "");
  EXPECT_FALSE(r->open_outside);
  EXPECT_EQ(r->heading, "");
  EXPECT_EQ(r->today, 0);
}

// Numbers are read leniently from the front of the text: leading space and a sign are accepted,
// and reading stops at the first character that is not a digit, so "12abc" gives 12 and "1.9"
// gives 1. Text without a leading number gives 0, and values out of range stop at the limits of a
// 32-bit int.
TEST_F(GameTaskTest, AdminMessageNumbers) {
  struct Row {
    const char* text;
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied.
    int value;
  } rows[] = {{"", 0},          {"42", 42},   {" -7", -7},   {"+5", 5},  {"12abc", 12},
              {"abc", 0},       {"1.9", 1},   {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
  for (const Row& row : rows) {
    auto r = ParsePush<GameAdminMessageListenerTask>(kNs, std::string("<today>") + row.text + "</today><time_left>" +
                                                              row.text + "</time_left>");
    EXPECT_EQ(r->today, row.value) << row.text;
    EXPECT_EQ(r->time_left, row.value) << row.text;
  }
}

// The bonuses are keyed by day, and the first entry for a day wins: day 3 comes with 30 and later
// with 99, and 30 stays.
TEST_F(GameTaskTest, AdminMessageLoyaltyBonus) {
  auto r = ParsePush<GameAdminMessageListenerTask>(
      kNs,
      "<loyalty_bonus><day>3</day><amount>30</amount></loyalty_bonus>"
      "<loyalty_bonus><day>1</day><amount>10</amount></loyalty_bonus>"
      "<loyalty_bonus><day>3</day><amount>99</amount></loyalty_bonus>");
  EXPECT_EQ(r->loyalty_bonus, (std::map<int32_t, int32_t>{{1, 10}, {3, 30}}));
  // A missing "day" counts as day 0 and a missing "amount" as 0, so an incomplete bonus is kept
  // rather than dropped.
  r = ParsePush<GameAdminMessageListenerTask>(kNs, "<loyalty_bonus><amount>5</amount></loyalty_bonus>"
                                                   "<loyalty_bonus><day>2</day></loyalty_bonus>");
  EXPECT_EQ(r->loyalty_bonus, (std::map<int32_t, int32_t>{{0, 5}, {2, 0}}));
}

// A "set" is acknowledged whatever it holds.
TEST_F(GameTaskTest, AdminMessageOverTheWire) {
  auto* task = new GameAdminMessageListenerTask();
  int got = 0;
  task->callback = [&got](AdminMessageInfo* info) {
    ++got;
    delete info;
  };
  task->Start();
  Pump();
  // The "query" is empty, so neither the acknowledgement nor the callback depends on any field
  // being present.
  Feed("<iq type='set' id='a1' from='localhost'><query xmlns='velmo:game:adminmessage'/></iq>");
  const std::string out = Pump();
  // The answer has to carry the id of the push for the sender to match it. Two separate searches
  // leave the order of the attributes open.
  EXPECT_NE(out.find("id=\"a1\""), std::string::npos);
  EXPECT_NE(out.find("type=\"result\""), std::string::npos);
  RunMain();
  EXPECT_EQ(got, 1);
}

}  // namespace
