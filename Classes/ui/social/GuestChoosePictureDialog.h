#pragma once
// GuestChoosePictureDialog: the small chooser "Select Photo Options:" with
// "Choose From Gallery", "Take Picture" and "Cancel", each handing the
// choice to a function its creator gives (with the dialog as sender). A
// shade over the whole screen claims every touch; the back key does what
// "Cancel" does. No lobby flow opens it yet; the lobby's own photo buttons
// are MainScene::showChooseMenuButtons.
//
// Main thread. The dialog adds itself to the running scene's layer (z-order
// 5000) when made and lives until a choice or the back key removes it.

#include <functional>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class Ref;
}  // namespace engine

class GuestChoosePictureDialog : public engine::Layer {
 public:
  using Choice = std::function<void(engine::Ref* sender)>;
  static constexpr int kZOrder = 5000;
  static constexpr int kShadeTag = 1;
  static constexpr int kBoxTag = 2;
  static constexpr int kMenuTag = 3;
  static constexpr int kTitleItemTag = 10;
  static constexpr int kGalleryItemTag = 11;
  static constexpr int kCameraItemTag = 12;
  static constexpr int kCancelItemTag = 13;

  // A new dialog with its shade and box on the running scene's layer; null without one.
  static GuestChoosePictureDialog* create();
  // Keeps the three functions and builds the menu.
  void createGuestChoosePictureDialog(Choice gallery, Choice camera, Choice cancel);
  // Each removes the dialog, then calls its function with the dialog as sender.
  void galleryPressed(engine::Ref* sender);
  void cameraPressed(engine::Ref* sender);
  void cancelPressed(engine::Ref* sender);
  // Removes the listeners, the shade and the dialog.
  void removeDialog();
  // The shade's touch listener: every touch begins on it and is swallowed.
  void acceptTouchesOnPopUp();

 protected:
  GuestChoosePictureDialog() = default;
  ~GuestChoosePictureDialog() override;

 private:
  bool build();
  void choose(const Choice& choice);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  engine::LayerColor* shade_ = nullptr;  // owned by the tree
  engine::LayerColor* box_ = nullptr;    // owned by the tree
  Choice gallery_, camera_, cancel_;
  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained
};
