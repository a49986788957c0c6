/*
 * Creates plug-ins by name through factories, keeps them in a locked table and carries their
 * delayed results to the main thread. loadPlugin fills the table, while native handlers look
 * plug-ins up by host class name from other threads. The mutex covers just the plug-in table; the
 * factories, the deliverer and the key counter are main-thread state.
 */
#include "engine/plugin/PluginManager.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/plugin/DesktopAds.h"
#include "engine/plugin/DesktopAttribution.h"
#include "engine/plugin/DesktopBilling.h"
#include "engine/plugin/DesktopFacebook.h"
#include "engine/plugin/DesktopGoogleLogin.h"
#include "engine/plugin/DesktopLocation.h"
#include "engine/plugin/DesktopShare.h"

namespace plugin {
namespace {
PluginManager* s_instance = nullptr;
}

PluginManager* PluginManager::getInstance() {
    if (!s_instance) {
        s_instance = new PluginManager();
        s_instance->installNativeHandlers();
    }
    return s_instance;
}

void PluginManager::end() {
    // The handlers capture the manager's pointer, so they must go before it is deleted.
    clearNativeHandlers();
    delete s_instance;
    s_instance = nullptr;
}

PluginManager::PluginManager() { registerDesktopPlugins(); }

PluginManager::~PluginManager() {
    // Declared before the lock so that it is destroyed after it: the plug-ins' destructors then
    // run with the mutex released and may call the manager without deadlocking.
    std::map<std::string, std::shared_ptr<PluginProtocol>> gone;
    std::lock_guard<std::mutex> lock(_mutex);
    gone.swap(_plugins);
}

void PluginManager::registerDesktopPlugins() {
    _factories[DesktopFacebook::kName] = [] { return std::make_unique<DesktopFacebook>(); };
    _factories[DesktopGoogleLogin::kName] = [] { return std::make_unique<DesktopGoogleLogin>(); };
    _factories[DesktopBilling::kName] = [] { return std::make_unique<DesktopBilling>(); };
    _factories[DesktopShare::kName] = [] { return std::make_unique<DesktopShare>(); };
    _factories[DesktopAttribution::kName] = [] { return std::make_unique<DesktopAttribution>(); };
    _factories[DesktopLocation::kName] = [] { return std::make_unique<DesktopLocation>(); };
    _factories[DesktopAds::kName] = [] { return std::make_unique<DesktopAds>(); };
}

PluginProtocol* PluginManager::loadPlugin(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _plugins.find(name);
        if (it != _plugins.end()) return it->second.get();
    }
    auto factory = _factories.find(name);
    if (factory == _factories.end()) {
        ENGINE_LOG_WARNING("no plug-in named %s", name.c_str());
        return nullptr;
    }
    // The factory runs without the lock, since the mutex is not recursive and a plug-in's
    // constructor may use the manager. A null result is not stored, so the next load tries again.
    std::shared_ptr<PluginProtocol> made = factory->second();
    if (!made) return nullptr;
    std::lock_guard<std::mutex> lock(_mutex);
    return (_plugins[name] = std::move(made)).get();
}

void PluginManager::unloadPlugin(const std::string& name) {
    std::shared_ptr<PluginProtocol> gone;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _plugins.find(name);
        if (it == _plugins.end()) return;
        // Moved out under the lock but released after the inner block, which keeps the plug-in's
        // destructor outside the mutex.
        gone = std::move(it->second);
        _plugins.erase(it);
    }
    // Destroyed here, or by the last native entry still using it.
}

bool PluginManager::isLoaded(const std::string& name) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _plugins.count(name) != 0;
}

std::shared_ptr<PluginProtocol> PluginManager::findShared(const std::string& className) const {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& [name, p] : _plugins) {
        // Compares the host class name, not the table key: "com/velmo/plugin/ShareVia" finds the
        // plug-in loaded as "ShareVia". The returned copy is made under the lock and keeps the
        // plug-in alive after an unload.
        if (p->getClassName() == className) return p;
    }
    return nullptr;
}

PluginProtocol* PluginManager::findPluginByClassName(const std::string& className) const {
    // The shared hold ends on return, so the pointer is good only while the plug-in stays loaded.
    return findShared(className).get();
}

void PluginManager::registerPlugin(const std::string& name, Factory factory) {
    // Replacing a factory leaves an already loaded plug-in in place; the new one is used at the
    // next load after an unload.
    _factories[name] = std::move(factory);
}

void PluginManager::unregisterPlugin(const std::string& name) {
    unloadPlugin(name);
    _factories.erase(name);
}

void PluginManager::setDeliverer(Deliverer deliverer) { _deliverer = std::move(deliverer); }

void PluginManager::deliver(float delay, std::function<void()> fn) {
    if (_deliverer) {
        _deliverer(delay, std::move(fn));
    } else {
        deliverThroughDirector(delay, std::move(fn));
    }
}

void PluginManager::deliverThroughDirector(float delay, std::function<void()> fn) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (delay <= 0.0f) {
        scheduler->performFunctionInMainThread(std::move(fn));
        return;
    }
    // A fresh key per delayed result, "plugin_result_0" then "plugin_result_1", keeps pending
    // timers on the same target apart.
    const std::string key = "plugin_result_" + std::to_string(_nextKey++);
    // The timer is set from the main-thread queue, so the delay starts counting when that queue
    // runs, not at the call.
    scheduler->performFunctionInMainThread([this, scheduler, key, delay, fn = std::move(fn)] {
        scheduler->scheduleOnce([fn](float) { fn(); }, this, delay, key, engine::TimerSpace::Engine);
    });
}

void PluginManager::resetForTesting() {
    std::map<std::string, std::shared_ptr<PluginProtocol>> gone;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        gone.swap(_plugins);
    }
    // The old plug-ins are destroyed here, outside the lock and while the factories and deliverer
    // are still in place. The key counter is not reset, and neither is the FacebookAgent, which
    // has its own resetForTesting.
    gone.clear();
    _factories.clear();
    registerDesktopPlugins();
    _deliverer = nullptr;
    installNativeHandlers();
}

}  // namespace plugin
