// The lobby's guest picture choice through the desktop host: the gallery and
// camera buttons open the host's gallery and camera, and the path the host
// sends back becomes the stored avatar picture (the gallery's also goes out
// in the vCard). Screenshots go to screenshots/social/.

#include "Classes/ui/social/GuestPicture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/social/GuestChoosePictureDialog.h"
#include "Classes/ui/social/ImagePicker.h"
#include "SocialFixture.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Menu.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

namespace {

// Keeps each published vCard as name and path joined by a bar, so one comparison covers both. An
// empty path still leaves a visible entry, "Guest 7|", which differs from no vCard at all.
class GuestPictureApp : public SocialRecordingApp {
 public:
  GuestPictureApp() {
    hooks.setVcard = [this](const std::string& name, const std::string& picturePath) {
      vcards.push_back(name + "|" + picturePath);
    };
  }
  std::vector<std::string> vcards;
};

// Runs the real chain from a lobby button to the desktop host and back, with only the vCard step
// replaced by a recorder. Results are read from the stored settings and from that recorder.
class GuestPictureTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    useApplication<GuestPictureApp>();
    // The bridge is shared by the whole process, so it is emptied before this test's host is
    // attached to it.
    host::HostBridge::getInstance().clear();
    desktop_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
    // The name expected in front of the bar in the recorded vCards.
    stored()->setStringForKey("guest_name", "Guest 7");
  }
  void TearDown() override {
    // The picker outlives the fixture, so its receiver is dropped first. The host goes next, while
    // the bridge it was given is still in use, and the base fixture is torn down last.
    ImagePicker::getInstance()->setCallBack(nullptr);
    desktop_.reset();
    host::HostBridge::getInstance().clear();
    SocialFixture::TearDown();
  }
  GuestPictureApp* guestApp() const { return static_cast<GuestPictureApp*>(app_.get()); }
  static engine::UserDefault* stored() { return engine::UserDefault::getInstance(); }
  static std::string avatar() { return stored()->getStringForKey("GuestAvatarImageKey", "<none>"); }
  // Counts add up over the life of desktop_, which is new for each test.
  size_t asked(const char* method) const { return desktop_->calls(host::classes::kActivity, method).size(); }
  engine::Node* item(int tag) const {
    engine::Node* menu = child(MainScene::kPictureMenuTag);
    return menu ? menu->getChildByTag(tag) : nullptr;
  }
  // The host answers from its own thread; the path reaches the lobby's receiver on the next tick.
  void hostAnswered() {
    // Ticking before the host is idle could find no path to deliver yet. A failure here leaves
    // only this helper; the calling test goes on.
    ASSERT_TRUE(desktop_->waitIdleForTesting());
    driver_->tick();
  }

  std::unique_ptr<host::DesktopHost> desktop_;
};

TEST_F(GuestPictureTest, TheLobbyButtonsOpenTheHostAndStoreThePicture) {
  runLobby();
  auto* lobby = dynamic_cast<MainScene*>(sceneLayer());
  ASSERT_NE(lobby, nullptr);
  lobby->showChooseMenuButtons();
  driver_->tick();
  ASSERT_NE(item(MainScene::kGalleryItemTag), nullptr);
  ASSERT_NE(item(MainScene::kCameraItemTag), nullptr);
  screenshot("social", "guest_picture_choice");

  // Set before the tap, because the host answers from its own thread and may pick the photo up at
  // once.
  desktop_->setPickedPhoto(folder_ + "gallery.jpg");
  ASSERT_TRUE(driver_->tap(item(MainScene::kGalleryItemTag)));
  EXPECT_EQ(asked("openGallery"), 1u);
  EXPECT_EQ(asked("takePicture"), 0u);
  hostAnswered();
  EXPECT_EQ(avatar(), folder_ + "gallery.jpg");
  EXPECT_EQ(guestApp()->vcards, std::vector<std::string>{"Guest 7|" + folder_ + "gallery.jpg"});

  desktop_->setPickedPhoto(folder_ + "camera.jpg");
  ASSERT_TRUE(driver_->tap(item(MainScene::kCameraItemTag)));
  EXPECT_EQ(asked("takePicture"), 1u);
  hostAnswered();
  EXPECT_EQ(avatar(), folder_ + "camera.jpg");
  EXPECT_EQ(guestApp()->vcards.size(), 1u) << "a camera picture publishes no vCard";
}

