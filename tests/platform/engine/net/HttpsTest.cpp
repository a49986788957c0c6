// HTTPS: certificates and host names are checked; a CA file can be given.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "LocalHttpServer.h"
#include "TestCertificate.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace network {
namespace {

using engine_net_test::TestCertificate;

// A transfer that fails and one that never completes both leave succeeded false; done tells them
// apart.
struct Outcome {
  bool done = false, succeeded = false;
  long code = -1;
};

// Sends one GET and runs completions on this thread until it arrives.
Outcome fetch(const std::string& url, const std::string& caFile) {
  // Starts from a new client, so the CA file of an earlier case does not carry over.
  HttpClient::destroyInstance();
  std::mutex mutex;
  std::condition_variable cv;
  std::vector<std::function<void()>> posted;
  HttpClient* client = HttpClient::getInstance();
  // The client calls this from its network thread, so the mutex guards posted. The function is
  // only stored here and is run below, on the calling thread.
  client->setMainThreadPoster([&](std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex);
    posted.push_back(std::move(fn));
    cv.notify_all();
  });
  client->setSSLVerification(caFile);
  Outcome out;
  auto req = HttpRequest::create();
  req->setUrl(url);
  req->setRequestType(HttpRequest::Type::GET);
  req->setResponseCallback([&out](HttpClient*, HttpResponse* r) {
    out.done = true;
    out.succeeded = r->isSucceed();
    out.code = r->getResponseCode();
  });
  client->send(req);
  std::unique_lock<std::mutex> lock(mutex);
  // One request gives one completion, so running the first entry is enough. After 20 seconds
  // without one, out is returned with done still false.
  if (cv.wait_for(lock, std::chrono::seconds(20), [&] { return !posted.empty(); })) posted.front()();
  // The lock is released first because a client thread inside the poster may need it. The client
  // is then destroyed while the locals that the poster refers to still exist.
  lock.unlock();
  HttpClient::destroyInstance();
  return out;
}

TEST(HttpsTest, CertificateAndHostNameAreChecked) {
  TestCertificate good("IP:127.0.0.1");
  TestCertificate otherHost("DNS:elsewhere.invalid");
  struct Case {
    const char* name;
    const TestCertificate& served;
    std::string caFile;
    bool succeeds;
  } cases[] = {
      {"trusted authority", good, good.caFile(), true},
      {"unknown authority", good, "", false},
      {"wrong host name", otherHost, otherHost.caFile(), false},
  };
  for (const auto& c : cases) {
    LocalHttpServer server(c.served.context());
    Outcome out = fetch(server.url("/hello"), c.caFile);
    ASSERT_TRUE(out.done) << c.name;
    EXPECT_EQ(out.succeeded, c.succeeds) << c.name;
    EXPECT_EQ(out.code, c.succeeds ? 200 : 0) << c.name;
  }
}

}  // namespace
}  // namespace network
}  // namespace engine
