#pragma once
// The outside services the script bridge reaches: the web manager's
// downloads, cache files and uploads, and the XMPP task that sends script
// packets. They are installed by whoever owns those services (the web
// manager, the XMPP client); an empty hook makes its operation refuse (a
// download reports -1, nothing is uploaded or sent). Main thread only.

#include <functional>
#include <string>

#include "LuaObject.h"

namespace velmo {

class VRequest;

struct LuaBridgeHooks {
  // Starts a download and takes the request. Answers -1 when refused, 0 when
  // the cached copy answered and the callback has already run, otherwise the
  // request id. The callback runs on the main thread.
  std::function<int(VRequest* request)> getWebPage;
  // Cancels a running download; its callback never runs afterwards.
  std::function<void(int requestId)> cancelRequest;
  // Whether the cached copy of the url is on disk.
  std::function<bool(const std::string& url)> isFileExist;
  // The cache file of the url (and extra key).
  std::function<std::string(const std::string& url, const std::string& extraKey)> getCompleteFileName;
  // Posts a form (request->postData) and takes the request.
  std::function<void(VRequest* request)> uploadData;
  // Sends the object as a "luaData" packet to the connected server. `done`
  // runs on the main thread with the success flag and the result object
  // (null when none came; owned by the caller of done for the call only).
  using PacketDone = std::function<void(bool ok, LuaObject* result)>;
  std::function<void(const LuaObject& object, PacketDone done)> sendLuaInfo;
};

}  // namespace velmo
