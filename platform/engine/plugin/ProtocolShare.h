// Share plug-ins: results as a numeric code and a message through
// ShareResultListener on the main thread. The listener is borrowed.
#pragma once

#include "engine/plugin/PluginProtocol.h"

namespace plugin {

class ShareResultListener {
public:
    virtual ~ShareResultListener() = default;
    // `message` may be null.
    virtual void onShareResult(int code, const char* message) = 0;
};

class ProtocolShare : public PluginProtocol {
public:
    PluginType getPluginType() const override { return PluginType::Share; }
    void setResultListener(ShareResultListener* listener) { _listener = listener; }
    ShareResultListener* getResultListener() const { return _listener; }

protected:
    using PluginProtocol::PluginProtocol;

private:
    ShareResultListener* _listener = nullptr;
};

}  // namespace plugin
