// The rules scripts: the shipped copy of each script at once, the newer copy
// from the static content server when it has arrived and ran. The
// hand-strength script, whose load warms its search for a few hundred
// milliseconds, runs in a state of its own built off the main thread; until
// that state is handed over the helper is not loaded and a throw sends the
// strength of no script.

#include "RummyApplication.h"

#include <optional>
#include <utility>

#include "velmo/Log.h"
#include "velmo/LuaHelper.h"
#include "velmo/LuaManager.h"
#include "velmo/Response.h"
#include "engine/core/UserDefault.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";

// The two scripts: the packaged file run by name and the stored setting
// that keeps the address of the last copy downloaded.
struct ScriptKind {
  const char* name;
  const char* shippedFile;
  const char* storedKey;
  // Loaded in a state of its own, built and warmed off the main thread.
  bool ownState;
};

enum ScriptIndex { kRules = 0, kHandStrength = 1, kScriptCount = 2 };

constexpr ScriptKind kScriptKinds[kScriptCount] = {
    {"rules", "rummy_brain_variation_new.lua", "rummy_brain_lua", false},
    {"hand strength", "hand_rating.lua", "hand_strength_lua", true},
};

// The hash is a version tag: it only becomes part of the address fetched,
// appended after a "?" even when the address already holds a query.
std::string scriptAddress(const std::string& address, const std::string& hash) {
  return hash.empty() ? address : address + "?" + hash;
}

}  // namespace

struct RummyApplication::ScriptsArea {
  struct Slot {
    // The helper in use (shipped or downloaded copy), or none.
    std::unique_ptr<velmo::LuaHelper> helper;
    // The newest download; dropping it cancels it. A failed one stays here,
    // spent, until the next start or the logout.
    std::unique_ptr<velmo::LuaHelper> candidate;
    // Counts starts and logouts: a completion of an older start installs nothing.
    unsigned generation = 0;
  };

  Slot slots[kScriptCount];
  // The rules address and hash of the configuration kept since the last logout.
  std::optional<std::pair<std::string, std::string>> rulesSource;

  // Replaces the slot's helper by one running the shipped file; true when it
  // ran (for a script of its own state: when its build started).
  bool loadShipped(int index);
  // Starts the newest download of the slot; its completion reaches the
  // application's initializeLuaMethod / initializeHandStrengthLuaMethod.
  void startDownload(RummyApplication& app, int index, const std::string& url);
  // Installs the helper when it is the download in flight and it loaded;
  // true when it was installed.
  bool finishDownload(int index, velmo::LuaHelper* helper, const std::string& url, bool success);
};

void RummyApplication::AreaDeleter::operator()(ScriptsArea* area) const { delete area; }

RummyApplication::ScriptsArea& RummyApplication::scriptsArea() {
  if (!m_scripts) m_scripts.reset(new ScriptsArea());
  return *m_scripts;
}

bool RummyApplication::ScriptsArea::loadShipped(int index) {
  Slot& slot = slots[index];
  slot.helper.reset();
  slot.helper = std::make_unique<velmo::LuaHelper>();
  const ScriptKind& kind = kScriptKinds[index];
  if (kind.ownState) {
    slot.helper->setOwnState(true);
    slot.helper->initializeLuaEmbeddedInOwnState(kind.shippedFile, [index](bool ran) {
      if (ran) return;
      velmo::Log::getInstance()->writeLog(velmo::Log::LOG_ERROR, kLogTag, "shipped %s script %s did not run",
                                          kScriptKinds[index].name, kScriptKinds[index].shippedFile);
    });
    return true;
  }
  const bool loaded = slot.helper->initializeLuaEmbeddedInClient(kind.shippedFile);
  if (!loaded) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_ERROR, kLogTag, "shipped %s script %s did not run",
                                        kScriptKinds[index].name, kScriptKinds[index].shippedFile);
  }
  return loaded;
}

void RummyApplication::ScriptsArea::startDownload(RummyApplication& app, int index, const std::string& url) {
  Slot& slot = slots[index];
  const unsigned generation = ++slot.generation;
  slot.candidate.reset();
  slot.candidate = std::make_unique<velmo::LuaHelper>();
  velmo::LuaHelper* candidate = slot.candidate.get();
  candidate->setOwnState(kScriptKinds[index].ownState);
  std::shared_ptr<talk_base::SafetyFlag> alive = app.m_contentAlive.flag();
  RummyApplication* self = &app;
  velmo::Info info;
  info.url = url;
  // The helper fetches only "https://" addresses of white-listed servers
  // (verified by the web manager) and reports false for anything else.
  candidate->initializeLua(info, [self, alive, index, generation, candidate, url](bool loaded) {
    if (!alive->alive() || self->scriptsArea().slots[index].generation != generation) return;
    if (index == kRules) {
      self->initializeLuaMethod(candidate, url, loaded);
    } else {
      self->initializeHandStrengthLuaMethod(candidate, url, loaded);
    }
  });
}

