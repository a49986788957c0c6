/*
 * Keeps sessions, events and the uninstall token in memory for the accessors to read back, and
 * passes other operations to the base class.
 */
#include "engine/plugin/DesktopAttribution.h"

namespace plugin {

DesktopAttribution::DesktopAttribution() : ProtocolAnalytics(kName, "com/velmo/plugin/PluginSingular") {}

void DesktopAttribution::onCall(const std::string& op, const PluginParams& params) {
    if (op == "init") {
        ++_sessions;
    } else if (op == "trackEvent") {
        // Missing arguments become an empty name or map, so each trackEvent adds exactly one
        // entry.
        _events.push_back({params.empty() ? std::string() : params[0].getStringValue(),
                           params.size() < 2 ? StringMap() : params[1].getStrMapValue()});
    } else if (op == "registerForUninstallTracking") {
        _token = params.empty() ? std::string() : params[0].getStringValue();
    } else {
        ProtocolAnalytics::onCall(op, params);
    }
}

}  // namespace plugin
