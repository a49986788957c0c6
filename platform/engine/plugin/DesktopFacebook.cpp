/*
 * Plays the Facebook plug-in by turning operation names into result codes and texts, with the
 * scripted outcome choosing between a success pair and a failure pair. onCall picks the pairs and
 * answer sends the chosen one after the scripted delay. Names that neither dispatcher knows go on
 * to ProtocolUser.
 */
#include "engine/plugin/DesktopFacebook.h"

#include "engine/plugin/FacebookAgent.h"

namespace plugin {
namespace {

// An index past the end reads as an empty string, so callers may pass fewer parameters than an
// operation takes.
std::string text(const PluginParams& params, size_t i) {
    return i < params.size() ? params[i].getStringValue() : std::string();
}

}  // namespace

DesktopFacebook::DesktopFacebook() : ProtocolUser(kName, "com/velmo/plugin/UserFacebook") {}

void DesktopFacebook::answer(const std::string& operation, int okCode, std::string okText, int failCode,
                             std::string failText) {
    const Outcome o = _script.get(operation);
    if (o.ok()) {
        deliverResult(o.delay, okCode, std::move(okText));
    } else {
        deliverResult(o.delay, failCode, std::move(failText));
    }
}

void DesktopFacebook::onCall(const std::string& op, const PluginParams& params) {
    if (op == "publishInstall" || op == "activateApp" || op == "deactivateApp" || op == "logEvent" ||
        op == "setExtId") {
        return;  // recorded only
    }
    if (op == "restoreSession") {
        // The agent is logged in during the call itself, before the result's delay has run out.
        if (_script.get(op).ok()) FacebookAgent::getInstance()->setLoggedInUser(text(params, 0), text(params, 1));
        answer(op, 0, "restored", 1, "restore failed");
    } else if (op == "gameRequest") {
        // The text is built before answer looks up the outcome, so a failed request uses up a
        // number too. The first request with ids "12,34" answers "req1,12,34".
        answer(op, 3, "req" + std::to_string(++_requests) + "," + text(params, 1), 4, "Game request failed");
    } else if (op == "share") {
        answer(op, 5, "shared", 6, "Sharing failed");
    } else if (op == "getGender") {
        // Any outcome but success sends nothing, so the failure pair passed here is never
        // delivered.
        if (_script.get(op).ok()) answer(op, 7, _gender, 7, "");
    } else if (op == "getFBName") {
        if (_script.get(op).ok()) answer(op, 8, _name, 8, "");
    } else if (op == "appInvite") {
        answer(op, 9, "invited", 10, "App invite failed");
    } else if (op == "fetchThirdPartyId") {
        answer(op, 11, _thirdPartyId, 12, "Third-party id unavailable");
    } else if (op == "getRefferalCode") {
        answer(op, 13, _referral, 14, "");
    } else if (op == "requestForPermission") {
        if (_script.get(op).ok()) {
            const std::string asked = text(params, 0);
            // Appends to the comma-separated list: "public_profile,email" plus "user_friends"
            // becomes "public_profile,email,user_friends".
            if (!asked.empty()) _granted += (_granted.empty() ? "" : ",") + asked;
        }
        answer(op, 18, "granted", 19, "denied");
    } else {
        ProtocolUser::onCall(op, params);
    }
}

std::string DesktopFacebook::onStringCall(const std::string& op, const PluginParams& params) {
    if (op == "getPermissionList") return _granted;
    return ProtocolUser::onStringCall(op, params);
}

}  // namespace plugin