TEST_F(GuestPictureTest, WhatEachReceiverDoesWithThePath) {
  struct Row {
    bool gallery;
    const char* path;  // null: the host sent no text
    std::string avatar;
    std::vector<std::string> vcards;
  };
  // A path is stored only when it has text. The gallery still publishes a vCard for an empty path
  // but not for null; the camera publishes none in any row.
  const Row rows[] = {
      {true, "/p/a.jpg", "/p/a.jpg", {"Guest 7|/p/a.jpg"}},
      {true, "", "<none>", {"Guest 7|"}},
      {true, nullptr, "<none>", {}},
      {false, "/p/b.jpg", "/p/b.jpg", {}},
      {false, "", "<none>", {}},
      {false, nullptr, "<none>", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.gallery ? "gallery " : "camera ") + (row.path ? row.path : "<null>"));
    // Every row starts from the same marker, so finding it afterwards proves that nothing was
    // written over it.
    stored()->setStringForKey("GuestAvatarImageKey", "<none>");
    guestApp()->vcards.clear();
    (row.gallery ? guest_picture::galleryPicked : guest_picture::cameraPicked)(row.path);
    EXPECT_EQ(avatar(), row.avatar);
    EXPECT_EQ(guestApp()->vcards, row.vcards);
  }
}

// The chooser hands each choice to its function once, with itself as sender,
// and is gone by then; the back key is "Cancel"; a touch outside its box chooses nothing.
TEST_F(GuestPictureTest, TheChooserHandsOnEachChoiceOnceAndCloses) {
  struct Case {
    const char* name;
    int item;  // 0: the back key
    const char* chosen;
  };
  const Case cases[] = {{"gallery", GuestChoosePictureDialog::kGalleryItemTag, "gallery"},
                        {"camera", GuestChoosePictureDialog::kCameraItemTag, "camera"},
                        {"cancel", GuestChoosePictureDialog::kCancelItemTag, "cancel"},
                        {"back key", 0, "cancel"}};
  runLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> chosen;
    GuestChoosePictureDialog* dialog = GuestChoosePictureDialog::create();
    ASSERT_NE(dialog, nullptr);
    // The sender is only compared with the dialog's address, never used. A wrong one adds a suffix
    // to the entry and so fails the later comparison.
    auto record = [&chosen, dialog](const char* what) {
      return [&chosen, dialog, what](engine::Ref* sender) {
        chosen.push_back(std::string(what) + (sender == dialog ? "" : " (another sender)"));
      };
    };
    // The test adds the dialog to no parent itself; after this call and a tick it is expected at
    // its own z-order.
    dialog->createGuestChoosePictureDialog(record("gallery"), record("camera"), record("cancel"));
    driver_->tick();
    EXPECT_EQ(dialog->getLocalZOrder(), GuestChoosePictureDialog::kZOrder);
    engine::Node* menu = driver_->findByTagPath("1/3", dialog);
    ASSERT_NE(menu, nullptr);
    // Checked in the first pass only. The dialog has to survive this touch, since the gallery tap
    // below still needs it.
    if (std::string(c.name) == "gallery") {
      screenshot("social", "guest_picture_chooser");
      driver_->tap(engine::Vec2(4, 4));  // outside the box: the shade takes it, nothing is chosen
      EXPECT_TRUE(chosen.empty());
      ASSERT_NE(driver_->findByTagPath("1/3", dialog), nullptr);
    }
    if (c.item) {
      ASSERT_TRUE(driver_->tap(menu->getChildByTag(c.item)));
    } else {
      driver_->pressBack();
    }
    // Comparing the whole list also catches a choice handed on twice.
    EXPECT_EQ(chosen, std::vector<std::string>{c.chosen});
    driver_->tick();
    // The dialog may already be destroyed, so the scene is searched by type and the old pointer is
    // left alone.
    for (engine::Node* node : sceneLayer()->getChildren()) {
      EXPECT_EQ(dynamic_cast<GuestChoosePictureDialog*>(node), nullptr) << "the dialog is gone";
    }
  }
}

}  // namespace
