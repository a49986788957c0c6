// Replies whose body cannot be trusted fail, against the scripted HTTP
// server (tools/peers/http_server.py): a compressed body cut short or not
// decodable, an encoding the client did not offer, lengths that disagree.
// And a stalled server ends as a failure at the stall floor, so the request
// queued behind it is served.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestMainQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ReplyHeaders.h"
#include "tests/velmo/HttpPeer.h"

namespace engine {
namespace network {
namespace {

using engine_net_test::TestMainQueue;

struct Result {
  bool called = false;
  bool succeeded = false;
  long code = -1;
  std::string body, error;
};

class HttpClientRepliesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) +
                                     "/tests/platform/engine/net/fixtures/replies-scenario.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    HttpClient::destroyInstance();
    client()->setMainThreadPoster([this](std::function<void()> fn) { queue_.post(std::move(fn)); });
    client()->setSSLVerification(peer_->caFile());
  }
  void TearDown() override { HttpClient::destroyInstance(); }
  static HttpClient* client() { return HttpClient::getInstance(); }

  void send(const std::string& url, Result* result) {
    auto request = HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setResponseCallback([result](HttpClient*, HttpResponse* response) {
      result->called = true;
      result->succeeded = response->isSucceed();
      result->code = response->getResponseCode();
      result->body = response->getResponseDataString();
      result->error = response->getErrorBuffer();
    });
    client()->send(request);
  }

  static velmo_test::HttpPeer* peer_;
  TestMainQueue queue_;
};

velmo_test::HttpPeer* HttpClientRepliesTest::peer_ = nullptr;

TEST_F(HttpClientRepliesTest, BodiesThatCannotBeTrustedFail) {
  struct Case {
    std::string path;
    std::string body;   // expected on success
    std::string error;  // expected on failure; empty: success
  };
  const std::vector<Case> cases = {
      {"/gzip-whole", "a compressed reply\n", ""},
      {"/identity", "plain\n", ""},
      {"/length-twice", "hello", ""},
      {"/gzip-cut", "", HttpClient::kTruncatedBodyError},
      {"/gzip-trailer-cut", "", HttpClient::kTruncatedBodyError},
      {"/gzip-garbage", "", HttpClient::kBadEncodingError},
      {"/brotli", "", HttpClient::kBadEncodingError},
      {"/conflicting-length", "", HttpClient::kConflictingLengthError},
      {"/length-list-conflict", "", HttpClient::kConflictingLengthError},
      {"/length-not-a-number", "", HttpClient::kConflictingLengthError},
  };
  for (const std::string& base : {peer_->httpUrl(), peer_->httpsUrl()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(base + c.path);
      Result r;
      send(base + c.path, &r);
      ASSERT_TRUE(queue_.pumpUntil([&r] { return r.called; }));
      EXPECT_EQ(r.succeeded, c.error.empty());
      EXPECT_EQ(r.code, c.error.empty() ? 200 : 0);
      EXPECT_EQ(r.body, c.body);
      EXPECT_EQ(r.error, c.error);
    }
  }
  // The client offers only the encodings it inflates itself.
  const auto records = peer_->records("/gzip-whole");
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().headers.at("accept-encoding"), "gzip, deflate");
}

TEST_F(HttpClientRepliesTest, AStalledTransferEndsAtTheFloorAndTheNextOneRuns) {
  client()->setLowSpeedLimitForTesting(1000, 1);
  // A server sending 16 bytes a second, then one sending nothing.
  for (const char* path : {"/stalled", "/silent"}) {
    SCOPED_TRACE(path);
    Result stalled, next;
    send(peer_->httpUrl() + path, &stalled);
    send(peer_->httpUrl() + "/text", &next);
    // Both end long before the whole-transfer time-out (60 s) and the
    // helper's own limit (20 s).
    ASSERT_TRUE(queue_.pumpUntil([&] { return stalled.called && next.called; }));
    EXPECT_FALSE(stalled.succeeded);
    EXPECT_EQ(stalled.code, 0);
    EXPECT_NE(stalled.error.find("too slow"), std::string::npos) << stalled.error;
    EXPECT_TRUE(next.succeeded) << next.error;
    EXPECT_EQ(next.body, "hello\n");
  }
}

TEST(ReplyHeadersTest, LengthsAndEncodingOfTheLastReply) {
  struct Case {
    std::vector<std::string> lines;
    bool conflicts;
    std::int64_t length;
    std::string encoding;
  };
  const std::vector<Case> cases = {
      {{"HTTP/1.1 200 OK\r\n", "Content-Length: 12\r\n"}, false, 12, ""},
      {{"HTTP/1.1 200 OK\r\n", "content-length:  7 \r\n", "Content-Length: 7\r\n"}, false, 7, ""},
      {{"HTTP/1.1 200 OK\r\n", "Content-Length: 7, 7\r\n"}, false, 7, ""},
      {{"HTTP/1.1 200 OK\r\n", "Content-Length: 7\r\n", "Content-Length: 8\r\n"}, true, -1, ""},
      {{"HTTP/1.1 200 OK\r\n", "Content-Length: 7, 8\r\n"}, true, -1, ""},
      {{"HTTP/1.1 200 OK\r\n", "Content-Length: -7\r\n"}, true, -1, ""},
      {{"HTTP/1.1 200 OK\r\n", "Content-Length: \r\n"}, true, -1, ""},
      {{"HTTP/1.1 200 OK\r\n", "Content-Encoding:  GZip \r\n"}, false, -1, "gzip"},
      // A redirect's headers do not count for the reply after it.
      {{"HTTP/1.1 302 Found\r\n", "Content-Length: 3\r\n", "Content-Encoding: br\r\n", "\r\n", "HTTP/1.1 200 OK\r\n",
        "Content-Length: 9\r\n"},
       false, 9, ""},
  };
  for (const Case& c : cases) {
    ReplyHeaders headers;
    for (const std::string& line : c.lines) headers.addLine(line.data(), line.size());
    EXPECT_EQ(headers.lengthConflicts(), c.conflicts) << c.lines.back();
    EXPECT_EQ(headers.contentLength(), c.length) << c.lines.back();
    EXPECT_EQ(headers.contentEncoding(), c.encoding) << c.lines.back();
  }
}

}  // namespace
}  // namespace network
}  // namespace engine
