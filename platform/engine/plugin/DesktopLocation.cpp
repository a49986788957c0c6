/*
 * Answers location requests with a scripted outcome and the stored coordinates, which stay text
 * throughout. The outcome is read at the call, the coordinates when the answer runs, so a
 * setLocation made during the delay still shows.
 */
#include "engine/plugin/DesktopLocation.h"

namespace plugin {

DesktopLocation::DesktopLocation() : ProtocolGeneric(kName, "com/velmo/plugin/LocationRetriever") {}

void DesktopLocation::onCall(const std::string& op, const PluginParams& params) {
    const Outcome o = _script.get(op);
    if (op == "getLocation") {
        deliver(o.delay, [this, kind = o.kind] {
            if (kind == Outcome::Kind::Success) {
                dispatchActionResult(true, _latitude, _longitude);
                return;
            }
            // A refusal makes two reports in this order: the permission notice, then the failed
            // location that a cancel or failure sends alone.
            if (kind == Outcome::Kind::Refuse && getListener()) getListener()->onShowLocationPermissionFromSettings(false);
            dispatchActionResult(false, "", "");
        });
    } else if (op == "showEnableLocationPopUp") {
        deliver(o.delay, [this, granted = o.ok()] {
            if (getListener()) getListener()->onShowLocationPermissionFromSettings(granted);
        });
    } else {
        ProtocolGeneric::onCall(op, params);
    }
}

}  // namespace plugin
