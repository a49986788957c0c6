// The desktop "UserFacebook" plug-in (user kind). Operations and the result
// codes they answer with (through UserActionListener, on the main thread):
//   restoreSession(id, token)   0 logged in / 1 failed (also logs the agent in)
//   gameRequest(msg, ids, flag) 3 "requestId,id1,id2..." / 4 error text
//   share(a, b, c)              5 / 6
//   getGender                   7 gender text (success only)
//   getFBName                   8 name text (success only)
//   appInvite(a, b)             9 / 10
//   fetchThirdPartyId           11 id / 12
//   getRefferalCode             13 code / 14 ""
//   requestForPermission(list)  18 (and the list is granted) / 19
//   getPermissionList           the granted permissions, comma-separated (text-returning)
//   publishInstall, activateApp, deactivateApp, logEvent, setExtId: recorded only.
// Login itself goes through the FacebookAgent.
#pragma once

#include <string>

#include "engine/plugin/Outcome.h"
#include "engine/plugin/ProtocolUser.h"

namespace plugin {

class DesktopFacebook : public ProtocolUser {
public:
    static constexpr const char* kName = "UserFacebook";
    DesktopFacebook();

    OutcomeScript& script() { return _script; }
    void setProfile(std::string name, std::string gender) {
        _name = std::move(name);
        _gender = std::move(gender);
    }
    void setGrantedPermissions(std::string list) { _granted = std::move(list); }
    void setReferralCode(std::string code) { _referral = std::move(code); }
    void setThirdPartyId(std::string id) { _thirdPartyId = std::move(id); }

protected:
    void onCall(const std::string& operation, const PluginParams& params) override;
    std::string onStringCall(const std::string& operation, const PluginParams& params) override;

private:
    // Answers with `okCode` and `okText` on success, else `failCode` and `failText`.
    void answer(const std::string& operation, int okCode, std::string okText, int failCode, std::string failText);

    OutcomeScript _script;
    std::string _name = "Desktop Player";
    std::string _gender = "male";
    std::string _granted = "public_profile,email";
    std::string _referral = "DESKREF";
    std::string _thirdPartyId = "DesktopThirdParty";
    int _requests = 0;
};

}  // namespace plugin
