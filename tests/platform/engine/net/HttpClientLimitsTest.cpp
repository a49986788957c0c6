// Reply bodies are capped after decoding, and a transfer that starts on https
// never follows a redirect to another scheme. Against local HTTP and HTTPS
// servers, with a small cap so nothing big is sent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalHttpServer.h"
#include "TestCertificate.h"
#include "TestMainQueue.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace network {
namespace {

using engine_net_test::TestCertificate;
using engine_net_test::TestMainQueue;

// 65,536 bytes. The cases below ask for exactly this many and for 65,537, so a limit that is off
// by one in either direction shows.
constexpr std::int64_t kCap = 64 * 1024;

// The code starts at -1, which no case expects, so a callback that never ran cannot pass for a
// failed transfer, which reports 0.
struct Result {
  bool called = false;
  bool succeeded = false;
  long code = -1;
  std::string body, error;
};

class HttpClientLimitsTest : public ::testing::Test {
 protected:
  HttpClientLimitsTest() : certificate_("IP:127.0.0.1"), https_(certificate_.context()) {}

  void SetUp() override {
    HttpClient::destroyInstance();
    // The poster captures the fixture, so TearDown() destroys the client while queue_ still
    // exists.
    client()->setMainThreadPoster([this](std::function<void()> fn) { queue_.post(std::move(fn)); });
    client()->setSSLVerification(certificate_.caFile());
    client()->setTimeoutsForTesting(3000, 3000);  // bounds an endless body should the cap ever fail
  }
  void TearDown() override { HttpClient::destroyInstance(); }
  static HttpClient* client() { return HttpClient::getInstance(); }

  Result get(const std::string& url) {
    Result result;
    auto request = HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setResponseCallback([&result](HttpClient*, HttpResponse* response) {
      result.called = true;
      result.succeeded = response->isSucceed();
      result.code = response->getResponseCode();
      result.body = response->getResponseDataString();
      result.error = response->getErrorBuffer();
    });
    client()->send(request);
    // Completions run on this thread while the queue is pumped, so the callback can fill the local
    // result without a lock.
    EXPECT_TRUE(queue_.pumpUntil([&result] { return result.called; })) << url;
    return result;
  }

  TestCertificate certificate_;
  TestMainQueue queue_;
  LocalHttpServer http_;
  LocalHttpServer https_;
};

TEST_F(HttpClientLimitsTest, BodiesOverTheCapAndRedirectsAwayFromHttpsFail) {
  // The targets are set at run time because each server gets its port from the system. Of the
  // three redirects, only the one that leaves https must fail.
  http_.setRedirect("/to-https", https_.url("/hello"));
  https_.setRedirect("/to-http", http_.url("/hello"));
  https_.setRedirect("/to-https", https_.url("/hello"));
  client()->setMaxBodySize(kCap);
  const std::string atCap = std::to_string(kCap), overCap = std::to_string(kCap + 1);
  struct Case {
    std::string name, url;
    bool succeeds;
    std::string body;   // expected on success
    std::string error;  // expected on failure
  };
  // The gzip bomb inflates to 1 MiB, sixteen times the cap, but is only a few KiB on the wire, so
  // it fails only when bytes are counted after inflating. The chunked and endless replies declare
  // no length, so there the client has to count what arrives.
  const std::vector<Case> cases = {
      {"at the cap, length declared", http_.url("/bytes/" + atCap), true, std::string(kCap, 'x'), ""},
      {"at the cap, chunked", http_.url("/chunked/" + atCap), true, std::string(kCap, 'x'), ""},
      {"one byte over, length declared", http_.url("/bytes/" + overCap), false, "", HttpClient::kBodyTooLargeError},
      {"one byte over, chunked", http_.url("/chunked/" + overCap), false, "", HttpClient::kBodyTooLargeError},
      {"endless body", http_.url("/endless"), false, "", HttpClient::kBodyTooLargeError},
      {"endless body over https", https_.url("/endless"), false, "", HttpClient::kBodyTooLargeError},
      {"gzip inflating to the cap", http_.url("/gzip/" + atCap), true, std::string(kCap, '\0'), ""},
      {"gzip bomb", http_.url("/gzip/1048576"), false, "", HttpClient::kBodyTooLargeError},
      {"https redirected to http", https_.url("/to-http"), false, "", HttpClient::kRedirectRefusedError},
      {"https redirected to https", https_.url("/to-https"), true, "hello", ""},
      {"http redirected to https", http_.url("/to-https"), true, "hello", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = get(c.url);
    EXPECT_EQ(r.succeeded, c.succeeds);
    // A reply refused by the cap or the redirect rule reports code 0, even though the server did
    // send a status line.
    EXPECT_EQ(r.code, c.succeeds ? 200 : 0);
    EXPECT_EQ(r.body.size(), c.body.size());
    EXPECT_TRUE(r.body == c.body);  // not printed: up to 64 KiB
    EXPECT_EQ(r.error, c.error);
  }
  // The refused redirect was never followed.
  for (const auto& received : http_.received()) EXPECT_NE(received.path, "/hello");
}

TEST_F(HttpClientLimitsTest, TheCapHasADefaultAndRefusesValuesBelowOneByte) {
  EXPECT_EQ(client()->getMaxBodySize(), HttpClient::kDefaultMaxBodySize);
  EXPECT_EQ(HttpClient::kDefaultMaxBodySize, 64 * 1024 * 1024);
  // Values below one are ignored, not raised to one: after 0 and -5 the getter still returns the
  // default.
  client()->setMaxBodySize(0);
  client()->setMaxBodySize(-5);
  EXPECT_EQ(client()->getMaxBodySize(), HttpClient::kDefaultMaxBodySize);
  client()->setMaxBodySize(1);
  EXPECT_EQ(client()->getMaxBodySize(), 1);
  // A reply within the default cap is untouched by it: a body of 1 MiB arrives whole.
  client()->setMaxBodySize(HttpClient::kDefaultMaxBodySize);
  // 1,048,576 bytes is sixteen times kCap, so this body would fail under the cap used in the other
  // test.
  const Result r = get(http_.url("/bytes/1048576"));
  EXPECT_TRUE(r.succeeded) << r.error;
  EXPECT_EQ(r.body.size(), 1048576u);
}

}  // namespace
}  // namespace network
}  // namespace engine
