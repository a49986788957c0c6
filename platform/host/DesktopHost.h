#pragma once
// The desktop stand-in for the phone's Java side. It registers on a
// HostBridge every static method the native core calls, answering as a phone
// would: device facts from this machine, a stable device id kept in a file,
// network up, permissions granted, Indian number formats, the app version of
// the build. Requests that show or send something (alerts, notifications,
// reminders, mail, breadcrumbs, vibration, installs) are only recorded: read
// them back with calls(). An address for the browser is recorded too
// (openedAddresses) and, when a display is there, opened on the desktop. Answers a phone gives later (advertising id,
// location, stored picture, push token, safe area, VPN state, picked photo)
// come through the host::native entries from the host's own thread.
//
// The screen's orientation ("setOrientation"): the first word the app gives
// (at its launch) is the player's choice. "automode" frees the rotation, and
// every "portrait" or "landscape" asked after it turns the desktop's screen
// (native::desktopScreen::orientationAsked, from the host thread), as a phone
// with its rotation free turns. A fixed choice keeps the screen as the player
// holds it: the window keeps the shape the player gives it.
//
// Every answer can be replaced (setAnswer) and every method removed
// (removeMethod), so a test can play any phone.
//
// Threads: methods may be called from any thread. Create and destroy it on
// one thread, while no call into its methods is running; the destructor
// unregisters its methods, runs what is still queued on the host thread and
// joins it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/HostBridge.h"
#include "host/MachineFacts.h"
#include "host/Value.h"

namespace host {

class HostThread;

class DesktopHost {
 public:
  // `writablePath` holds the device-id file, download folders and stored
  // pictures; "" keeps the device id in memory and refuses folder requests.
  DesktopHost(HostBridge& bridge, std::string writablePath);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Replaces the answer of a method (whatever its arguments) until cleared.
  void setAnswer(const std::string& className, const std::string& method, Value answer);
  void clearAnswer(const std::string& className, const std::string& method);
  // Unregisters a method, as though the Java side lacked it.
  void removeMethod(const std::string& className, const std::string& method);
  // The answered calls of one method, oldest first.
  std::vector<HostCall> calls(const std::string& className, const std::string& method) const;

  // Later answers. With auto-answer off (on by default), the requests are
  // recorded only and a test fires the callbacks itself.
  void setAutoAnswer(bool on);
  void setLocation(bool ok, std::string latitude, std::string longitude);
  void setAdvertisingId(std::string id);
  void setPushToken(std::string token);
  void setSafeAreaInsets(int32_t p1, int32_t p2, int32_t p3, int32_t p4);
  void setPickedPhoto(std::string path);  // "" means the user cancels the picker
  void setVpnDetected(bool detected);

  // Runs `fn` on the host thread (a thread that is not the engine's).
  void runOnHostThread(std::function<void()> fn);
  // Waits until the host thread has run everything queued; false on time-out.
  bool waitIdleForTesting();

  // The addresses handed to the system's browser (the engine helper's
  // "openURL"), oldest first. With a display there, each web address was
  // also handed to the desktop's own opener (host/DesktopOpener.h).
  std::vector<std::string> openedAddresses() const;

  const std::string& deviceId() const { return deviceId_; }
  const MachineFacts& machine() const { return machine_; }
  const std::string& writablePath() const { return writablePath_; }

  // The app's version name, from the build.
  static const char* appVersion();
  static constexpr const char* kPackageName = "com.velmo.quandrelo";
  static constexpr const char* kAppName = "Quandrelo";
  static constexpr const char* kDeviceIdFile = "desktop_device_id";

 private:
  using Compute = std::function<Value(const Args&)>;
  struct Registered {
    std::string className, method, signature;
  };
  struct Later {  // the data of answers given later; guarded by mutex_
    bool autoAnswer = true;
    bool locationOk = true;
    std::string latitude = "28.613900", longitude = "77.209000";
    std::string advertisingId, pushToken, pickedPhoto;
    int32_t insets[4] = {0, 0, 0, 0};
    bool vpn = false;
  };

  // Registers a method whose answer is the set answer, else compute(args).
  void add(const char* className, const char* method, const char* signature, Compute compute);
  void addRecorded(const char* className, const char* method, const char* signature);
  void registerDeviceHelper();
  void registerActivity();
  void registerActivityQuestions();
  void registerOtherClasses();
  // Posts `fn` to the host thread when auto-answer is on.
  void later(std::function<void(const Later&)> fn);
  // True when the screen turns for this orientation word (see the top).
  bool turnsTo(const std::string& orientation);
  std::string loadOrCreateDeviceId() const;
  std::string makeDownloadFolder(const std::string& name) const;
  std::string storePicture(const std::string& path) const;
  // <writable>/external, made when missing; "" without a writable folder.
  std::string externalFolder() const;

  HostBridge& bridge_;
  const std::string writablePath_;
  const MachineFacts machine_;
  const std::string deviceId_;
  mutable std::mutex mutex_;
  std::map<std::string, Value> answers_;  // "class.method" -> answer
  std::vector<Registered> registered_;
  Later later_;
  std::vector<std::string> opened_;  // guarded by mutex_
  bool choiceKnown_ = false;          // guarded by mutex_: the first orientation word came
  bool rotationFree_ = false;         // guarded by mutex_: that word was "automode"
  std::unique_ptr<HostThread> thread_;
};

}  // namespace host
