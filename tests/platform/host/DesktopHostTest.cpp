/*
 * Exercises the desktop host through the bridge: building a DesktopHost on a HostBridge makes its
 * methods answer, and the tests call them by class, method and JNI signature. Some answers are the
 * result of the call itself. Others arrive later through native callbacks on another thread, so
 * those tests wait for the host to go idle before they read what a handler stored. The fixture
 * gives the host a temporary folder for its files.
 */
#include "host/DesktopHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include "tests/platform/TempDir.h"
#include "host/HostClasses.h"
#include "host/HostLog.h"
#include "host/NativeCallbacks.h"

namespace host {
namespace {

namespace n = host::native;
using platform_testing::TempDir;
constexpr const char* kStr = "Ljava/lang/String;";

class DesktopHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Handlers are set on namespace-level callbacks and capture locals of a test, so they are
    // reset on both sides of it; one left behind would refer to variables that are gone.
    resetNativeCallbacksForTesting();
    setLogSink([](LogLevel, const std::string&) {});
  }
  void TearDown() override {
    resetNativeCallbacksForTesting();
    setLogSink(nullptr);
  }
  // The signature of a method that takes one string and returns a string:
  // "(Ljava/lang/String;)Ljava/lang/String;".
  std::string str1() const { return std::string("(") + kStr + ")" + kStr; }

  // The order of these members matters: host_ is built from bridge_ and the path of dir_, so both
  // must come before it, and they are destroyed after it.
  TempDir dir_;
  HostBridge bridge_;
  DesktopHost host_{bridge_, dir_.path()};
};

TEST_F(DesktopHostTest, NotificationReachesTheHostWithItsSignatureAndFlagLast) {
  const std::string sig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V";
  const Args args{Value("title"), Value("body"), Value("extra"), Value(true)};
  ASSERT_TRUE(bridge_.call(classes::kActivity, "generateNotification", sig, args).ok());
  auto calls = host_.calls(classes::kActivity, "generateNotification");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].signature, sig);
  EXPECT_EQ(calls[0].args, args);
}

TEST_F(DesktopHostTest, FactsAnswerAsAPhoneWould) {
  // Each row carries its own arguments, built in place.
  struct Case {
    const char* className;
    const char* method;
    std::string signature;
    Args args;
    Value want;
  };
  const std::string s0 = std::string("()") + kStr;
  // The two number rows use Indian grouping. 12345678 keeps its last three digits together and
  // then splits into pairs, giving 1,23,45,678; divided by a crore (10,000,000) it is 1.2345678,
  // shown as 1.23Cr.
  const Case cases[] = {
      {classes::kDeviceHelper, "isNetworkAvailable", "()Z", {}, Value(true)},
      {classes::kDeviceHelper, "getNetworkType", s0, {}, Value("WIFI")},
      {classes::kDeviceHelper, "getAppVersionName", s0, {}, Value(DesktopHost::appVersion())},
      {classes::kDeviceHelper, "getDeviceModel", s0, {}, Value(host_.machine().model)},
      {classes::kDeviceHelper, "getDeviceOSVersion", s0, {}, Value(host_.machine().osVersion)},
      {classes::kDeviceHelper, "getDeviceId", std::string("(Z)") + kStr, {Value(false)}, Value(host_.deviceId())},
      {classes::kDeviceHelper, "getNumberInFormat", str1(), {Value("12345678")}, Value("1,23,45,678")},
      {classes::kActivity, "canRequestPackageInstalls", "()Z", {}, Value(true)},
      {classes::kActivity, "getNotchType", "()Z", {}, Value(false)},
      {classes::kNumberFormatter, "getNumInLakhOrCrore", str1(), {Value("12345678")}, Value("1.23Cr")},
      {classes::kDeviceUtil, "getDeviceScaleFactor", "()F", {}, Value(1.0f)},
      {classes::kDeviceUtil, "getLayOutSizeType", "()I", {}, Value(int32_t{2})},
  };
  for (const auto& c : cases) {
    const CallResult r = bridge_.call(c.className, c.method, c.signature, c.args);
    ASSERT_TRUE(r.ok()) << c.method;
    EXPECT_EQ(r.value, c.want) << c.method;
  }
  // The rows above compare the version and the model with the host's own values, so they would
  // pass with a placeholder or an empty text; these two checks rule that out.
  EXPECT_NE(DesktopHost::appVersion(), std::string("0.0.0"));
  EXPECT_FALSE(host_.machine().model.empty());
}

