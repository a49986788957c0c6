#include "LuaManager.h"

#include <cctype>
#include <cstdarg>

#include "DeviceHelper.h"
#include "Log.h"
#include "LuaHelper.h"
#include "jingle/buzz/XmlElement.h"

namespace velmo {

namespace {

LuaManager* s_instance = nullptr;

constexpr const char* kSecureScheme = "https://";

}  // namespace

LuaManager* LuaManager::getInstance() {
  if (s_instance == nullptr) s_instance = new LuaManager();
  return s_instance;
}

void LuaManager::destruct() {
  delete s_instance;
  s_instance = nullptr;
}

LuaManager::LuaManager() { fillClientInfoMap(); }

LuaManager::~LuaManager() {
  for (auto& entry : helpersByUrl) delete entry.second;
  helpersByUrl.clear();
  loadingHelpers_.clear();
}

void LuaManager::fillClientInfoMap() {
  DeviceHelper* device = DeviceHelper::getInstance();
  clientInfo["userId"] = device->getUserID();
  clientInfo["androidId"] = device->getAndroidId();
}

std::string LuaManager::getClientInfo(const std::string& key) const {
  auto found = clientInfo.find(key);
  return found == clientInfo.end() ? std::string() : found->second;
}

void LuaManager::fillWhiteListedServers(const std::vector<std::string>& servers) { whiteListedServers = servers; }

bool LuaManager::isServerWhiteListed(const std::string& url) const {
  const std::string scheme = kSecureScheme;
  if (url.compare(0, scheme.size(), scheme) != 0) return false;
  for (const std::string& server : whiteListedServers) {
    if (server.empty() || url.compare(scheme.size(), server.size(), server) != 0) continue;
    size_t at = scheme.size() + server.size();
    if (at == url.size() || url[at] == '/') return true;
    if (url[at] != ':') continue;
    // A port: digits, then the path or the end. Anything else (such as
    // "name:x@other.host") would name another host.
    size_t end = at + 1;
    while (end < url.size() && std::isdigit(static_cast<unsigned char>(url[end]))) ++end;
    if (end > at + 1 && (end == url.size() || url[end] == '/')) return true;
  }
  return false;
}

void LuaManager::initializeLua(const std::string& url, Done done) {
  auto entered = helpersByUrl.find(url);
  if (entered != helpersByUrl.end()) {
    if (entered->second->isLuaInitialized()) {
      if (done) done(true);
      return;
    }
    initializeLuaHelper(entered->second, url, std::move(done));
    return;
  }
  auto& slot = loadingHelpers_[url];
  if (!slot) slot = std::make_unique<LuaHelper>();
  initializeLuaHelper(slot.get(), url, std::move(done));
}

void LuaManager::initializeLuaHelper(LuaHelper* helper, const std::string& url, Done done) {
  if (!isServerWhiteListed(url)) {
    Log::getInstance()->writeLog(Log::LOG_WARNING, TAG, "script server not white-listed: %s", url.c_str());
    if (done) done(false);
    return;
  }
  auto& waiters = waiting_[url];
  waiters.push_back(std::move(done));
  if (waiters.size() > 1) return;  // a load of this url is already running
  helper->initializeLua(Info{url, ""}, [this, helper, url](bool loaded) {
    if (loaded && helpersByUrl.count(url) == 0) {
      auto owned = loadingHelpers_.find(url);
      if (owned != loadingHelpers_.end() && owned->second.get() == helper) {
        helpersByUrl[url] = owned->second.release();
        // The emptied slot is erased in finishLoad, after this callback.
      } else {
        helpersByUrl[url] = helper;
      }
    }
    finishLoad(url, loaded);
  });
}

void LuaManager::finishLoad(const std::string& url, bool loaded) {
  auto owned = loadingHelpers_.find(url);
  if (owned != loadingHelpers_.end() && !owned->second) loadingHelpers_.erase(owned);
  std::vector<Done> waiters = std::move(waiting_[url]);
  waiting_.erase(url);
  for (Done& done : waiters) {
    if (done) done(loaded);
  }
}

LuaHelper* LuaManager::getLuaHelper(const std::string& url) const {
  auto found = helpersByUrl.find(url);
  return found == helpersByUrl.end() ? nullptr : found->second;
}

bool LuaManager::isLuaInitialized(const std::string& url) const {
  LuaHelper* helper = getLuaHelper(url);
  return helper != nullptr && helper->isLuaInitialized();
}

Response LuaManager::callLuaFuncWithParam(const std::string& url, const char* name, LuaParam* first, ...) {
  std::vector<LuaParam*> params;
  if (first != nullptr) {
    va_list rest;
    va_start(rest, first);
    params.push_back(first);
    while (LuaParam* next = va_arg(rest, LuaParam*)) params.push_back(next);
    va_end(rest);
  }
  LuaHelper* helper = getLuaHelper(url);
  if (helper == nullptr) {
    Response response;
    response.isError = true;
    response.errorMessage = "LuaFile not initialized yet";
    return response;
  }
  return helper->callLuaFuncWithParam(name, params);
}

void LuaManager::registerCppFunction(const std::string& url, const char* name, int (*function)(lua_State*)) {
  if (getLuaHelper(url) != nullptr) LuaHelper::registerCppFunction(name, function);
}

void LuaManager::callOtherLuaInit(const std::string& url, LuaObject* object) {
  std::shared_ptr<LuaObject> owned(object);
  auto callInit = [this, url, owned]() {
    if (LuaHelper* helper = getLuaHelper(url)) {
      LuaParam param(owned.get());
      helper->callLuaFuncWithParam("init", std::vector<LuaParam*>{&param});
    }
  };
  if (getLuaHelper(url) != nullptr) {
    callInit();
    return;
  }
  initializeLua(url, [callInit](bool loaded) {
    if (loaded) callInit();
  });
}

bool LuaManager::isValidXmlName(const std::string& key) {
  if (key.empty()) return false;
  unsigned char first = static_cast<unsigned char>(key[0]);
  if (!std::isalpha(first) && first != '_') return false;
  for (char c : key) {
    unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

std::unique_ptr<buzz::XmlElement> LuaManager::getXmlFromLuaObject(const std::string& ns, const LuaObject& object) {
  auto root = std::make_unique<buzz::XmlElement>(buzz::QName(ns, "luaData"));
  getXmlFromLuaObject(root.get(), ns, object);
  return root;
}

void LuaManager::getXmlFromLuaObject(buzz::XmlElement* parent, const std::string& ns, const LuaObject& object) {
  if (parent == nullptr) return;
  for (const auto& entry : object.values) {
    if (!isValidXmlName(entry.first)) {
      Log::getInstance()->writeLog(Log::LOG_WARNING, TAG, "luaData key is no XML name, left out: %s",
                                   entry.first.c_str());
      continue;
    }
    auto child = std::make_unique<buzz::XmlElement>(buzz::QName(ns, entry.first));
    const LuaParam& value = entry.second;
    switch (value.kind) {
      case LuaParam::KIND_BOOL: child->SetBodyText(value.boolValue ? "1" : "0"); break;
      case LuaParam::KIND_INT: child->SetBodyText(std::to_string(value.intValue)); break;
      case LuaParam::KIND_STRING: child->SetBodyText(value.stringValue); break;
      case LuaParam::KIND_TABLE:
        if (value.object != nullptr) getXmlFromLuaObject(child.get(), ns, *value.object);
        break;
      default: break;
    }
    parent->AddElement(std::move(child));
  }
}

}  // namespace velmo
