#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmo/ImageManager.h"
#include "velmo/MD5.h"
#include "WebTestSupport.h"

namespace {

using velmo::ImageManager;

// What one callback received.
struct Got {
  int calls = 0;
  bool null = false;
  std::vector<unsigned char> bytes;
  int order = 0;
};

class ImageManagerTest : public velmo_web_test::WebFixture {
 protected:
  void forgetManagers() override { ImageManager::destroyInstanceForTesting(); }
  static ImageManager* images() { return ImageManager::getInstance(); }

  ImageManager::Callback into(Got* got) {
    return [this, got](std::vector<unsigned char>* bytes) {
      ++got->calls;
      got->order = ++calls_;
      got->null = bytes == nullptr;
      if (bytes != nullptr) got->bytes = *bytes;
    };
  }

  int calls_ = 0;
};

TEST_F(ImageManagerTest, PictureComesFromNetworkThenMemoryThenDisk) {
  const std::string address = url("/pictures/red-2x2.png");
  Got first, second, third;
  EXPECT_GT(images()->getImage(address, into(&first), 3600, "", false), 0);
  ASSERT_TRUE(pump([&] { return first.calls > 0; }));
  ASSERT_FALSE(first.null);
  EXPECT_FALSE(first.bytes.empty());
  EXPECT_EQ(images()->getImage(address, into(&second), 3600, "", false), 0);
  EXPECT_EQ(second.bytes, first.bytes);
  EXPECT_EQ(readText("imagecache.data"), address + " " + std::to_string(kStart + 3600) + "\n");
  EXPECT_EQ(images()->getFilePathFromUrl(address), folder_ + velmo::md5(address) + ".vimg");

  ImageManager::destroyInstanceForTesting();
  EXPECT_EQ(images()->getImage(address, into(&third), 3600, "", false), 0);
  EXPECT_EQ(third.bytes, first.bytes);
  EXPECT_EQ(fetches("/pictures/red-2x2.png"), 1u);
}

TEST_F(ImageManagerTest, NotFoundGivesNullAndCachesNothing) {
  Got got;
  images()->getImage(url("/missing"), into(&got), 3600, "", false);
  ASSERT_TRUE(pump([&] { return got.calls > 0; }));
  EXPECT_TRUE(got.null);
  EXPECT_FALSE(exists("imagecache.data") && !readText("imagecache.data").empty());
  EXPECT_GT(images()->getImage(url("/missing"), into(&got), 3600, "", false), 0);  // not from a cache
}

TEST_F(ImageManagerTest, RequestMadeFromACallbackGetsItsOwnAnswer) {
  const std::string address = url("/missing?again");
  Got first, retry;
  images()->getImage(
      address,
      [&](std::vector<unsigned char>* bytes) {
        ++first.calls;
        EXPECT_GT(images()->getImage(address, into(&retry), 3600, "", false), 0);
      },
      3600, "", false);
  ASSERT_TRUE(pump([&] { return retry.calls > 0; }));
  EXPECT_TRUE(retry.null);
  EXPECT_EQ(fetches("/missing"), 2u);
}

TEST_F(ImageManagerTest, BytesThatAreNoPictureArriveEmptyAndAreNotKept) {
  const std::string address = url("/pictures/not-a-picture.png");
  Got got;
  images()->getImage(address, into(&got), 3600, "", false);
  ASSERT_TRUE(pump([&] { return got.calls > 0; }));
  EXPECT_FALSE(got.null);
  EXPECT_TRUE(got.bytes.empty());
  EXPECT_FALSE(exists(velmo::md5(address) + ".vimg"));
  EXPECT_EQ(readText("imagecache.data").find(address), std::string::npos);
}

TEST_F(ImageManagerTest, TwoRequestsShareOneTransferAndRunInIdOrder) {
  const std::string address = url("/slow?image");
  Got a, b;
  const int first = images()->getImage(address, into(&a), 3600, "", false);
  const int second = images()->getImage(address, into(&b), 3600, "", false);
  EXPECT_LT(first, second);
  ASSERT_TRUE(pump([&] { return a.calls > 0 && b.calls > 0; }));
  EXPECT_EQ(fetches("/slow"), 1u);
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 1);
  EXPECT_LT(a.order, b.order);
}

TEST_F(ImageManagerTest, CancelAllStopsEveryDownload) {
  Got a, b;
  images()->getImage(url("/slow?one"), into(&a), 3600, "", false);
  images()->getImage(url("/slow?two"), into(&b), 3600, "", false);
  EXPECT_EQ(images()->downloadsForTesting(), 2u);
  images()->cancelAll();
  EXPECT_EQ(images()->downloadsForTesting(), 0u);
  // A later request of the same url is answered normally.
  Got later;
  images()->getImage(url("/slow?one"), into(&later), 3600, "", false);
  ASSERT_TRUE(pump([&] { return later.calls > 0; }));
  EXPECT_EQ(a.calls + b.calls, 0);
}

TEST_F(ImageManagerTest, RefusesWithMinusOne) {
  EXPECT_EQ(images()->getImage("", [](std::vector<unsigned char>*) {}, 60, "", false), -1);
  EXPECT_EQ(images()->getImage(url("/pic"), nullptr, 60, "", false), -1);
  images()->setInBackground(true);
  EXPECT_EQ(images()->getImage(url("/pic"), [](std::vector<unsigned char>*) {}, 60, "", false), -1);
}

}  // namespace
