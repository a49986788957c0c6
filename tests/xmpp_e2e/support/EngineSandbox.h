#pragma once
// The engine's stores of one test in a fresh folder of its own: the writable
// path pointed there, UserDefault and SecureStore reloaded (empty), the
// resolver's cache cleared; Close() (also run by the destructor) resets the
// Director, the file utilities and the stores and removes the folder.
//
// Main thread only. One open sandbox at a time per process (the stores are
// process-wide); the session object must be gone before Close().

#include <string>

namespace rummy_test {

class EngineSandbox {
 public:
  EngineSandbox() = default;
  ~EngineSandbox() { Close(); }
  EngineSandbox(const EngineSandbox&) = delete;
  EngineSandbox& operator=(const EngineSandbox&) = delete;

  // Makes a fresh "<prefix>-XXXXXX" temp folder (or uses `folder`, which
  // the caller owns and removes, when given) and points the stores at it;
  // false when no folder could be made.
  bool Open(const std::string& prefix, const std::string& folder = "");
  void Close();

  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  bool owned_ = false;
  bool open_ = false;
};

}  // namespace rummy_test
