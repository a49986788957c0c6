// The desktop "LocationRetriever" plug-in (generic kind).
//   getLocation(flag)          success: onActionResult(true, latitude, longitude);
//                              refusal: onShowLocationPermissionFromSettings(false),
//                              then onActionResult(false, "", "");
//                              cancel or failure: onActionResult(false, "", "")
//   showEnableLocationPopUp    onShowLocationPermissionFromSettings(granted: success)
// Answers run on the main thread; without a listener the callback gets
// the location answer.
#pragma once

#include <string>

#include "engine/plugin/Outcome.h"
#include "engine/plugin/ProtocolGeneric.h"

namespace plugin {

class DesktopLocation : public ProtocolGeneric {
public:
    static constexpr const char* kName = "LocationRetriever";
    DesktopLocation();

    OutcomeScript& script() { return _script; }
    void setLocation(std::string latitude, std::string longitude) {
        _latitude = std::move(latitude);
        _longitude = std::move(longitude);
    }

protected:
    void onCall(const std::string& operation, const PluginParams& params) override;

private:
    OutcomeScript _script;
    std::string _latitude = "28.613900";
    std::string _longitude = "77.209000";
};

}  // namespace plugin
