/*
 * Checks how JNI signature text is parsed and how the bridge matches a call to a registered
 * method. A method is found by class, name and signature together; the arguments are checked
 * against the signature before it runs, and its answer after. The fixture collects log messages
 * above debug level, which lets a test tell a quiet miss from one that warns. Other tests cover
 * the bounded call log, calls without logging, and methods that are removed or call the bridge
 * again.
 */
#include "host/HostBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostLog.h"
#include "host/JniSignature.h"

namespace host {
namespace {

class HostBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this, so TearDown has to replace it before the fixture is destroyed.
    // Whatever is not a debug message counts as a warning here.
    setLogSink([this](LogLevel level, const std::string& m) {
      if (level != LogLevel::kDebug) warnings_.push_back(m);
    });
  }
  void TearDown() override { setLogSink(nullptr); }

  HostBridge bridge_;
  std::vector<std::string> warnings_;
};

TEST(JniSignatureTest, ParsesTheKindsTheGameUses) {
  struct Case {
    const char* text;
    std::vector<ValueKind> params;
    ValueKind result;
  };
  // Parameters stand between the brackets and the result after them. A class name runs to its
  // semicolon, so "Ljava/lang/String;I" is a string and then an int; J is a long, and a leading
  // "[" makes a list. Different Java types can share a kind: JSONObject and Hashtable are both
  // string maps, and Boolean is the same kind as Z.
  const Case cases[] = {
      {"()V", {}, ValueKind::kVoid},
      {"()Z", {}, ValueKind::kBool},
      {"(Ljava/lang/String;I)V", {ValueKind::kString, ValueKind::kInt}, ValueKind::kVoid},
      {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
       {ValueKind::kString, ValueKind::kString, ValueKind::kString, ValueKind::kBool},
       ValueKind::kVoid},
      {"(Z)Ljava/lang/String;", {ValueKind::kBool}, ValueKind::kString},
      {"(JFD)F", {ValueKind::kLong, ValueKind::kFloat, ValueKind::kDouble}, ValueKind::kFloat},
      {"([Ljava/lang/String;Ljava/lang/String;)V", {ValueKind::kStringList, ValueKind::kString}, ValueKind::kVoid},
      {"(Ljava/lang/String;)Lorg/json/JSONObject;", {ValueKind::kString}, ValueKind::kStringMap},
      {"(Ljava/util/Hashtable;)V", {ValueKind::kStringMap}, ValueKind::kVoid},
      {"(Ljava/lang/Boolean;)V", {ValueKind::kBool}, ValueKind::kVoid},
  };
  for (const auto& c : cases) {
    auto sig = parseJniSignature(c.text);
    // Ends the test before the lines below read a result that is not there.
    ASSERT_TRUE(sig) << c.text;
    EXPECT_EQ(sig->params, c.params) << c.text;
    EXPECT_EQ(sig->result, c.result) << c.text;
  }
}

TEST(JniSignatureTest, RefusesMalformedAndUnsupported) {
  // The refused texts lack brackets or a result, take void as a parameter, leave a bracket or
  // class name unclosed, name an unknown class or letter, or go on after the result. A list of
  // ints is refused too, although a list of strings parses.
  for (const char* text : {"", "V", "()", "(V)V", "(I", "(Ljava/lang/String)V", "(Lfoo/Bar;)V", "()VV",
                           "([I)V", "(Q)V"}) {
    EXPECT_FALSE(parseJniSignature(text)) << text;
  }
}

TEST_F(HostBridgeTest, CallReachesTheMethodWithItsArguments) {
  Args seen;
  bridge_.registerMethod("a/B", "greet", "(Ljava/lang/String;I)Ljava/lang/String;", [&](const Args& args) {
    seen = args;
    return Value(args[0].asString() + std::to_string(args[1].asInt()));
  });
  const CallResult r = bridge_.call("a/B", "greet", "(Ljava/lang/String;I)Ljava/lang/String;",
                                    {Value("x"), Value(int32_t{7})});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value.asString(), "x7");
  EXPECT_EQ(seen, (Args{Value("x"), Value(int32_t{7})}));
  auto log = bridge_.callsTo("a/B", "greet");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].signature, "(Ljava/lang/String;I)Ljava/lang/String;");
  EXPECT_EQ(log[0].args, seen);
}

