// Photo picking through the desktop host: the type chooses the camera or the
// gallery (a table), and the picked path reaches only the latest receiver, on
// the main thread, after the host answered from its own thread; no path (the
// player gave up) calls nothing.

#include "Classes/ui/social/ImagePicker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SocialFixture.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

namespace {

class ImagePickerTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    host::HostBridge::getInstance().clear();
    desktop_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
  }
  void TearDown() override {
    ImagePicker::getInstance()->setCallBack(nullptr);
    desktop_.reset();
    host::HostBridge::getInstance().clear();
    SocialFixture::TearDown();
  }
  size_t asked(const char* method) const { return desktop_->calls(host::classes::kActivity, method).size(); }
  std::unique_ptr<host::DesktopHost> desktop_;
};

TEST_F(ImagePickerTest, TypeOneOpensTheCameraAndEveryOtherTypeTheGallery) {
  struct Case {
    int type;
    const char* method;
  };
  const Case cases[] = {{1, "takePicture"}, {2, "openGallery"}, {0, "openGallery"}, {7, "openGallery"},
                        {-1, "openGallery"}};
  desktop_->setPickedPhoto("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const size_t camera = asked("takePicture"), gallery = asked("openGallery");
    ImagePicker::getInstance()->showImagePicker(c.type);
    EXPECT_EQ(asked("takePicture"), camera + (std::string(c.method) == "takePicture" ? 1 : 0));
    EXPECT_EQ(asked("openGallery"), gallery + (std::string(c.method) == "openGallery" ? 1 : 0));
  }
}

TEST_F(ImagePickerTest, ThePathReachesTheLatestReceiverOnTheMainThread) {
  std::vector<std::string> first, second;
  std::vector<std::thread::id> threads;
  ImagePicker* picker = ImagePicker::getInstance();
  picker->setCallBack([&first](const char* path) { first.push_back(path ? path : "<null>"); });
  picker->setCallBack([&second, &threads](const char* path) {
    second.push_back(path ? path : "<null>");
    threads.push_back(std::this_thread::get_id());
  });

  desktop_->setPickedPhoto("");  // the player gives up: nothing comes
  picker->showImagePicker(ImagePicker::kGallery);
  ASSERT_TRUE(desktop_->waitIdleForTesting());
  driver_->tick();
  EXPECT_TRUE(second.empty());

  desktop_->setPickedPhoto(folder_ + "picked.jpg");
  picker->showImagePicker(ImagePicker::kCamera);
  ASSERT_TRUE(desktop_->waitIdleForTesting());
  EXPECT_TRUE(second.empty());  // handed to the main thread, not run on the host's
  driver_->tick();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<std::string>{folder_ + "picked.jpg"});
  EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

}  // namespace
