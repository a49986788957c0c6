/*
 * Routes named operations to the virtual hook for their return type, after adding each to a call
 * list guarded by a mutex. The default hooks log the operation and return an empty value, so a
 * derived kind overrides just the hooks it needs. Results travel the other way through deliver,
 * which queues a function with the PluginManager and ties it to a shared flag that the destructor
 * clears.
 */
#include "engine/plugin/PluginProtocol.h"

#include "engine/core/Log.h"
#include "engine/plugin/PluginManager.h"

namespace plugin {

PluginProtocol::PluginProtocol(std::string name, std::string className)
    : _name(std::move(name)), _className(std::move(className)) {}

// Runs after the derived parts are destroyed; from here on queued results see false and are
// skipped.
PluginProtocol::~PluginProtocol() { *_alive = false; }

void PluginProtocol::setDebugMode(bool debug) {
    // Recorded like an operation, but no hook is called.
    record("setDebugMode", {PluginParam(debug)});
    _debug = debug;
}

bool PluginProtocol::isDebugMode() const { return _debug; }

void PluginProtocol::callFuncWithParam(const std::string& operation, const PluginParams& params) {
    // Recording comes first, so unknown operations are listed too. The lock is released before the
    // hook runs, so a hook may itself call record without deadlock.
    record(operation, params);
    onCall(operation, params);
}

std::string PluginProtocol::callStringFuncWithParam(const std::string& operation, const PluginParams& params) {
    record(operation, params);
    return onStringCall(operation, params);
}

bool PluginProtocol::callBoolFuncWithParam(const std::string& operation, const PluginParams& params) {
    record(operation, params);
    return onBoolCall(operation, params);
}

int PluginProtocol::callIntFuncWithParam(const std::string& operation, const PluginParams& params) {
    record(operation, params);
    return onIntCall(operation, params);
}

float PluginProtocol::callFloatFuncWithParam(const std::string& operation, const PluginParams& params) {
    record(operation, params);
    return onFloatCall(operation, params);
}

void PluginProtocol::onCall(const std::string& operation, const PluginParams&) { unknown(operation); }

std::string PluginProtocol::onStringCall(const std::string& operation, const PluginParams&) {
    unknown(operation);
    return {};
}

bool PluginProtocol::onBoolCall(const std::string& operation, const PluginParams&) {
    unknown(operation);
    return false;
}

int PluginProtocol::onIntCall(const std::string& operation, const PluginParams&) {
    unknown(operation);
    return 0;
}

float PluginProtocol::onFloatCall(const std::string& operation, const PluginParams&) {
    unknown(operation);
    return 0.0f;
}

void PluginProtocol::unknown(const std::string& operation) const {
    ENGINE_LOG_WARNING("plug-in %s has no operation %s", _name.c_str(), operation.c_str());
}

void PluginProtocol::record(const std::string& operation, const PluginParams& params) {
    std::lock_guard<std::mutex> lock(_callsMutex);
    _calls.push_back({operation, params});
}

std::vector<PluginCall> PluginProtocol::callsForTesting() const {
    std::lock_guard<std::mutex> lock(_callsMutex);
    // Returns a copy made under the lock, so the caller can walk it while further calls are
    // recorded.
    return _calls;
}

std::vector<PluginCall> PluginProtocol::callsForTesting(const std::string& operation) const {
    // Locks and filters here instead of calling the other overload under the lock: std::mutex is
    // not recursive.
    std::lock_guard<std::mutex> lock(_callsMutex);
    std::vector<PluginCall> out;
    for (const auto& c : _calls) {
        if (c.operation == operation) out.push_back(c);
    }
    return out;
}

void PluginProtocol::clearCallsForTesting() {
    std::lock_guard<std::mutex> lock(_callsMutex);
    _calls.clear();
}

void PluginProtocol::deliver(float delay, std::function<void()> fn) {
    // The queued function holds the flag weakly and never touches the plug-in before testing it.
    // An expired flag means the members are gone; a false one means destruction has begun.
    std::weak_ptr<bool> alive = _alive;
    PluginManager::getInstance()->deliver(delay, [alive, fn = std::move(fn)] {
        auto a = alive.lock();
        if (a && *a) fn();
    });
}

}  // namespace plugin
