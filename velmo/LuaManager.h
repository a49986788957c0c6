#pragma once
// The registry of further scripts that a running script loads by address
// ("callOtherLuaInit"), the client facts scripts may read ("getClientInfo"),
// the white-list of servers scripts may come from, and the converter of a
// LuaObject into the "luaData" XML of a script packet.
//
// Process-wide, main thread only, no locks. Owns the helpers it loads.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LuaObject.h"
#include "LuaParam.h"
#include "Response.h"

struct lua_State;

namespace buzz {
class XmlElement;
}

namespace velmo {

class LuaHelper;

class LuaManager {
 public:
  using Done = std::function<void(bool loaded)>;

  static LuaManager* getInstance();
  // Destroys the manager and its helpers; the next getInstance makes anew.
  static void destruct();
  ~LuaManager();
  LuaManager(const LuaManager&) = delete;
  LuaManager& operator=(const LuaManager&) = delete;

  // "userId" and "androidId", taken once when the manager is made.
  void fillClientInfoMap();
  std::string getClientInfo(const std::string& key) const;

  void fillWhiteListedServers(const std::vector<std::string>& servers);
  // True when the url is "https://" + a listed name, followed by "/", by
  // ":" and a port number (then "/" or the end), or by the end.
  bool isServerWhiteListed(const std::string& url) const;

  // Makes sure the script at the url is loaded, then reports true; false
  // when it is not allowed or cannot be loaded. Calls for a url whose load
  // is running wait for that load. `done` runs once, on the main thread.
  void initializeLua(const std::string& url, Done done);
  void initializeLuaHelper(LuaHelper* helper, const std::string& url, Done done);
  LuaHelper* getLuaHelper(const std::string& url) const;
  bool isLuaInitialized(const std::string& url) const;

  // Calls a global through the helper loaded from the url; without one the
  // response is the error "LuaFile not initialized yet". Null-terminated.
  Response callLuaFuncWithParam(const std::string& url, const char* name, LuaParam* first, ...);
  void registerCppFunction(const std::string& url, const char* name, int (*function)(lua_State*));

  // Loads the url's script when needed and calls its "init" with the object
  // as a table. Takes the object; it is released once "init" ran or the
  // load failed.
  void callOtherLuaInit(const std::string& url, LuaObject* object);

  // A new "luaData" element in the namespace holding the object (see
  // appendLuaObject). The caller owns it.
  static std::unique_ptr<buzz::XmlElement> getXmlFromLuaObject(const std::string& ns, const LuaObject& object);
  // Appends one child per entry, in key order, named by the key: boolean
  // "1"/"0", integer decimal, string as text, table as nested children,
  // other kinds empty. A key that is not a valid XML name (letters, digits,
  // '_', '-', '.', not starting with a digit, '-' or '.') is left out and
  // logged, so a packet never carries malformed XML.
  static void getXmlFromLuaObject(buzz::XmlElement* parent, const std::string& ns, const LuaObject& object);
  static bool isValidXmlName(const std::string& key);

 private:
  LuaManager();
  void finishLoad(const std::string& url, bool loaded);

  std::map<std::string, LuaHelper*> helpersByUrl;
  std::map<std::string, std::string> clientInfo;
  std::vector<std::string> whiteListedServers;
  // Helpers whose script is not loaded (yet): owned here until it loads.
  std::map<std::string, std::unique_ptr<LuaHelper>> loadingHelpers_;
  // Who waits for a running load, by url.
  std::map<std::string, std::vector<Done>> waiting_;
};

}  // namespace velmo