TEST_F(HostBridgeTest, MissingMethodOrClassIsNoSuchMethod) {
  bridge_.registerMethod("a/B", "m", "()Z", [](const Args&) { return Value(true); });
  EXPECT_EQ(bridge_.call("a/B", "other", "()Z").status, CallStatus::kNoSuchMethod);
  EXPECT_EQ(bridge_.call("a/C", "m", "()Z").status, CallStatus::kNoSuchMethod);
  EXPECT_TRUE(warnings_.empty()) << "a plain missing method is not worth a warning";
  // Calls that reached no method are logged as well; the found flag tells them apart.
  auto log = bridge_.callLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_FALSE(log[0].found);
}

// The log is a ring: once full, each call overwrites the oldest entry, and
// the log still reads oldest first.
TEST_F(HostBridgeTest, FullCallLogKeepsTheLatestCallsOldestFirst) {
  bridge_.registerMethod("a/B", "m", "(I)V", [](const Args&) { return Value(); });
  const int extra = 4;  // the kept calls run from 4: "gone" (even) first, "m" (odd) last
  // With a limit of L, the calls are numbered 0 to L + 3 and the first four are overwritten. The
  // checks below need L to be even: only then is the last number, L + 3, odd and so a call of "m".
  const int total = static_cast<int>(HostBridge::kCallLogLimit) + extra;
  for (int i = 0; i < total; ++i) bridge_.call("a/B", i % 2 ? "m" : "gone", "(I)V", {Value(int32_t{i})});
  const auto log = bridge_.callLog();
  ASSERT_EQ(log.size(), HostBridge::kCallLogLimit);
  EXPECT_EQ(log.front().args, Args{Value(int32_t{extra})});
  EXPECT_EQ(log.back().args, Args{Value(int32_t{total - 1})});
  EXPECT_EQ(log.front().method, "gone");
  EXPECT_FALSE(log.front().found);
  EXPECT_EQ(log.back().method, "m");
  const auto answered = bridge_.callsTo("a/B", "m");
  // Of the L numbers kept from 4 on, half are odd: the first is 5 and the last L + 3.
  ASSERT_EQ(answered.size(), HostBridge::kCallLogLimit / 2);
  EXPECT_EQ(answered.front().args, Args{Value(int32_t{extra + 1})});
  EXPECT_EQ(answered.back().args, Args{Value(int32_t{total - 1})});
  // The ring is full and has wrapped at this point, so clearing must also bring the reading order
  // back to its start: the next call has to be the only entry.
  bridge_.clearCallLog();
  bridge_.call("a/B", "m", "(I)V", {Value(int32_t{7})});
  ASSERT_EQ(bridge_.callLog().size(), 1u);
  EXPECT_EQ(bridge_.callLog()[0].args, Args{Value(int32_t{7})});
}

// Without logging, calls answer as before and leave the log as it was.
TEST_F(HostBridgeTest, CallsMadeWithoutLoggingLeaveNoEntry) {
  bridge_.registerMethod("a/B", "m", "()Z", [](const Args&) { return Value(true); });
  bridge_.call("a/B", "m", "()Z");
  bridge_.setCallLogging(false);
  EXPECT_TRUE(bridge_.call("a/B", "m", "()Z").value.asBool());
  EXPECT_EQ(bridge_.call("a/B", "gone", "()Z").status, CallStatus::kNoSuchMethod);
  // The one entry is from before logging went off; neither the answered call nor the missing one
  // added to it.
  EXPECT_EQ(bridge_.callLog().size(), 1u);
  bridge_.setCallLogging(true);
  bridge_.call("a/B", "m", "()Z");
  EXPECT_EQ(bridge_.callsTo("a/B", "m").size(), 2u);
}

