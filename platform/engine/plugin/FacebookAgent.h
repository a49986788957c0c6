// The plug-in framework's Facebook agent: login state, access token, user
// id, app events, purchases and Graph requests, as direct operations.
// Desktop stand-in: login answers as scripted (operation "login"; code 0 and
// logged in on success, 1 otherwise), Graph requests answer from queued
// responses per path ({"data":[]} when none is queued). Answers run on the
// main thread through the PluginManager's deliverer.
// Process-wide; main thread.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/plugin/Outcome.h"
#include "engine/plugin/PluginProtocol.h"

namespace plugin {

class FacebookAgent {
public:
    using Callback = std::function<void(int code, const std::string& message)>;
    enum class HttpMethod { Get, Post, Delete };

    static FacebookAgent* getInstance();

    void login(const std::string& permissions, Callback callback);
    void logout();
    bool isLoggedIn() const { return _loggedIn; }
    std::string getAccessToken() const { return _loggedIn ? _token : std::string(); }
    std::string getUserId() const { return _userId; }
    void logEvent(const std::string& name, float value);
    void logPurchase(float amount, const std::string& currency);
    // A Graph request; the answer gets 0 and the response text.
    void api(const std::string& path, HttpMethod method, const StringMap& params, Callback callback);

    // Desktop scripting.
    OutcomeScript& script() { return _script; }
    // The account a successful login signs into.
    void setAccount(std::string userId, std::string token);
    void setLoggedInUser(std::string userId, std::string token);
    void queueGraphResponse(const std::string& path, std::string json);
    // Every operation received, recorded as plug-in calls ("login", "api", ...).
    const std::vector<PluginCall>& callsForTesting() const { return _calls; }
    void resetForTesting();

private:
    FacebookAgent() = default;

    OutcomeScript _script;
    bool _loggedIn = false;
    std::string _userId, _token;
    std::string _accountId = "1000000000000001", _accountToken = "desktop-fb-token";
    std::map<std::string, std::deque<std::string>> _graph;
    std::vector<PluginCall> _calls;
};

}  // namespace plugin
