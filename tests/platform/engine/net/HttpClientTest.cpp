/*
 * Sends requests to a local server and checks what reaches the response callback. The client posts
 * its completions to queue_, and they run only while the test thread pumps that queue, so a test
 * decides when a callback can happen. request() builds a request whose callback copies the
 * response into a Completion owned by the test, and await() pumps until it is filled. Where timing
 * matters, waitForRequests() uses the server's own record to show that a transfer is under way.
 * The shared client is destroyed before and after each test, so settings and queued work do not
 * carry over.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "LocalHttpServer.h"
#include "TestMainQueue.h"

namespace engine {
namespace network {
namespace {

using engine_net_test::TestMainQueue;

struct Completion {
  bool called = false;
  // Counted apart from called, so a completion delivered twice would show.
  int calls = 0;
  bool succeeded = false;
  long code = -1;
  std::string body, headers, error, tag;
  std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HttpClient::destroyInstance();
    client()->setMainThreadPoster([this](std::function<void()> fn) { queue_.post(std::move(fn)); });
  }
  void TearDown() override { HttpClient::destroyInstance(); }
  HttpClient* client() { return HttpClient::getInstance(); }

  // The callback keeps the bare pointer, so the Completion must live until the callback has run or
  // the client has been destroyed.
  std::shared_ptr<HttpRequest> request(const std::string& url, HttpRequest::Type type,
                                       Completion* out) {
    auto req = HttpRequest::create();
    req->setUrl(url);
    req->setRequestType(type);
    // The callback reads the tag back through the response, which shows that a response leads to
    // the request it belongs to.
    req->setTag("t:" + url);
    req->setResponseCallback([out](HttpClient*, HttpResponse* response) {
      out->called = true;
      out->calls++;
      out->succeeded = response->isSucceed();
      out->code = response->getResponseCode();
      out->body = response->getResponseDataString();
      const auto& h = response->getResponseHeader();
      out->headers.assign(h.begin(), h.end());
      out->error = response->getErrorBuffer();
      out->tag = response->getHttpRequest()->getTag();
      out->thread = std::this_thread::get_id();
    });
    return req;
  }
  // Waits (generously) until the server has received `count` requests.
  void waitForRequests(std::size_t count) {
    // The server gives no signal when a request arrives, so its record is polled every
    // millisecond, for 20 seconds at most.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server_.received().size() < count && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(server_.received().size(), count);
  }
  bool await(const Completion& c) {
    return queue_.pumpUntil([&c] { return c.called; });
  }

  TestMainQueue queue_;
  LocalHttpServer server_;
};

TEST_F(HttpClientTest, GetSucceedsAndCompletesOnTheMainThread) {
  Completion done;
  client()->send(request(server_.url("/hello"), HttpRequest::Type::GET, &done));
  ASSERT_TRUE(await(done));
  EXPECT_TRUE(done.succeeded);
  EXPECT_EQ(done.code, 200);
  EXPECT_EQ(done.body, "hello");
  EXPECT_NE(done.headers.find("X-Test: yes"), std::string::npos);
  EXPECT_EQ(done.error, "");
  EXPECT_EQ(done.tag, "t:" + server_.url("/hello"));
  EXPECT_EQ(done.thread, std::this_thread::get_id());
  EXPECT_EQ(done.calls, 1);
}

TEST_F(HttpClientTest, PostBodyArrivesAsSentWithHeaders) {
  // The body is 23 bytes with a zero byte after the first 16. Code that took it for a C string
  // would send only those 16.
  const std::string body = std::string("user=a%20b&zero=") + '\0' + "&end=1";
  Completion done;
  auto req = request(server_.url("/echo"), HttpRequest::Type::POST, &done);
  req->setRequestData(body.data(), body.size());
  req->setHeaders({"X-Client: rummy"});
  client()->send(req);
  ASSERT_TRUE(await(done));
  EXPECT_EQ(done.code, 200);
  EXPECT_EQ(done.body, body);
  auto got = server_.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].body, body);
  EXPECT_NE(got[0].headers.find("X-Client: rummy"), std::string::npos);
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
  // The short limits let the /hang case fail soon instead of after the default read time-out of 60
  // seconds.
  client()->setTimeoutsForTesting(2000, 300);
  struct Case {
    std::string name, url;
    long code;
    // Only the 404 case keeps a code and a body, because there a full reply arrived. The others
    // end without a usable reply, so they report code 0, an empty body and an error text.
    std::string body;
  } cases[] = {
      {"404", server_.url("/missing"), 404, "not here"},
      {"refused", "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/x", 0, ""},
      {"time-out", server_.url("/hang"), 0, ""},
      {"not http", "file:///etc/passwd", 0, ""},
  };
  for (const auto& c : cases) {
    Completion done;
    client()->send(request(c.url, HttpRequest::Type::GET, &done));
    ASSERT_TRUE(await(done)) << c.name;
    EXPECT_FALSE(done.succeeded) << c.name;
    EXPECT_EQ(done.code, c.code) << c.name;
    EXPECT_EQ(done.body, c.body) << c.name;
    EXPECT_FALSE(done.error.empty()) << c.name;
    EXPECT_EQ(done.thread, std::this_thread::get_id()) << c.name;
  }
}

// On one network thread the queue's order shows: sending order, the
// immediate request first.
TEST_F(HttpClientTest, TransfersStartInSendingOrderAndImmediateGoesFirst) {
  // With a single transfer at a time, requests complete in the order they start, so the order of
  // the callbacks shows the order of the queue.
  client()->setParallelTransfersForTesting(1);
  client()->setTimeoutsForTesting(2000, 300);
  std::vector<std::string> order;
  auto make = [&](const std::string& path) {
    auto req = HttpRequest::create();
    req->setUrl(server_.url(path));
    req->setRequestType(HttpRequest::Type::GET);
    req->setResponseCallback([&order, path](HttpClient*, HttpResponse*) { order.push_back(path); });
    return req;
  };
  client()->send(make("/hang"));  // keeps the network thread busy while we queue
  // /hang must have left the queue before the others are sent. If it were still waiting,
  // sendImmediate() could put /first ahead of it and the expected order would not hold.
  waitForRequests(1);
  client()->send(make("/a"));
  client()->send(make("/b"));
  client()->sendImmediate(make("/first"));
  // The fourth completion is that of /hang itself: its time-out also calls the callback, and frees
  // the network thread for the rest.
  ASSERT_TRUE(queue_.pumpUntil([&] { return order.size() == 4; }));
  EXPECT_EQ(order, (std::vector<std::string>{"/hang", "/first", "/a", "/b"}));
}

// A reply dripping at 1,100 bytes a second, just above the stall floor,
// holds only its own network thread: small requests sent behind it finish
// while it still runs, and it ends by its own read time-out.
TEST_F(HttpClientTest, ASlowDownloadNeverHoldsTheRequestsBehindIt) {
  client()->setTimeoutsForTesting(2000, 1500);
  std::vector<std::string> order;
  auto make = [&](const std::string& path, Completion* out) {
    auto req = request(server_.url(path), HttpRequest::Type::GET, out);
    // Wraps the callback that request() installed: the new one notes the path first, then passes
    // the response on to fill the Completion.
    auto callback = req->getResponseCallback();
    req->setResponseCallback([&order, path, callback](HttpClient* c, HttpResponse* r) {
      order.push_back(path);
      callback(c, r);
    });
    return req;
  };
  // Two more small requests than there are network threads, so some threads must serve more than
  // one. With the slow one that makes kParallelTransfers + 3 completions.
  Completion slow, small[HttpClient::kParallelTransfers + 2];
  // A million bytes at 1,100 a second would take about 15 minutes, so this transfer cannot finish
  // before its time-out.
  client()->send(make("/drip/1000000", &slow));
  waitForRequests(1);
  for (Completion& each : small) client()->send(make("/hello", &each));
  // Waits for the slow request alone. The size check after it then proves that every small one had
  // already completed.
  ASSERT_TRUE(queue_.pumpUntil([&] { return slow.called; }));
  ASSERT_EQ(order.size(), static_cast<std::size_t>(HttpClient::kParallelTransfers + 3));
  EXPECT_EQ(order.back(), "/drip/1000000");
  for (const Completion& each : small) {
    EXPECT_TRUE(each.succeeded);
    EXPECT_EQ(each.body, "hello");
  }
  EXPECT_FALSE(slow.succeeded);
  EXPECT_EQ(slow.code, 0);
}

TEST_F(HttpClientTest, ClearedCallbackAndDestroyedClientDropTheReply) {
  Completion dropped;
  auto req = request(server_.url("/hello"), HttpRequest::Type::GET, &dropped);
  Completion marker;
  client()->send(req);
  // The completion cannot run until this thread pumps the queue, so the callback is gone by then
  // however far the transfer has got.
  req->setResponseCallback(nullptr);
  client()->send(request(server_.url("/hello"), HttpRequest::Type::GET, &marker));
  ASSERT_TRUE(await(marker));
  EXPECT_FALSE(dropped.called);

  Completion late;
  client()->send(request(server_.url("/hello"), HttpRequest::Type::GET, &late));
  // The server has it; destroy the client before its completion can run.
  waitForRequests(3);
  // The completion may already be posted at this point. Draining the queue afterwards must still
  // leave late untouched.
  HttpClient::destroyInstance();
  queue_.drain();
  EXPECT_FALSE(late.called);
}

TEST_F(HttpClientTest, RefusesRequestsWithoutUrlAndKeepsSettings) {
  // Neither a null request nor one without a URL may reach the server, which the empty record at
  // the end confirms.
  client()->send(nullptr);
  client()->send(HttpRequest::create());
  EXPECT_EQ(client()->getTimeoutForConnect(), 30);
  EXPECT_EQ(client()->getTimeoutForRead(), 60);
  client()->setTimeoutForConnect(5);
  client()->setTimeoutForRead(7);
  client()->setSSLVerification("/tmp/ca.pem");
  EXPECT_EQ(client()->getTimeoutForConnect(), 5);
  EXPECT_EQ(client()->getTimeoutForRead(), 7);
  EXPECT_EQ(client()->getSSLVerification(), "/tmp/ca.pem");
  EXPECT_TRUE(server_.received().empty());
}

}  // namespace
}  // namespace network
}  // namespace engine
