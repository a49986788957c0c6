#pragma once
// Sends texts and pictures to other apps through the plug-in "ShareVia"
// (share kind): a general share, a share limited to a list of apps, a short
// message, WhatsApp, mail, Twitter, and the list of text-only apps. A picture
// is first stored in external storage by the host so the receiving app can
// read it. The plug-in's result codes become three signals to the listeners.
//
// Main thread. One instance from the first getInstance to destruct. The
// plug-in is loaded by the first share operation (a failed load is tried
// again by the next one) and unloaded by destruct. Listeners are borrowed:
// a listener removes itself before it is destroyed, and listeners are not
// added or removed while a signal is delivered.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShareViaListener.h"
#include "engine/plugin/ProtocolShare.h"

class ShareViaHandler : public plugin::ShareResultListener {
 public:
  static constexpr const char* kPluginName = "ShareVia";
  using PathCallback = std::function<void(bool ok, const std::string& path)>;

  static ShareViaHandler* getInstance();
  static void destruct();

  ShareViaHandler(const ShareViaHandler&) = delete;
  ShareViaHandler& operator=(const ShareViaHandler&) = delete;
  ~ShareViaHandler() override;

  // Loads the plug-in unless it is loaded; the handler becomes its result listener.
  void initShare();
  bool isLoaded() const { return s_protocol != nullptr; }

  // The operations with a picture call the plug-in once the picture is
  // stored (at once without one), with the stored path last.
  void share(const std::string& first, const std::string& second, const std::string& imagePath);
  void shareWithShortMessage(const std::string& first, const std::string& second, const std::string& third,
                             const std::string& imagePath);
  void shareWithApplicationList(const std::string& apps, const std::string& second, const std::string& third,
                                const std::string& imagePath);
  void shareWithApplicationList(const std::vector<std::string>& apps, const std::string& second,
                                const std::string& third, const std::string& imagePath);
  void shareViaWhatsApp(const std::string& text);
  void shareViaMail(const std::string& first, const std::string& second, const std::string& third);
  void shareViaTwitter(const std::string& text);
  void fillOnlyTextSharingApps(const std::vector<std::string>& apps);

  // An empty path answers (true, "") at once; otherwise the host stores the
  // file and answers later on the main thread.
  void getExternalStorageImagePath(const std::string& imagePath, PathCallback callback);

  void addListener(ShareViaListener* listener);
  void removeListener(ShareViaListener* listener);
  std::size_t listenerCount() const { return m_listeners.size(); }

  void signalOnShareCancel();
  void signalOnShareClosed();
  void signalOnShareError(ErrorCode code, const std::string& message);

  // The plug-in's results: 2 cancel, 4 closed, 5..8 error 0..3; others nothing.
  void onShareResult(int code, const char* message) override;

  // The texts joined by single commas.
  static std::string joinApps(const std::vector<std::string>& apps);

 private:
  ShareViaHandler() = default;

  // Calls the plug-in, or writes `missingLog` (when not empty) without it.
  void callPlugin(const std::string& operation, const std::vector<std::string>& texts, const char* missingLog);
  // Stores the picture, then calls the plug-in with the stored path appended;
  // a picture that cannot be stored reports "PermissionDenied" instead.
  void shareWithPicture(const std::string& operation, std::vector<std::string> texts, const std::string& imagePath,
                        const char* missingLog);

  static ShareViaHandler* s_instance;
  static plugin::ProtocolShare* s_protocol;  // owned by the plug-in manager while loaded
  static constexpr const char* kLogTag = "ShareViaHandler";
  std::vector<ShareViaListener*> m_listeners;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // late picture answers check it
};
