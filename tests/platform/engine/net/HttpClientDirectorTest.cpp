// Completions reach the main thread through the Director's main-thread queue:
// they run inside a tick, never on the network thread, never before a tick.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalHttpServer.h"
#include "engine/core/Director.h"
#include "engine/core/TestDriver.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace network {
namespace {

TEST(HttpClientDirectorTest, CompletionRunsInsideADirectorTickOnTheMainThread) {
  TestDriver driver;
  HttpClient::destroyInstance();
  LocalHttpServer server;
  bool done = false;
  long code = 0;
  unsigned long long frameAtCompletion = 0;
  std::thread::id thread;

  auto req = HttpRequest::create();
  req->setUrl(server.url("/missing"));
  req->setRequestType(HttpRequest::Type::GET);
  req->setResponseCallback([&](HttpClient*, HttpResponse* response) {
    done = true;
    code = response->getResponseCode();
    frameAtCompletion = Director::getInstance()->getTotalFrames();
    thread = std::this_thread::get_id();
  });
  const unsigned long long startFrame = Director::getInstance()->getTotalFrames();
  HttpClient::getInstance()->send(req);

  // Give the transfer every chance to finish without ticking: nothing runs.
  auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (server.received().empty() && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(done);

  while (!done && std::chrono::steady_clock::now() < limit) {
    driver.tick(0.016);
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(code, 404);
  EXPECT_EQ(thread, std::this_thread::get_id());
  EXPECT_GT(frameAtCompletion, startFrame);
  HttpClient::destroyInstance();
}

}  // namespace
}  // namespace network
}  // namespace engine