TEST_F(HostBridgeTest, WrongSignatureOrArgumentsIsNoSuchMethodAndLogged) {
  int called = 0;
  bridge_.registerMethod("a/B", "m", "(Ljava/lang/String;)V", [&](const Args&) {
    ++called;
    return Value();
  });
  struct Case {
    const char* signature;
    Args args;
  };
  // Class and name are right in all rows. The first two ask with another signature; the last three
  // use the registered signature with arguments that do not fit it.
  const Case cases[] = {
      {"(Ljava/lang/String;)Z", {Value("x")}},           // other result
      {"(I)V", {Value(int32_t{1})}},                      // other parameter
      {"(Ljava/lang/String;)V", {}},                      // too few arguments
      {"(Ljava/lang/String;)V", {Value(int32_t{1})}},     // argument of another kind
      {"(Ljava/lang/String;)V", {Value("x"), Value("y")}},  // too many
  };
  for (const auto& c : cases) {
    // Emptied for each row, so that the single warning belongs to this call. A known name called
    // the wrong way warns, unlike a plain missing method.
    warnings_.clear();
    EXPECT_EQ(bridge_.call("a/B", "m", c.signature, c.args).status, CallStatus::kNoSuchMethod) << c.signature;
    EXPECT_EQ(warnings_.size(), 1u) << c.signature;
  }
  // The status alone would not show that the method never ran.
  EXPECT_EQ(called, 0);
}

TEST_F(HostBridgeTest, AnswerOfTheWrongKindBecomesTheDefaultOfTheSignature) {
  bridge_.registerMethod("a/B", "name", "()Ljava/lang/String;", [](const Args&) { return Value(int32_t{3}); });
  const CallResult r = bridge_.call("a/B", "name", "()Ljava/lang/String;");
  ASSERT_TRUE(r.ok());
  // The signature promises a string and the method gave the int 3, so the caller gets an empty
  // string. The call still counts as ok, and the warning is the only sign of the mismatch.
  EXPECT_EQ(r.value, Value(std::string()));
  EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(HostBridgeTest, UnparsableSignatureIsNotRegistered) {
  // The class name does not match a supported type and the bracket is never closed, so the text
  // does not parse; registering answers false and stores nothing.
  EXPECT_FALSE(bridge_.registerMethod("a/B", "m", "(Lfoo;", [](const Args&) { return Value(); }));
  EXPECT_FALSE(bridge_.hasMethod("a/B", "m", "(Lfoo;"));
}

// The log names the calls made before a method went, and still reads them after.
TEST_F(HostBridgeTest, UnregisteredMethodIsGone) {
  bridge_.registerMethod("a/B", "m", "()V", [](const Args&) { return Value(); });
  ASSERT_TRUE(bridge_.hasMethod("a/B", "m", "()V"));
  bridge_.call("a/B", "m", "()V");
  bridge_.unregisterMethod("a/B", "m", "()V");
  EXPECT_EQ(bridge_.call("a/B", "m", "()V").status, CallStatus::kNoSuchMethod);
  const auto log = bridge_.callLog();
  ASSERT_EQ(log.size(), 2u);
  for (const auto& call : log) {
    EXPECT_EQ(call.className, "a/B");
    EXPECT_EQ(call.method, "m");
    EXPECT_EQ(call.signature, "()V");
  }
  // found keeps what was true at the time of each call; removing the method does not change the
  // earlier entry.
  EXPECT_TRUE(log[0].found);
  EXPECT_FALSE(log[1].found);
}

TEST_F(HostBridgeTest, MethodMayCallTheBridgeAgain) {
  bridge_.registerMethod("a/B", "inner", "()I", [](const Args&) { return Value(int32_t{5}); });
  // Calls the bridge while its own call is still running, so the bridge must not hold a plain,
  // non-recursive lock while a method runs. The inner 5 plus 1 gives 6.
  bridge_.registerMethod("a/B", "outer", "()I", [this](const Args&) {
    return Value(bridge_.call("a/B", "inner", "()I").value.asInt() + 1);
  });
  EXPECT_EQ(bridge_.call("a/B", "outer", "()I").value.asInt(), 6);
}

}  // namespace
}  // namespace host
