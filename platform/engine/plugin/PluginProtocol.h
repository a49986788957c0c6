// The base of every plug-in: a named object reached by operation names with
// typed parameters. Kinds (user, purchase, share, ads, analytics, generic,
// nearby) derive from it and add their listener interfaces; callers tell the
// kind with dynamic_cast (`dynamic_cast<ProtocolUser*>(p)`).
//
// Lives on the main thread: operations are called there, and results reach
// listeners there through the engine's main-thread queue (deliver), except
// the native callbacks of the generic, nearby and ads kinds, which run on the
// host thread that calls them, as on a phone.
// Owned by the PluginManager from loadPlugin to unloadPlugin; results still
// queued for an unloaded plug-in are dropped.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/plugin/PluginParam.h"

namespace plugin {

enum class PluginType { User, IAP, Share, Ads, Analytics, Generic, Nearby };

// One operation as a plug-in received it.
struct PluginCall {
    std::string operation;
    PluginParams params;
};

class PluginProtocol {
public:
    virtual ~PluginProtocol();
    PluginProtocol(const PluginProtocol&) = delete;
    PluginProtocol& operator=(const PluginProtocol&) = delete;

    const std::string& getPluginName() const { return _name; }
    // The host class of the plug-in; native callbacks find the plug-in by it.
    const std::string& getClassName() const { return _className; }
    virtual PluginType getPluginType() const = 0;
    void setDebugMode(bool debug);
    bool isDebugMode() const;

    // Operations by name. An operation the plug-in does not know does
    // nothing (logged) and answers "", false, 0 or 0.0.
    void callFuncWithParam(const std::string& operation, const PluginParams& params = {});
    std::string callStringFuncWithParam(const std::string& operation, const PluginParams& params = {});
    bool callBoolFuncWithParam(const std::string& operation, const PluginParams& params = {});
    int callIntFuncWithParam(const std::string& operation, const PluginParams& params = {});
    float callFloatFuncWithParam(const std::string& operation, const PluginParams& params = {});

    // Every operation received, oldest first (typed operations of the kinds
    // are recorded under their own names, e.g. "payForProduct").
    std::vector<PluginCall> callsForTesting() const;
    // The received calls of one operation.
    std::vector<PluginCall> callsForTesting(const std::string& operation) const;
    void clearCallsForTesting();

protected:
    PluginProtocol(std::string name, std::string className);

    // Implementation hooks; the defaults log the unknown operation.
    virtual void onCall(const std::string& operation, const PluginParams& params);
    virtual std::string onStringCall(const std::string& operation, const PluginParams& params);
    virtual bool onBoolCall(const std::string& operation, const PluginParams& params);
    virtual int onIntCall(const std::string& operation, const PluginParams& params);
    virtual float onFloatCall(const std::string& operation, const PluginParams& params);

    void record(const std::string& operation, const PluginParams& params);
    // Runs `fn` on the main thread after `delay` seconds of engine time
    // (0: the next tick), unless this plug-in is gone by then.
    void deliver(float delay, std::function<void()> fn);

private:
    void unknown(const std::string& operation) const;

    std::string _name;
    std::string _className;
    bool _debug = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    mutable std::mutex _callsMutex;
    std::vector<PluginCall> _calls;
};

}  // namespace plugin
