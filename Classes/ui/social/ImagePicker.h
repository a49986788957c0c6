#pragma once
// ImagePicker: the bridge through which the lobby lets a guest take a photo
// with the camera or choose one from the gallery. It asks the host activity
// to run the camera (type 1) or the gallery (any other type) and hands the
// path of the picked picture, which the host sends later through its native
// callback "ImagePathRcv", to the one receiver. When the player gives up no
// path comes and the receiver stays set.
//
// Main thread: showImagePicker, setCallBack and the receiver. The host may
// answer on any thread; the path is copied and handed to the main thread
// (installHostCallback), since the receivers write stored settings. A path
// that arrives while no receiver is set is dropped. Process-wide.

#include <functional>
#include <string>

class ImagePicker {
 public:
  static constexpr int kCamera = 1;
  static constexpr int kGallery = 2;
  // The receiver gets the path (valid during the call only; a receiver that keeps it copies it).
  using Receiver = std::function<void(const char* path)>;

  static ImagePicker* getInstance();
  // Connects the host's "ImagePathRcv" to the receiver (through the main thread).
  static void installHostCallback();

  // Asks the host for the camera (1) or the gallery (anything else). Returns at once.
  void showImagePicker(int type);
  // Replaces the receiver.
  void setCallBack(Receiver receiver);
  // Calls the receiver with the path (nothing when none is set).
  void ImageDone(const char* path);
  void hideKeyBoard() {}

 private:
  ImagePicker() = default;
  Receiver receiver_;
};
