// The desktop "GoogleLoginManager" plug-in (user kind):
//   login          0 signed in / 1 failed (refused, cancelled or failed)
//   logout         2
//   revokeAccess   2 (and signed out)
//   getOAuthId, getUserId (text-returning): the account's ids while signed in, else "".
#pragma once

#include <string>

#include "engine/plugin/Outcome.h"
#include "engine/plugin/ProtocolUser.h"

namespace plugin {

class DesktopGoogleLogin : public ProtocolUser {
public:
    static constexpr const char* kName = "GoogleLoginManager";
    DesktopGoogleLogin();

    OutcomeScript& script() { return _script; }
    void setAccount(std::string oauthId, std::string userId) {
        _oauthId = std::move(oauthId);
        _userId = std::move(userId);
    }
    bool isSignedIn() const { return _signedIn; }

protected:
    void onCall(const std::string& operation, const PluginParams& params) override;
    std::string onStringCall(const std::string& operation, const PluginParams& params) override;

private:
    OutcomeScript _script;
    std::string _oauthId = "desktop-google-oauth";
    std::string _userId = "desktop-google-user";
    bool _signedIn = false;
};

}  // namespace plugin