bool RummyApplication::ScriptsArea::finishDownload(int index, velmo::LuaHelper* helper, const std::string& url,
                                                   bool success) {
  Slot& slot = slots[index];
  const ScriptKind& kind = kScriptKinds[index];
  if (helper == nullptr || helper != slot.candidate.get()) return false;
  if (!success) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, kLogTag,
                                        "downloaded %s script not loaded; the shipped copy stays", kind.name);
    // A file that failed while running may have replaced some functions of
    // the shared state already: the shipped copy (the helper in use since
    // this download started) runs again. A state of its own was not touched.
    if (slot.helper && !kind.ownState) slot.helper->initializeLuaEmbeddedInClient(kind.shippedFile);
    return false;
  }
  slot.helper = std::move(slot.candidate);
  engine::UserDefault::getInstance()->setStringForKey(kind.storedKey, url);
  return true;
}

void RummyApplication::setServerContentHosts(const ServerContentHosts& hosts) {
  m_contentHosts = hosts;
  velmo::LuaManager::getInstance()->fillWhiteListedServers(hosts.scriptServers);
}

void RummyApplication::initializeLuaWithUrlAndHash(const std::string& address, const std::string& hash) {
  ScriptsArea& area = scriptsArea();
  area.rulesSource = std::make_pair(address, hash);
  if (address.empty()) return;
  initializeDefaultRummyBrainLua();
  area.startDownload(*this, kRules, scriptAddress(address, hash));
}

void RummyApplication::initializeLuaWithUrlAndHashForHandStrength(const std::string& address,
                                                                  const std::string& hash) {
  if (address.empty()) return;
  handCardStrengthCalcLua();
  scriptsArea().startDownload(*this, kHandStrength, scriptAddress(address, hash));
}

void RummyApplication::initializeDefaultRummyBrainLua() {
  if (scriptsArea().loadShipped(kRules)) luaInitializationSuccess();
}

void RummyApplication::handCardStrengthCalcLua() { scriptsArea().loadShipped(kHandStrength); }

void RummyApplication::initializeLuaMethod(velmo::LuaHelper* helper, const std::string& address, bool success) {
  if (scriptsArea().finishDownload(kRules, helper, address, success)) luaInitializationSuccess();
}

void RummyApplication::initializeHandStrengthLuaMethod(velmo::LuaHelper* helper, const std::string& address,
                                                       bool success) {
  scriptsArea().finishDownload(kHandStrength, helper, address, success);
}

void RummyApplication::luaInitializationSuccess() {
  removeMessageDialog();
  if (m_contentHooks.rulesScriptChanged) m_contentHooks.rulesScriptChanged();
}

void RummyApplication::checkForLuaInitialization() {
  if (!m_scripts || !m_scripts->rulesSource) return;
  const velmo::LuaHelper* rules = m_scripts->slots[kRules].helper.get();
  if (rules != nullptr && rules->isLuaInitialized()) return;
  const std::pair<std::string, std::string> source = *m_scripts->rulesSource;
  initializeLuaWithUrlAndHash(source.first, source.second);
}

void RummyApplication::releaseRulesScriptAtLogout() {
  if (!m_scripts) return;
  ScriptsArea::Slot& rules = m_scripts->slots[kRules];
  ++rules.generation;
  rules.candidate.reset();
  rules.helper.reset();
  m_scripts->rulesSource.reset();
}

velmo::LuaHelper* RummyApplication::getLuaHelperObject() const {
  return m_scripts ? m_scripts->slots[kRules].helper.get() : nullptr;
}

velmo::LuaHelper* RummyApplication::getLuaHelperForStrengthCalcObject() const {
  return m_scripts ? m_scripts->slots[kHandStrength].helper.get() : nullptr;
}

std::string RummyApplication::getHandStrengthLuaVersion() const {
  velmo::LuaHelper* helper = getLuaHelperForStrengthCalcObject();
  if (helper == nullptr || !helper->isLuaInitialized()) return std::string();
  velmo::Response version = helper->callStringLuaFuncWithParam("get_version", nullptr);
  return version.isError ? std::string() : version.stringValue;
}
