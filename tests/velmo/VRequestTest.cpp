/*
 * Checks the value types of one download without a server or an engine: the cache key a request
 * builds, the values its constructors set, and the bytes that copied responses share. The
 * callbacks are called by hand here, so the copies are tested apart from any transfer.
 */
#include <gtest/gtest.h>

#include <string>

#include "velmo/VRequest.h"
#include "velmo/VResponse.h"

namespace {

using velmo::VRequest;
using velmo::VResponse;

TEST(VRequestTest, CacheKeyIsTheUrlWithTheExtraKeyAppendedUnescaped) {
  struct Case {
    std::string url, extraKey, key;
  };
  // The join is always a "?", even when the url already has a query, so the third key holds two of
  // them; an empty extra key adds nothing.
  const Case cases[] = {
      {"http://a.example/p.png", "", "http://a.example/p.png"},
      {"http://a.example/p.png", "v2", "http://a.example/p.png?v2"},
      {"http://a.example/p.png?x=1", "a b&c", "http://a.example/p.png?x=1?a b&c"},
  };
  for (const Case& c : cases) {
    VRequest request;
    request.url = c.url;
    request.extraKey = c.extraKey;
    EXPECT_EQ(request.getHashedUrl(), c.key);
  }
}

TEST(VRequestTest, ConstructorsKeepDefaultsAndCopyEverything) {
  VRequest plain;
  EXPECT_EQ(plain.ttl, 86400u);
  EXPECT_FALSE(plain.isPriority);
  EXPECT_FALSE(plain.userFlag);
  EXPECT_EQ(plain.requestId, 0);
  EXPECT_FALSE(plain.callback);

  int called = 0;
  // Two different bools stand around the ttl: the first lands in userFlag, the last in isPriority.
  VRequest request("http://a.example/x", [&called](VResponse*) { ++called; }, "lobby", true, 30, true);
  EXPECT_EQ(request.tag, "lobby");
  EXPECT_TRUE(request.userFlag);
  EXPECT_EQ(request.ttl, 30u);
  EXPECT_TRUE(request.isPriority);
  EXPECT_TRUE(request.extraKey.empty());
  EXPECT_FALSE(request.progressCallback);

  request.requestId = 7;
  request.extraKey = "k";
  request.diskCacheKey = "d";
  request.postData = {{"Data", "1"}};
  request.uploadCallback = [&called](VResponse*) { called += 10; };
  request.progressCallback = [&called](velmo::ProgressUpdate*) { called += 100; };
  VRequest copy(&request);
  EXPECT_EQ(copy.url, request.url);
  EXPECT_EQ(copy.getHashedUrl(), "http://a.example/x?k");
  EXPECT_EQ(copy.diskCacheKey, "d");
  EXPECT_EQ(copy.requestId, 7);
  EXPECT_EQ(copy.postData, request.postData);
  copy.callback(nullptr);
  copy.uploadCallback(nullptr);
  velmo::ProgressUpdate update;
  copy.progressCallback(&update);
  // 1 + 10 + 100: each digit shows that one copied callback ran exactly once.
  EXPECT_EQ(called, 111);
  // The cast selects the copying constructor, which must accept a null source and leave the url
  // empty.
  VRequest fromNull(static_cast<const VRequest*>(nullptr));
  EXPECT_TRUE(fromNull.url.empty());
}

TEST(VResponseTest, CopiesShareTheReceivedBytesUntilTheLastGoes) {
  // The response takes over this raw buffer through its shared pointer, so the test never deletes
  // it.
  auto* bytes = new VResponse::Bytes{'a', 'b'};
  auto* response = new VResponse("http://a.example/x", bytes, 200, false, 0, VResponse::DISK, "t", true);
  EXPECT_EQ(response->medium, VResponse::DISK);
  EXPECT_EQ(response->responseCode, 200);
  EXPECT_TRUE(response->filePath.empty());
  EXPECT_EQ(response->request, nullptr);
  // A weak pointer observes the bytes without keeping them alive.
  std::weak_ptr<VResponse::Bytes> watch = response->data;
  VResponse copy(*response);
  EXPECT_EQ(copy.data.get(), bytes);
  delete response;
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(copy.data->size(), 2u);
  // Assigning an empty response drops the last reference, and the bytes are freed.
  copy = VResponse();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
