// User (sign-in) plug-ins: results come back as a numeric code and a
// message through UserActionListener (the codes are the plug-in's: see the
// desktop plug-ins' headers). The listener is borrowed; clear it before it dies.
#pragma once

#include "engine/plugin/PluginProtocol.h"

namespace plugin {

class ProtocolUser;

class UserActionListener {
public:
    virtual ~UserActionListener() = default;
    // Main thread. `message` may be null (no message).
    virtual void onActionResult(ProtocolUser* plugin, int code, const char* message) = 0;
};

class ProtocolUser : public PluginProtocol {
public:
    PluginType getPluginType() const override { return PluginType::User; }
    void setActionListener(UserActionListener* listener) { _listener = listener; }
    UserActionListener* getActionListener() const { return _listener; }

protected:
    using PluginProtocol::PluginProtocol;
    // Delivers a result to the listener on the main thread after `delay`.
    void deliverResult(float delay, int code, std::string message, bool hasMessage = true);

private:
    UserActionListener* _listener = nullptr;
};

}  // namespace plugin
