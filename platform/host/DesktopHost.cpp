#include "host/DesktopHost.h"

#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

#include "host/HostLog.h"
#include "host/HostThread.h"

#ifndef RUMMY_APP_VERSION
#define RUMMY_APP_VERSION "0.0.0"
#endif

namespace host {
namespace {

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool isDeviceId(const std::string& s) {
  if (s.size() != 16) return false;
  for (char c : s) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string randomHex(size_t digits) {
  std::random_device rd;
  std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < digits; ++i) out += hex[gen() % 16];
  return out;
}

// A plain file or folder name: no separators, not "." or "..".
bool isPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

const char* DesktopHost::appVersion() { return RUMMY_APP_VERSION; }

DesktopHost::DesktopHost(HostBridge& bridge, std::string writablePath)
    : bridge_(bridge),
      writablePath_(std::move(writablePath)),
      machine_(MachineFacts::read()),
      deviceId_(loadOrCreateDeviceId()),
      thread_(std::make_unique<HostThread>()) {
  // Android-style identifiers derived from the device id, stable across runs.
  later_.advertisingId = deviceId_.substr(0, 8) + "-" + deviceId_.substr(8, 4) + "-4" +
                         deviceId_.substr(12, 3) + "-8" + deviceId_.substr(0, 3) + "-" + deviceId_.substr(4, 12);
  later_.pushToken = "desktop-push-" + deviceId_;
  registerDeviceHelper();
  registerActivity();
  registerActivityQuestions();
  registerOtherClasses();
}

DesktopHost::~DesktopHost() {
  for (const auto& r : registered_) bridge_.unregisterMethod(r.className, r.method, r.signature);
  thread_.reset();  // runs what is queued, then joins
}

std::string DesktopHost::loadOrCreateDeviceId() const {
  if (writablePath_.empty()) return randomHex(16);
  const std::string path = joinPath(writablePath_, kDeviceIdFile);
  {
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id) && isDeviceId(id)) return id;
  }
  const std::string id = randomHex(16);
  std::ofstream out(path, std::ios::trunc);
  out << id << '\n';
  if (!out) log(LogLevel::kWarning, "DesktopHost: cannot write the device id file " + path);
  return id;
}

std::string DesktopHost::makeDownloadFolder(const std::string& name) const {
  if (writablePath_.empty() || !isPlainName(name)) {
    log(LogLevel::kWarning, "DesktopHost: download folder refused: \"" + name + "\"");
    return {};
  }
  const std::string path = joinPath(writablePath_, name);
  if (::mkdir(path.c_str(), 0755) != 0) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  }
  return path;
}

std::string DesktopHost::externalFolder() const {
  if (writablePath_.empty()) return {};
  const std::string folder = joinPath(writablePath_, "external");
  ::mkdir(folder.c_str(), 0755);
  return folder;
}

std::string DesktopHost::storePicture(const std::string& path) const {
  const size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (writablePath_.empty() || !isPlainName(name)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string folder = joinPath(writablePath_, "external");
  ::mkdir(folder.c_str(), 0755);
  const std::string target = joinPath(folder, name);
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << in.rdbuf();
  return out ? target : std::string();
}

void DesktopHost::add(const char* className, const char* method, const char* signature, Compute compute) {
  const std::string key = std::string(className) + "." + method;
  bridge_.registerMethod(className, method, signature, [this, key, compute](const Args& args) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = answers_.find(key);
      if (it != answers_.end()) return it->second;
    }
    return compute(args);
  });
  registered_.push_back({className, method, signature});
}

void DesktopHost::addRecorded(const char* className, const char* method, const char* signature) {
  add(className, method, signature, [](const Args&) { return Value(); });
}

void DesktopHost::setAnswer(const std::string& className, const std::string& method, Value answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_[className + "." + method] = std::move(answer);
}

void DesktopHost::clearAnswer(const std::string& className, const std::string& method) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_.erase(className + "." + method);
}

void DesktopHost::removeMethod(const std::string& className, const std::string& method) {
  for (const auto& r : registered_) {
    if (r.className == className && r.method == method) bridge_.unregisterMethod(className, method, r.signature);
  }
}

std::vector<HostCall> DesktopHost::calls(const std::string& className, const std::string& method) const {
  return bridge_.callsTo(className, method);
}

std::vector<std::string> DesktopHost::openedAddresses() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return opened_;
}

bool DesktopHost::turnsTo(const std::string& orientation) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!choiceKnown_) {
    choiceKnown_ = true;
    rotationFree_ = orientation == "automode";
    return false;
  }
  return rotationFree_ && (orientation == "portrait" || orientation == "landscape");
}

void DesktopHost::later(std::function<void(const Later&)> fn) {
  Later copy;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!later_.autoAnswer) return;
    copy = later_;
  }
  thread_->post([fn = std::move(fn), copy] { fn(copy); });
}

void DesktopHost::setAutoAnswer(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  later_.autoAnswer = on;
}

void DesktopHost::setLocation(bool ok, std::string latitude, std::string longitude) {
  std::lock_guard<std::mutex> lock(mutex_);
  later_.locationOk = ok;
  later_.latitude = std::move(latitude);
  later_.longitude = std::move(longitude);
}

void DesktopHost::setAdvertisingId(std::string id) {
  std::lock_guard<std::mutex> lock(mutex_);
  later_.advertisingId = std::move(id);
}

void DesktopHost::setPushToken(std::string token) {
  std::lock_guard<std::mutex> lock(mutex_);
  later_.pushToken = std::move(token);
}

void DesktopHost::setSafeAreaInsets(int32_t p1, int32_t p2, int32_t p3, int32_t p4) {
  std::lock_guard<std::mutex> lock(mutex_);
  later_.insets[0] = p1;
  later_.insets[1] = p2;
  later_.insets[2] = p3;
  later_.insets[3] = p4;
}

void DesktopHost::setPickedPhoto(std::string path) {
  std::lock_guard<std::mutex> lock(mutex_);
  later_.pickedPhoto = std::move(path);
}

void DesktopHost::setVpnDetected(bool detected) {
  std::lock_guard<std::mutex> lock(mutex_);
  later_.vpn = detected;
}

void DesktopHost::runOnHostThread(std::function<void()> fn) { thread_->post(std::move(fn)); }

bool DesktopHost::waitIdleForTesting() { return thread_->waitIdle(); }

}  // namespace host
