// Loads plug-ins by name and owns them until they are unloaded.
//
// On this desktop build the names resolve to the desktop plug-ins that
// answer as a phone's would ("UserFacebook", "GoogleLoginManager",
// "IAPGooglePlay", "ShareVia", "PluginSingular", "LocationRetriever",
// "PluginAds"); tests may register other factories or remove a name to play
// a phone that lacks the plug-in.
//
// Main thread, except findPluginByClassName, which the native entries call
// from host threads (the plug-in table is locked). The manager also installs
// the handlers of the plug-in native entries of host::native (location,
// nearby, ads): each finds the plug-in by its host class name and calls its
// listener on the calling thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/plugin/PluginProtocol.h"

namespace plugin {

class PluginManager {
public:
    using Factory = std::function<std::unique_ptr<PluginProtocol>()>;
    // Runs a function on the main thread after `delay` seconds of engine time.
    using Deliverer = std::function<void(float delay, std::function<void()> fn)>;

    static PluginManager* getInstance();
    // Unloads every plug-in, removes the native-entry handlers and destroys
    // the manager. Call it while no host thread is reporting to plug-ins.
    static void end();

    // The plug-in of that name, loaded on first use (the same object until
    // it is unloaded); nullptr for a name without a factory.
    PluginProtocol* loadPlugin(const std::string& name);
    void unloadPlugin(const std::string& name);
    bool isLoaded(const std::string& name) const;
    // A loaded plug-in by its host class name, or nullptr. Any thread.
    PluginProtocol* findPluginByClassName(const std::string& className) const;

    void registerPlugin(const std::string& name, Factory factory);
    // Unloads the plug-in and forgets its factory.
    void unregisterPlugin(const std::string& name);

    // Results of the desktop plug-ins go through the deliverer. The default
    // posts to the engine Director's scheduler: its main-thread queue, then,
    // for a delay, a one-shot timer.
    void setDeliverer(Deliverer deliverer);
    void deliver(float delay, std::function<void()> fn);

    // Unloads everything and restores the desktop factories and the default deliverer.
    void resetForTesting();

private:
    PluginManager();
    ~PluginManager();
    void registerDesktopPlugins();
    void installNativeHandlers();
    static void clearNativeHandlers();
    void deliverThroughDirector(float delay, std::function<void()> fn);
    // Keeps the plug-in alive while a native entry uses it on a host thread.
    std::shared_ptr<PluginProtocol> findShared(const std::string& className) const;

    mutable std::mutex _mutex;  // guards _plugins for host-thread lookups
    std::map<std::string, std::shared_ptr<PluginProtocol>> _plugins;
    std::map<std::string, Factory> _factories;
    Deliverer _deliverer;
    unsigned long _nextKey = 0;
};

}  // namespace plugin
