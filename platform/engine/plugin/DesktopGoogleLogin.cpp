/*
 * Simulates a Google sign-in whose one piece of state, the signed-in flag, decides whether the
 * text calls return the account's ids or empty strings. Login changes the flag when its delayed
 * answer runs, while logout and revokeAccess clear it during the call.
 */
#include "engine/plugin/DesktopGoogleLogin.h"

namespace plugin {

DesktopGoogleLogin::DesktopGoogleLogin() : ProtocolUser(kName, "com/velmo/plugin/GoogleLoginManager") {}

void DesktopGoogleLogin::onCall(const std::string& op, const PluginParams& params) {
    const Outcome o = _script.get(op);
    if (op == "login") {
        deliver(o.delay, [this, ok = o.ok()] {
            _signedIn = ok;
            // The flag is set first, so a listener asking for the ids from inside this callback
            // already gets them.
            if (getActionListener()) getActionListener()->onActionResult(this, ok ? 0 : 1, ok ? "signed in" : "failed");
        });
    } else if (op == "logout" || op == "revokeAccess") {
        _signedIn = false;
        // Just the delay of the scripted outcome counts here; its kind is ignored.
        deliverResult(o.delay, 2, "signed out");
    } else {
        ProtocolUser::onCall(op, params);
    }
}

std::string DesktopGoogleLogin::onStringCall(const std::string& op, const PluginParams& params) {
    if (op == "getOAuthId") return _signedIn ? _oauthId : std::string();
    if (op == "getUserId") return _signedIn ? _userId : std::string();
    return ProtocolUser::onStringCall(op, params);
}

}  // namespace plugin
