#pragma once
// What a screen that shows sharing implements to hear how a share ended
// (ShareViaHandler::addListener). Main thread.

#include <string>

// The share plug-in's failure kinds, passed through from its result codes
// 5 to 8 as 0 to 3. kPermissionDenied also marks a picture the host could not store.
using ErrorCode = int;
inline constexpr ErrorCode kPermissionDenied = 3;

class ShareViaListener {
 public:
  virtual ~ShareViaListener() = default;
  virtual void onShareCancel() = 0;
  virtual void onShareClosed() = 0;
  virtual void onShareError(ErrorCode code, const std::string& message) = 0;
};