TEST_F(DesktopHostTest, NumberFormatterAnswersZeroForANonNumber) {
  const CallResult r = bridge_.call(classes::kNumberFormatter, "formatNumber", str1(), {Value("12x")});
  EXPECT_EQ(r.value.asString(), "0");
}

TEST_F(DesktopHostTest, AnswerSetByATestReplacesTheFact) {
  // The answer is set by class and method name, without a signature, and holds until it is
  // cleared; then the built-in fact is back.
  host_.setAnswer(classes::kDeviceHelper, "isNetworkAvailable", Value(false));
  EXPECT_EQ(bridge_.call(classes::kDeviceHelper, "isNetworkAvailable", "()Z").value, Value(false));
  host_.clearAnswer(classes::kDeviceHelper, "isNetworkAvailable");
  EXPECT_EQ(bridge_.call(classes::kDeviceHelper, "isNetworkAvailable", "()Z").value, Value(true));
}

TEST_F(DesktopHostTest, RemovedMethodIsNoSuchMethod) {
  host_.removeMethod(classes::kActivity, "canRequestPackageInstalls");
  EXPECT_EQ(bridge_.call(classes::kActivity, "canRequestPackageInstalls", "()Z").status,
            CallStatus::kNoSuchMethod);
}

TEST_F(DesktopHostTest, DeviceIdIsStableAcrossRunsInTheSameFolder) {
  const std::string first = host_.deviceId();
  EXPECT_EQ(first.size(), 16u);
  HostBridge other;
  // The second host has a bridge of its own and shares only the folder with the first, so the
  // folder is what makes the ids equal.
  DesktopHost again(other, dir_.path());
  EXPECT_EQ(again.deviceId(), first);
  TempDir elsewhere;
  HostBridge third;
  EXPECT_NE(DesktopHost(third, elsewhere.path()).deviceId(), first);
}

TEST_F(DesktopHostTest, CorruptDeviceIdFileIsReplaced) {
  TempDir d;
  { std::ofstream(d.path() + "/" + DesktopHost::kDeviceIdFile) << "../not an id\n"; }
  HostBridge b;
  // The bad file is in place before the host is built, so the host meets it whether it reads the
  // id now or when first asked.
  DesktopHost h(b, d.path());
  EXPECT_EQ(h.deviceId().size(), 16u);
  EXPECT_NE(h.deviceId(), "../not an id");
}

TEST_F(DesktopHostTest, DownloadFolderStaysInsideTheWritableFolder) {
  // Asks the host for a download folder of this name; a refusal shows as an empty string.
  auto folder = [&](const char* name) {
    return bridge_.call(classes::kActivity, "getDownloadFolderPath", str1(), {Value(name)}).value.asString();
  };
  EXPECT_EQ(folder("QD_Downloads"), dir_.path() + "/QD_Downloads");
  // These names are empty, stand for the folder itself or its parent, climb out, are absolute, or
  // hold more than one path part.
  for (const char* bad : {"", "..", ".", "../escape", "/etc", "a/b"}) EXPECT_EQ(folder(bad), "") << bad;
}

TEST_F(DesktopHostTest, KeyValuesFromAnAddressQuery) {
  const CallResult r = bridge_.call(classes::kDeviceHelper, "getKeyValueFromUrl",
                                    std::string("(") + kStr + ")Lorg/json/JSONObject;",
                                    {Value("fennolixquandrelo://open?a=1&b=x%20y&c#frag")});
  // "%20" is decoded to a space, "c" without an equals sign is kept with an empty value, and the
  // fragment after "#" is cut off instead of joining the last key.
  EXPECT_EQ(r.value.asStringMap(), (StringMap{{"a", "1"}, {"b", "x y"}, {"c", ""}}));
  const CallResult words = bridge_.call(classes::kActivity, "getQueryDataVectorFromDeepLinkUrl", str1(),
                                        {Value("intent://x?k=v1&bad=%zz&k2=v2")});
  // Only the values come back, in query order with a space between them. "%zz" is no valid escape,
  // so it stays as written and does not spoil the values around it.
  EXPECT_EQ(words.value.asString(), "v1 %zz v2");
}

