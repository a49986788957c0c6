// Definitions shared by the plug-in kinds.
#include "engine/plugin/ProtocolGeneric.h"
#include "engine/plugin/ProtocolUser.h"

namespace plugin {

// Capturing this relies on deliver dropping the call once the plug-in is gone. The listener is
// read at delivery, so one replaced meanwhile gets the result. hasMessage tells null from an empty
// text.
void ProtocolUser::deliverResult(float delay, int code, std::string message, bool hasMessage) {
    deliver(delay, [this, code, message = std::move(message), hasMessage] {
        if (_listener) _listener->onActionResult(this, code, hasMessage ? message.c_str() : nullptr);
    });
}

bool ProtocolGeneric::dispatchActionResult(bool ok, const std::string& latitude, const std::string& longitude) {
    // The listener wins: with both set, the callback is not called.
    if (_listener) {
        _listener->onActionResult(ok, latitude, longitude);
        return true;
    }
    if (_callback) {
        _callback(ok, latitude, longitude);
        return true;
    }
    return false;
}

}  // namespace plugin
