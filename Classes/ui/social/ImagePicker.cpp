// ImagePicker: the host activity's camera and gallery, and the picked path.
#include "ImagePicker.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "velmo/JniHelper.h"

namespace {

// The activity object the instance methods are called on (the bridge
// reaches the one activity by its class).
void getJavaActivityJNI() { velmo::jni::call(host::classes::kActivity, "getJavaActivity", "()Ljava/lang/Object;"); }

void cameraButtonPressedJNI() {
  getJavaActivityJNI();
  velmo::jni::callVoid(host::classes::kActivity, "takePicture", "()V");
}

void libraryButtonPressedJNI() {
  getJavaActivityJNI();
  velmo::jni::callVoid(host::classes::kActivity, "openGallery", "()V");
}

}  // namespace

ImagePicker* ImagePicker::getInstance() {
  static ImagePicker picker;
  return &picker;
}

void ImagePicker::installHostCallback() {
  host::native::activity::ImagePathRcv.setHandler([](std::string path) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [path = std::move(path)] { ImagePicker::getInstance()->ImageDone(path.c_str()); });
  });
}

void ImagePicker::showImagePicker(int type) {
  if (type == kCamera) {
    cameraButtonPressedJNI();
  } else {
    libraryButtonPressedJNI();
  }
}

void ImagePicker::setCallBack(Receiver receiver) { receiver_ = std::move(receiver); }

void ImagePicker::ImageDone(const char* path) {
  if (!receiver_) return;
  Receiver call = receiver_;  // the receiver may replace itself
  call(path);
}
