#ifndef JINGLE_BUZZ_STATUS_H_
#define JINGLE_BUZZ_STATUS_H_

#include <string>

#include "jingle/buzz/Jid.h"

namespace buzz {

// A presence status: who, whether available, how (show), the texts, the
// priority and the capabilities announced. A plain value; the presence
// task turns it into a presence stanza.
class Status {
 public:
  enum Show {
    SHOW_NONE = 0,
    SHOW_OFFLINE = 1,
    SHOW_XA = 2,
    SHOW_AWAY = 3,
    SHOW_DND = 4,
    SHOW_ONLINE = 5,
    SHOW_CHAT = 6,
  };

  const Jid& jid() const { return jid_; }
  void set_jid(const Jid& jid) { jid_ = jid; }
  bool available() const { return available_; }
  void set_available(bool available) { available_ = available; }
  int show() const { return show_; }
  void set_show(int show) { show_ = show; }
  const std::string& status() const { return status_; }
  void set_status(const std::string& status) { status_ = status; }
  const std::string& nick() const { return nick_; }
  void set_nick(const std::string& nick) { nick_ = nick; }
  int priority() const { return priority_; }
  void set_priority(int priority) { priority_ = priority; }
  bool know_capabilities() const { return know_capabilities_; }
  void set_know_capabilities(bool know) { know_capabilities_ = know; }
  bool is_google_client() const { return is_google_client_; }
  void set_is_google_client(bool google) { is_google_client_ = google; }
  bool voice_capability() const { return voice_capability_; }
  void set_voice_capability(bool on) { voice_capability_ = on; }
  bool pmuc_capability() const { return pmuc_capability_; }
  void set_pmuc_capability(bool on) { pmuc_capability_ = on; }
  bool video_capability() const { return video_capability_; }
  void set_video_capability(bool on) { video_capability_ = on; }
  bool camera_capability() const { return camera_capability_; }
  void set_camera_capability(bool on) { camera_capability_ = on; }
  const std::string& version() const { return version_; }
  void set_version(const std::string& version) { version_ = version; }

 private:
  Jid jid_;
  bool available_ = false;
  int show_ = SHOW_NONE;
  std::string status_;
  std::string nick_;
  int priority_ = 0;
  bool know_capabilities_ = false;
  bool is_google_client_ = false;
  bool voice_capability_ = false;
  bool pmuc_capability_ = false;
  bool video_capability_ = false;
  bool camera_capability_ = false;
  std::string version_;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_STATUS_H_
