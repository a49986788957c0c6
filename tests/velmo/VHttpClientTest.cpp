/*
 * Sends real downloads and uploads from VHttpClient to a local HTTP and HTTPS peer and checks what
 * comes back, in what order and on which thread. A request goes into the client's queue, a network
 * thread carries it out, and its progress and result reach the callbacks on the main thread while
 * the test pumps the driver. The callbacks write into an Outcome, and the peer's records show what
 * went over the wire. The peer is shared by the fixture's tests, whereas the client is destroyed
 * after each one. A download's address stays in flight until downloadCallbackCleanUp releases it,
 * so a test that skips the clean-up in the callback must deal with that itself.
 */
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HttpPeer.h"
#include "velmo/VHttpClient.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "VelmoNetTestHelpers.h"
#include "engine/core/TestDriver.h"

namespace {

using velmo::VHttpClient;
using velmo::VRequest;
using velmo::VResponse;
using velmo_net_test::pumpUntil;
using velmo_test::HttpPeer;

// The bytes a download handed on, as text (downloads leave `body` empty).
std::string content(const VResponse& response) {
  // Missing data reads as an empty string, so a failed download can be compared with "" without a
  // null check.
  return response.data ? std::string(response.data->begin(), response.data->end()) : std::string();
}

// What a request saw: its progress, its result and their order.
struct Outcome {
  std::vector<std::string> events;  // "progress" or "result", in arrival order
  std::vector<velmo::ProgressUpdate> progress;
  // A counter and not a flag, so that a result delivered twice shows up.
  int results = 0;
  VResponse response;  // a copy of the last result (its request pointer cleared)
  // Callbacks can only turn this from true to false, so one call on a wrong thread is remembered.
  // It also stays true if no callback ran, so it tells something only once a result has arrived.
  bool onMainThread = true;
  bool done() const { return results > 0; }
};

class VHttpClientTest : public ::testing::Test {
 protected:
  // One peer serves the whole suite. Its records therefore pile up over the tests, which is why
  // SetUp skips the ones already there.
  static void SetUpTestSuite() {
    peer_ = new HttpPeer(std::string(RUMMY_SOURCE_ROOT) + "/tests/velmo/fixtures/http-scenario.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }

  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a peer
    // that did not start.
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    client()->setCertificateAuthorityFile(peer_->caFile());
    peer_->skipExistingRecords();
  }
  // The next getInstance() builds a new client, so a body cap, time-out or thread count set by one
  // test does not reach the next.
  void TearDown() override { VHttpClient::destroyInstance(); }

  static VHttpClient* client() { return VHttpClient::getInstance(); }

  // A download whose result and progress land in `outcome`. With cleanUp the
  // callback ends like the web manager's: the transfer's downloader is released.
  VRequest* download(const std::string& url, Outcome* outcome, bool cleanUp = true) {
    // Taken while the request is built on the test's own thread; the callbacks compare the thread
    // they run on with it.
    const std::thread::id mainThread = std::this_thread::get_id();
    auto* request = new VRequest(
        url,
        [outcome, mainThread, cleanUp, url](VResponse* response) {
          outcome->onMainThread = outcome->onMainThread && std::this_thread::get_id() == mainThread;
          outcome->events.push_back("result");
          ++outcome->results;
          outcome->response = *response;
          // The copy outlives the callback, so it must not keep a pointer to a request that may be
          // gone by then.
          outcome->response.request = nullptr;
          // Releases the address, so the same URL can be sent again. Without this call it stays in
          // flight even after the result was delivered.
          if (cleanUp) VHttpClient::getInstance()->downloadCallbackCleanUp(url);
        },
        "", false, VRequest::kDefaultTtl, false);
    request->progressCallback = [outcome, mainThread](velmo::ProgressUpdate* update) {
      outcome->onMainThread = outcome->onMainThread && std::this_thread::get_id() == mainThread;
      outcome->events.push_back("progress");
      outcome->progress.push_back(*update);
    };
    return request;
  }

  // Unlike a download, an upload gets its form fields in postData and reports through
  // uploadCallback. There is no clean-up by address at the end, and the response's request pointer
  // is not cleared because an upload's response carries none.
  VRequest* upload(const std::string& url, const std::map<std::string, std::string>& fields, Outcome* outcome) {
    const std::thread::id mainThread = std::this_thread::get_id();
    auto* request = new VRequest();
    request->url = url;
    request->postData = fields;
    request->uploadCallback = [outcome, mainThread](VResponse* response) {
      outcome->onMainThread = outcome->onMainThread && std::this_thread::get_id() == mainThread;
      outcome->events.push_back("result");
      ++outcome->results;
      outcome->response = *response;
    };
    return request;
  }

  // Results are delivered on the main thread, so a test has to keep the driver running while it
  // waits; merely sleeping would never see a callback. Returns whether the condition came true in
  // time.
  bool pump(const std::function<bool()>& done) { return pumpUntil(driver_, done); }

  static HttpPeer* peer_;
  engine::TestDriver driver_;
};

HttpPeer* VHttpClientTest::peer_ = nullptr;

TEST_F(VHttpClientTest, DownloadsOverHttpAndHttpsOnTheMainThread) {
  struct Case {
    std::string name;
    std::string url;
    std::string effectiveSuffix;
  };
  // In the redirect case the response keeps the address that was asked for in url, while
  // effectiveUrl names the page that finally answered, so /moved ends in /text.
  const std::vector<Case> cases = {
      {"http", peer_->httpUrl() + "/text", "/text"},
      {"https", peer_->httpsUrl() + "/text", "/text"},
      {"redirect", peer_->httpUrl() + "/moved", "/text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome outcome;
    client()->send(download(c.url, &outcome));
    ASSERT_TRUE(pump([&] { return outcome.done(); }));
    const VResponse& r = outcome.response;
    EXPECT_TRUE(outcome.onMainThread);
    EXPECT_FALSE(r.isError) << r.errorMessage;
    EXPECT_EQ(r.curlCode, 0);
    EXPECT_EQ(r.responseCode, 200);
    ASSERT_NE(r.data, nullptr);
    EXPECT_EQ(content(r), "hello from the peer\n");
    EXPECT_TRUE(r.body.empty());  // the bytes are held once, in data
    EXPECT_EQ(r.contentType, "text/plain; charset=utf-8");
    EXPECT_EQ(r.medium, VResponse::NETWORK);
    EXPECT_EQ(r.url, c.url);
    // Checked first because size() is unsigned: with a shorter address the subtraction below would
    // wrap round to a huge position.
    ASSERT_GE(r.effectiveUrl.size(), c.effectiveSuffix.size());
    EXPECT_EQ(r.effectiveUrl.substr(r.effectiveUrl.size() - c.effectiveSuffix.size()), c.effectiveSuffix);
  }
  const auto records = peer_->records("/text");
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().method, "GET");
  EXPECT_EQ(records.back().headers.at("user-agent"), velmo::VCurlDownloader::kUserAgent);
  EXPECT_EQ(client()->inFlightCountForTesting(), 0u);  // every downloader was cleaned up
}

TEST_F(VHttpClientTest, FailuresAreReportedAsFailures) {
  struct Case {
    std::string name;
    std::string url;
    int curlCode;
    bool trustTestAuthority;
    long timeoutMs;  // whole-transfer limit; the server waits 3 s before the slow reply
  };
  const long kDefault = 120000;
  // The "unknown authority" row uses the HTTPS address that succeeds in the test above; only the
  // trust setting differs. The time-out row allows 500 ms against a reply held back for 3 s. The
  // last row shows that a local file is refused as a protocol instead of being read.
  const std::vector<Case> cases = {
      {"404", peer_->httpUrl() + "/missing", CURLE_HTTP_RETURNED_ERROR, true, kDefault},
      {"refused", "http://127.0.0.1:" + std::to_string(velmo_test::closedPort()) + "/text", CURLE_COULDNT_CONNECT, true,
       kDefault},
      {"time-out", peer_->httpUrl() + "/slow-headers", CURLE_OPERATION_TIMEDOUT, true, 500},
      {"wrong host name", peer_->wrongHostUrl() + "/text", CURLE_PEER_FAILED_VERIFICATION, true, kDefault},
      {"unknown authority", peer_->httpsUrl() + "/text", CURLE_PEER_FAILED_VERIFICATION, false, kDefault},
      {"redirect loop", peer_->httpUrl() + "/loop", CURLE_TOO_MANY_REDIRECTS, true, kDefault},
      {"local file", "file:///etc/hostname", CURLE_UNSUPPORTED_PROTOCOL, true, kDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings stay on the client from one request to the next, so both are set again for each
    // row, before the request is sent.
    client()->setCertificateAuthorityFile(c.trustTestAuthority ? peer_->caFile() : "");
    client()->setTimeoutsForTesting(c.timeoutMs, 20000);
    Outcome outcome;
    client()->send(download(c.url, &outcome));
    ASSERT_TRUE(pump([&] { return outcome.done(); }));
    const VResponse& r = outcome.response;
    EXPECT_TRUE(r.isError);
    EXPECT_EQ(r.curlCode, c.curlCode);
    // For these failures the message is curl's own text for the code. The cap, redirect and length
    // failures tested further down have fixed texts of their own.
    EXPECT_EQ(r.errorMessage, curl_easy_strerror(static_cast<CURLcode>(c.curlCode)));
    EXPECT_EQ(r.data, nullptr);
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(outcome.results, 1);
  }
}

// Bodies are capped by what reaches the client, and a transfer that starts on
// https never follows a redirect to another scheme. The cap is small, so
// nothing big is sent.
TEST_F(VHttpClientTest, BodiesOverTheCapAndRedirectsAwayFromHttpsFail) {
  constexpr std::int64_t kCap = 65536;
  client()->setMaxBodySize(kCap);
  client()->setTimeoutsForTesting(3000, 3000);  // bounds an endless body should the cap ever fail
  struct Case {
    std::string name;
    std::string url;
    int curlCode;           // 0: success
    std::size_t bodySize;   // on success; 0: any size below the cap
    std::string bodyStart;  // on success
  };
  const int kTooLarge = CURLE_FILESIZE_EXCEEDED;
  const std::string kDigits = "0123456789", kText = "hello from the peer\n";
  // The rows around the cap come in pairs, with a declared length and chunked. A chunked reply
  // does not announce its size, so going one byte over 65536 can be noticed only by counting what
  // arrives, whereas a declared length can be judged before the body comes.
  const std::vector<Case> cases = {
      {"at the cap, length declared", peer_->httpUrl() + "/cap-exact", 0, kCap, kDigits},
      {"at the cap, chunked", peer_->httpUrl() + "/cap-exact-chunked", 0, kCap, kDigits},
      {"one byte over, length declared", peer_->httpUrl() + "/cap-over", kTooLarge, 0, ""},
      {"one byte over, chunked", peer_->httpUrl() + "/cap-over-chunked", kTooLarge, 0, ""},
      {"endless body", peer_->httpUrl() + "/endless", kTooLarge, 0, ""},
      {"endless body over https", peer_->httpsUrl() + "/endless", kTooLarge, 0, ""},
      {"1 GiB declared", peer_->httpUrl() + "/declared-huge", kTooLarge, 0, ""},
      // The client asks for no compression and inflates nothing: what arrives
      // (the small gzip member) is what is counted and delivered.
      {"gzip bomb, not inflated", peer_->httpUrl() + "/gzip-bomb", 0, 0, "\x1f\x8b"},
      {"https redirected to http", peer_->httpsUrl() + "/to-http", CURLE_UNSUPPORTED_PROTOCOL, 0, ""},
      {"https redirected to https", peer_->httpsUrl() + "/to-https", 0, kText.size(), kText},
      {"http redirected to https", peer_->httpUrl() + "/to-https", 0, kText.size(), kText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome outcome;
    client()->send(download(c.url, &outcome));
    ASSERT_TRUE(pump([&] { return outcome.done(); }));
    const VResponse& r = outcome.response;
    EXPECT_EQ(r.curlCode, c.curlCode);
    EXPECT_EQ(r.isError, c.curlCode != 0);
    if (c.curlCode == 0) {
      ASSERT_NE(r.data, nullptr);
      // A row with size 0, like the gzip one, leaves the exact size open; the two limits below
      // still apply to it.
      if (c.bodySize != 0) {
        EXPECT_EQ(r.data->size(), c.bodySize) << r.errorMessage;
      }
      EXPECT_LE(r.data->size(), static_cast<std::size_t>(kCap));
      // Growing a buffer by doubling would break this: one of 40000 bytes would go to 80000, past
      // the cap of 65536, even though the body itself fits.
      EXPECT_LE(r.data->capacity(), static_cast<std::size_t>(kCap));  // never grown past the cap
      EXPECT_EQ(content(r).substr(0, c.bodyStart.size()), c.bodyStart);
    } else {
      // A failing row with any code other than kTooLarge is expected to carry the redirect
      // message, so a new kind of failure in the table needs a branch of its own here.
      EXPECT_EQ(r.errorMessage, c.curlCode == kTooLarge ? velmo::VCurlDownloader::kBodyTooLargeError
                                                        : velmo::VCurlDownloader::kRedirectRefusedError);
      EXPECT_EQ(r.data, nullptr);
      EXPECT_TRUE(r.body.empty());
    }
  }
  const auto bomb = peer_->records("/gzip-bomb");
  ASSERT_EQ(bomb.size(), 1u);
  // Header names in the peer's records are looked up in lower case.
  EXPECT_EQ(bomb[0].headers.count("accept-encoding"), 0u);
  // The refused redirect was never followed: /text was fetched only by the
  // two redirects to https.
  EXPECT_EQ(peer_->records("/text").size(), 2u);
}

// Lengths that disagree leave the body's end ambiguous: refused. The client
// asks for no compression and inflates nothing, so a gzip body cut short is
// handed on as the bytes that came (their consumer checks them).
TEST_F(VHttpClientTest, RepliesWithConflictingLengthsFail) {
  struct Case {
    std::string path;
    int curlCode;
    std::string content;  // on success
  };
  const int kConflict = CURLE_WEIRD_SERVER_REPLY;
  // The last row is accepted and delivers its five bytes, so a length that is merely repeated does
  // not count as a conflict.
  const std::vector<Case> cases = {
      {"/conflicting-length", kConflict, ""},
      {"/length-list-conflict", kConflict, ""},
      {"/length-twice", 0, "hello"},
  };
  for (const std::string& base : {peer_->httpUrl(), peer_->httpsUrl()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(base + c.path);
      Outcome outcome;
      client()->send(download(base + c.path, &outcome));
      ASSERT_TRUE(pump([&] { return outcome.done(); }));
      const VResponse& r = outcome.response;
      EXPECT_EQ(r.curlCode, c.curlCode);
      EXPECT_EQ(r.isError, c.curlCode != 0);
      // One comparison serves both outcomes, because content() gives "" when a refused reply has
      // no data.
      EXPECT_EQ(content(r), c.content);
      if (c.curlCode != 0) {
        EXPECT_EQ(r.errorMessage, velmo::VCurlDownloader::kConflictingLengthError);
        EXPECT_EQ(r.data, nullptr);
      }
    }
  }
  Outcome cut;
  client()->send(download(peer_->httpUrl() + "/gzip-cut", &cut));
  ASSERT_TRUE(pump([&] { return cut.done(); }));
  EXPECT_EQ(cut.response.curlCode, 0);
  EXPECT_EQ(content(cut.response).substr(0, 2), "\x1f\x8b");
}

// A server that stalls (16 bytes a second, under the floor of 1,000 for
// 1 s) ends as a failure at the floor, and the quick request queued behind
// it is served, long before the 60 s time-out.
TEST_F(VHttpClientTest, AStalledTransferFailsAndTheNextOneRuns) {
  client()->setTimeoutsForTesting(60000, 60000);
  // The floor is 1000 bytes a second, and staying below it for 1 s ends the transfer. At 16 bytes
  // a second the stalled reply falls under it almost at once.
  client()->setLowSpeedLimitForTesting(1000, 1);
  for (const std::string& url : {peer_->httpUrl() + "/stalled", peer_->httpsUrl() + "/stalled"}) {
    SCOPED_TRACE(url);
    Outcome stalled, quick;
    client()->send(download(url, &stalled));
    client()->send(download(peer_->httpUrl() + "/text?n=behind", &quick));
    // The 15 s limit is what tells the two causes apart: curl reports the same code for the speed
    // floor and for the 60 s time-out, so the code checked below would not show which one struck.
    ASSERT_TRUE(pumpUntil(driver_, [&] { return stalled.done() && quick.done(); }, 15.0));
    EXPECT_TRUE(stalled.response.isError);
    EXPECT_EQ(stalled.response.curlCode, CURLE_OPERATION_TIMEDOUT);
    EXPECT_EQ(stalled.response.data, nullptr);
    EXPECT_FALSE(quick.response.isError) << quick.response.errorMessage;
    EXPECT_EQ(content(quick.response), "hello from the peer\n");
  }
}

// A reply dripping at 1,100 bytes a second, just above the stall floor,
// holds one network thread only: the small downloads and the upload queued
// behind it finish while it still runs, and it ends by its own time-out.
TEST_F(VHttpClientTest, ASlowDownloadNeverHoldsTheRequestsBehindIt) {
  // At 1,100 bytes a second only about 4,400 bytes can arrive in these 4 s, so the dripping reply
  // is ended by the time-out.
  client()->setTimeoutsForTesting(4000, 4000);
  Outcome dripping;
  client()->send(download(peer_->httpUrl() + "/dripping", &dripping));
  // The first progress proves that the slow reply already holds a network thread. Without this
  // wait the small requests might be served before it has started.
  ASSERT_TRUE(pump([&] { return !dripping.progress.empty(); }));
  // One more than the number of parallel transfers, so the small downloads cannot each have a
  // thread to themselves and some must wait their turn.
  Outcome small[VHttpClient::kParallelTransfers + 1], posted;
  for (int i = 0; i < VHttpClient::kParallelTransfers + 1; ++i) {
    client()->send(download(peer_->httpUrl() + "/text?n=small" + std::to_string(i), &small[i]));
  }
  client()->upload(upload(peer_->httpUrl() + "/upload", {{"Data", "form"}}, &posted));
  ASSERT_TRUE(pump([&] {
    return posted.done() && std::all_of(std::begin(small), std::end(small), [](const Outcome& o) { return o.done(); });
  }));
  // Has to be checked before the next pump, which lets the slow transfer run to its end.
  EXPECT_FALSE(dripping.done()) << "the small requests waited for the slow one";
  for (const Outcome& each : small) EXPECT_EQ(content(each.response), "hello from the peer\n");
  EXPECT_FALSE(posted.response.isError) << posted.response.errorMessage;
  ASSERT_TRUE(pump([&] { return dripping.done(); }));
  EXPECT_TRUE(dripping.response.isError);
  EXPECT_EQ(dripping.response.curlCode, CURLE_OPERATION_TIMEDOUT);
}

// An upload's reply is delivered in body, not in data, so the cap has to hold on this path as
// well. The part that had arrived before the limit is dropped, not handed on.
TEST_F(VHttpClientTest, UploadReplyOverTheCapFailsWithoutItsBody) {
  client()->setMaxBodySize(65536);
  client()->setTimeoutsForTesting(3000, 3000);
  Outcome outcome;
  client()->upload(upload(peer_->httpUrl() + "/upload-endless", {{"Data", "x"}}, &outcome));
  ASSERT_TRUE(pump([&] { return outcome.done(); }));
  EXPECT_TRUE(outcome.response.isError);
  EXPECT_EQ(outcome.response.curlCode, CURLE_FILESIZE_EXCEEDED);
  EXPECT_EQ(outcome.response.errorMessage, velmo::VCurlDownloader::kBodyTooLargeError);
  EXPECT_EQ(outcome.response.data, nullptr);
  EXPECT_TRUE(outcome.response.body.empty());
}

TEST_F(VHttpClientTest, TheCapHasADefaultAndRefusesValuesBelowOneByte) {
  EXPECT_EQ(client()->getMaxBodySize(), velmo::TransferOptions::kDefaultMaxBodyBytes);
  EXPECT_EQ(velmo::TransferOptions::kDefaultMaxBodyBytes, 128 * 1024 * 1024);
  // Values below 1 are ignored and not raised to 1: after 0 and -1 the cap is still the default of
  // 134217728 bytes. The smallest value accepted is 1.
  client()->setMaxBodySize(0);
  client()->setMaxBodySize(-1);
  EXPECT_EQ(client()->getMaxBodySize(), velmo::TransferOptions::kDefaultMaxBodyBytes);
  client()->setMaxBodySize(1);
  EXPECT_EQ(client()->getMaxBodySize(), 1);
}

TEST_F(VHttpClientTest, ProgressAlwaysComesBeforeTheResult) {
  Outcome outcome;
  client()->send(download(peer_->httpUrl() + "/large", &outcome));
  ASSERT_TRUE(pump([&] { return outcome.done(); }));
  ASSERT_FALSE(outcome.response.isError) << outcome.response.errorMessage;
  EXPECT_EQ(content(outcome.response).size(), 262144u);
  // At least two reports are needed for the comparison between neighbours below to mean anything.
  ASSERT_GE(outcome.progress.size(), 2u);
  // With "result" in the last place and counted once, whatever came before it must be progress.
  EXPECT_EQ(outcome.events.back(), "result");
  EXPECT_EQ(std::count(outcome.events.begin(), outcome.events.end(), "result"), 1);
  // Starting from 0 with a strict comparison also demands that the first report is above 0
  // percent, so a report before any byte has arrived would fail.
  float last = 0;
  for (const auto& update : outcome.progress) {
    EXPECT_EQ(update.totalSize, 262144.0);
    EXPECT_GT(update.percentage, last);  // a report with an unchanged count is not repeated
    EXPECT_LE(update.percentage, 100.0f);
    last = update.percentage;
  }
  EXPECT_TRUE(outcome.onMainThread);
}

TEST(VCurlDownloaderTest, FormBodiesArePercentEncodedInKeyOrder) {
  struct Case {
    std::map<std::string, std::string> fields;
    std::string body;
  };
  // The map sorts its keys, so "b" given before "a" still comes out as "a=1&b=2&". Each pair ends
  // with "&", the last one too, and no fields give an empty body. Keys are encoded like values:
  // "k&y" becomes "k%26y", which keeps its "&" from splitting the pair.
  const std::vector<Case> cases = {
      {{}, ""},
      {{{"b", "2"}, {"a", "1"}}, "a=1&b=2&"},
      {{{"Data", "X"}}, "Data=X&"},
      {{{"Data", "a b&c=d%+"}}, "Data=a+b%26c%3Dd%25%2B&"},
      {{{"k&y", "\xC3\xBC~-_."}}, "k%26y=%C3%BC~-_.&"},
  };
  for (const Case& c : cases) EXPECT_EQ(velmo::VCurlDownloader::getPostData(c.fields), c.body);
}

TEST_F(VHttpClientTest, UploadsArriveAsTheServerReceivedThem) {
  const std::map<std::string, std::string> fields = {{"Data1", "{\"a\": 1, \"b\": \"x&y=z\"}"},
                                                     {"Data2", "tea & cake, 100%"}};
  Outcome outcome;
  client()->upload(upload(peer_->httpsUrl() + "/upload", fields, &outcome));
  ASSERT_TRUE(pump([&] { return outcome.done(); }));
  const VResponse& r = outcome.response;
  EXPECT_TRUE(outcome.onMainThread);
  EXPECT_FALSE(r.isError) << r.errorMessage;
  EXPECT_EQ(r.body, "stored\n");
  // An upload's response is not tied to its request: the medium stays NONE, and both the request
  // pointer and the address are empty. Code that handles it must know by itself which upload it
  // belongs to.
  EXPECT_EQ(r.medium, VResponse::NONE);
  EXPECT_EQ(r.request, nullptr);
  EXPECT_TRUE(r.url.empty());
  const auto records = peer_->records("/upload");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].method, "POST");
  EXPECT_EQ(records[0].headers.at("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(records[0].body, velmo::VCurlDownloader::getPostData(fields));
  // The form as decoded by the peer must equal the fields that were sent, which shows that quotes,
  // "&", "=" and "%" survive the encoding.
  EXPECT_EQ(records[0].form, fields);
}

// A refusing status makes the response an error but keeps the server's text in body. A download
// answered with 404 differs: it ends with neither data nor body.
TEST_F(VHttpClientTest, RefusedUploadIsAFailureWithTheServersText) {
  Outcome outcome;
  client()->upload(upload(peer_->httpUrl() + "/upload-refused", {{"Data", "x"}}, &outcome));
  ASSERT_TRUE(pump([&] { return outcome.done(); }));
  EXPECT_TRUE(outcome.response.isError);
  EXPECT_EQ(outcome.response.responseCode, 403);
  EXPECT_EQ(outcome.response.body, "refused\n");
}

// While one transfer runs: an upload is queued, then a download jumps ahead of
// it. Each must still go out with its own method.
TEST_F(VHttpClientTest, EachQueuedRequestKeepsItsOwnMethod) {
  Outcome slow, posted, fetched;
  client()->send(download(peer_->httpUrl() + "/slow-body", &slow));
  // Progress shows that the slow download is already running when the other two requests are
  // queued.
  ASSERT_TRUE(pump([&] { return !slow.progress.empty(); }));
  client()->upload(upload(peer_->httpUrl() + "/upload", {{"Data", "form"}}, &posted));
  client()->sendImmediate(download(peer_->httpUrl() + "/text?n=jump", &fetched));
  ASSERT_TRUE(pump([&] { return slow.done() && posted.done() && fetched.done(); }));
  EXPECT_EQ(content(fetched.response), "hello from the peer\n");
  EXPECT_EQ(posted.response.body, "stored\n");
  // With several network threads the order of arrival is not fixed, so the checks look at method,
  // body and query of each request and not at which came first.
  const auto uploads = peer_->records("/upload");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].method, "POST");
  EXPECT_EQ(uploads[0].body, "Data=form&");
  const auto texts = peer_->records("/text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].method, "GET");
  EXPECT_EQ(texts[0].query, "n=jump");
}

// On one network thread the queue's order shows.
TEST_F(VHttpClientTest, SendImmediateGoesFirstAndCancelRemovesAQueuedRequest) {
  // Set before the first request is sent. With a single thread, the order in which the peer sees
  // the requests is the order of the queue.
  client()->setParallelTransfersForTesting(1);
  Outcome slow, b, c, d, e;
  std::vector<std::string> order;
  client()->send(download(peer_->httpUrl() + "/slow-body", &slow));
  ASSERT_TRUE(pump([&] { return !slow.progress.empty(); }));  // running, so not in the queue
  client()->send(download(peer_->httpUrl() + "/text?n=b", &b));
  client()->send(download(peer_->httpUrl() + "/text?n=c", &c));
  client()->send(download(peer_->httpUrl() + "/text?n=d", &d));
  client()->sendImmediate(download(peer_->httpUrl() + "/text?n=e", &e));
  // Removing a queued request is silent: its callback gets no result, not even an error. A running
  // transfer that is cancelled does deliver one.
  client()->cancelRequest(peer_->httpUrl() + "/text?n=c");
  // Four requests were queued behind the running one and "c" was taken out, which leaves e, b and
  // d.
  EXPECT_EQ(client()->queuedCountForTesting(), 3u);
  ASSERT_TRUE(pump([&] { return slow.done() && b.done() && d.done() && e.done(); }));
  std::vector<std::string> queries;
  for (const auto& record : peer_->records("/text")) queries.push_back(record.query);
  EXPECT_EQ(queries, (std::vector<std::string>{"n=e", "n=b", "n=d"}));
  EXPECT_EQ(c.results, 0);
  EXPECT_EQ(client()->inFlightCountForTesting(), 0u);
}

TEST_F(VHttpClientTest, SecondRequestForARunningKeyIsDropped) {
  client()->setParallelTransfersForTesting(1);
  const std::string slowUrl = peer_->httpUrl() + "/slow-body";
  Outcome first, second, after;
  // Without the clean-up the address is still in flight after the first result. The second request
  // is therefore dropped when its turn comes, although the first transfer has ended by then.
  client()->send(download(slowUrl, &first, /*cleanUp=*/false));
  client()->send(download(slowUrl, &second, /*cleanUp=*/false));
  client()->send(download(peer_->httpUrl() + "/text?n=after", &after));
  // Requests run in order, so once the last one is delivered the second has had its turn.
  ASSERT_TRUE(pump([&] { return after.done(); }));
  EXPECT_EQ(first.results, 1);
  // A dropped request reports nothing at all, so a caller must not wait for its callback.
  EXPECT_EQ(second.results, 0);
  EXPECT_EQ(peer_->records("/slow-body").size(), 1u);
  // Releases by hand the address that the callbacks left in flight; the count then falls to 0.
  client()->downloadCallbackCleanUp(slowUrl);
  EXPECT_EQ(client()->inFlightCountForTesting(), 0u);
}

TEST_F(VHttpClientTest, CancelledTransferDeliversOneErrorAndTheKeyRunsAgain) {
  const std::string url = peer_->httpUrl() + "/slow-body";
  Outcome cancelled;
  VRequest* request = download(url, &cancelled);
  // The recording callback is copied before it is replaced, so that the new one can record the
  // update first and then cancel.
  auto progress = request->progressCallback;
  request->progressCallback = [progress, url](velmo::ProgressUpdate* update) {
    progress(update);
    VHttpClient::getInstance()->cancelRequest(url);  // from inside the progress callback
  };
  client()->send(request);
  ASSERT_TRUE(pump([&] { return cancelled.done(); }));
  EXPECT_EQ(cancelled.results, 1);
  EXPECT_EQ(cancelled.progress.size(), 1u);  // no progress after the cancel
  EXPECT_TRUE(cancelled.response.isError);
  EXPECT_EQ(cancelled.response.curlCode, CURLE_ABORTED_BY_CALLBACK);
  // The result callback's clean-up also removes the address from the cancelled ones. If it stayed
  // there, it could affect the next request for the same address, which is sent below and must
  // complete with its 2000 bytes.
  EXPECT_EQ(client()->cancelledCountForTesting(), 0u);  // the callback cleaned it up

  Outcome again;
  client()->send(download(url, &again));
  ASSERT_TRUE(pump([&] { return again.done(); }));
  EXPECT_FALSE(again.response.isError) << again.response.errorMessage;
  EXPECT_EQ(content(again.response).size(), 2000u);
}

TEST_F(VHttpClientTest, DestroyingTheClientAbortsARunningTransfer) {
  client()->setParallelTransfersForTesting(1);
  Outcome slow, queued;
  // With cleanUp off the callback does not touch VHttpClient, which has already been destroyed
  // when the result is delivered.
  client()->send(download(peer_->httpUrl() + "/slow-body", &slow, /*cleanUp=*/false));
  client()->send(download(peer_->httpUrl() + "/text?n=never", &queued, /*cleanUp=*/false));
  ASSERT_TRUE(pump([&] { return !slow.progress.empty(); }));
  // The aborted transfer's result is still waiting for the main thread at this point and arrives
  // in the pump below, without a client. TearDown calls destroyInstance() again, so the call has
  // to work when there is no instance.
  VHttpClient::destroyInstance();  // joins the network thread; the queued request is released
  ASSERT_TRUE(pump([&] { return slow.done(); }));
  EXPECT_TRUE(slow.response.isError);
  // The queued request is discarded without a result, and the peer's empty records show that it
  // was not sent either.
  EXPECT_EQ(queued.results, 0);
  EXPECT_TRUE(peer_->records("/text").empty());
}

}  // namespace