TEST_F(DesktopHostTest, LaterAnswersArriveFromTheHostThread) {
  // Written on the host's thread, hence atomic. The plain string next to it is read only after
  // waitIdleForTesting has returned true.
  std::atomic<bool> onOtherThread{false};
  std::string latitude;
  const auto testThread = std::this_thread::get_id();
  n::deviceHelper::onLocationUpdate.setHandler([&](bool ok, std::string lat, std::string) {
    onOtherThread = ok && std::this_thread::get_id() != testThread;
    latitude = lat;
  });
  host_.setLocation(true, "12.5", "77.5");
  ASSERT_TRUE(bridge_.call(classes::kDeviceHelper, "getLocation", "()V").ok());
  ASSERT_TRUE(host_.waitIdleForTesting());
  EXPECT_TRUE(onOtherThread);
  EXPECT_EQ(latitude, "12.5");
}

TEST_F(DesktopHostTest, AutoAnswerOffOnlyRecords) {
  host_.setAutoAnswer(false);
  int tokens = 0;
  n::pushPlugin::onPushTokenReceived.setHandler([&](std::string) { ++tokens; });
  bridge_.call(classes::kPushPlugin, "getPushToken", "()V");
  // Without this wait a count of zero would prove nothing, as an answer could still be on its way.
  ASSERT_TRUE(host_.waitIdleForTesting());
  EXPECT_EQ(tokens, 0);
  EXPECT_EQ(host_.calls(classes::kPushPlugin, "getPushToken").size(), 1u);
}

TEST_F(DesktopHostTest, StoredPictureIsCopiedIntoTheWritableFolder) {
  const std::string source = dir_.path() + "/avatar.png";
  { std::ofstream(source) << "png"; }
  bool ok = false;
  std::string stored;
  // One handler serves the three requests below, and ok and stored keep only the latest answer, so
  // each result is read after its own wait and before the next request.
  n::deviceHelper::externalStorageImageCb.setHandler([&](bool o, std::string p) {
    ok = o;
    stored = p;
  });
  bridge_.call(classes::kDeviceHelper, "saveAndGetExternalImagePath", std::string("(") + kStr + ")V",
               {Value(source)});
  ASSERT_TRUE(host_.waitIdleForTesting());
  EXPECT_TRUE(ok);
  EXPECT_EQ(stored, dir_.path() + "/external/avatar.png");

  bridge_.call(classes::kDeviceHelper, "saveAndGetExternalImagePath", std::string("(") + kStr + ")V",
               {Value(dir_.path() + "/missing.png")});
  ASSERT_TRUE(host_.waitIdleForTesting());
  // Both variables still held the first request's success, so false and an empty path show that
  // the failure was really reported.
  EXPECT_FALSE(ok);
  EXPECT_EQ(stored, "");

  // No picture: the storage permission alone, granted with the folder.
  bridge_.call(classes::kDeviceHelper, "saveAndGetExternalImagePath", std::string("(") + kStr + ")V",
               {Value(std::string())});
  ASSERT_TRUE(host_.waitIdleForTesting());
  EXPECT_TRUE(ok);
  EXPECT_EQ(stored, dir_.path() + "/external");
}

TEST_F(DesktopHostTest, DestroyedHostLeavesNoMethods) {
  // The bridge outlives the host, which is destroyed at the end of the inner block. A later call
  // has to end as an ordinary missing method and not run code of the destroyed host.
  HostBridge b;
  { DesktopHost h(b, ""); }
  EXPECT_EQ(b.call(classes::kDeviceHelper, "isNetworkAvailable", "()Z").status, CallStatus::kNoSuchMethod);
}

}  // namespace
}  // namespace host
