// The desktop "PluginSingular" plug-in (analytics kind): records the
// attribution session ("init": API key, secret, device id), events
// ("trackEvent": name, map of texts) and the uninstall-tracking token
// ("registerForUninstallTracking"). No answers.
#pragma once

#include <string>
#include <vector>

#include "engine/plugin/ProtocolAnalytics.h"

namespace plugin {

class DesktopAttribution : public ProtocolAnalytics {
public:
    static constexpr const char* kName = "PluginSingular";

    struct Event {
        std::string name;
        StringMap params;
    };

    DesktopAttribution();
    int sessionCount() const { return _sessions; }
    const std::vector<Event>& events() const { return _events; }
    const std::string& uninstallToken() const { return _token; }

protected:
    void onCall(const std::string& operation, const PluginParams& params) override;

private:
    int _sessions = 0;
    std::vector<Event> _events;
    std::string _token;
};

}  // namespace plugin
