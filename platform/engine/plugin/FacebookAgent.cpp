/*
 * Simulates a Facebook session and its Graph requests within one process-wide object. Login,
 * logout, events and requests are first recorded in a shared call list; login and api then answer
 * through the PluginManager's deliverer, while logout takes effect at once.
 */
#include "engine/plugin/FacebookAgent.h"

#include "engine/plugin/PluginManager.h"

namespace plugin {

FacebookAgent* FacebookAgent::getInstance() {
    static FacebookAgent agent;
    return &agent;
}

void FacebookAgent::login(const std::string& permissions, Callback callback) {
    _calls.push_back({"login", {PluginParam(permissions)}});
    const Outcome o = _script.get("login");
    PluginManager::getInstance()->deliver(o.delay, [this, o, callback] {
        // The outcome was fixed at the call, but the account is read now, so a setAccount made
        // during the delay applies. The session is set before the callback, and a failed login
        // leaves an earlier session as it was.
        if (o.ok()) setLoggedInUser(_accountId, _accountToken);
        if (callback) callback(o.ok() ? 0 : 1, o.ok() ? "logged in" : "login failed");
    });
}

void FacebookAgent::logout() {
    _calls.push_back({"logout", {}});
    _loggedIn = false;
    _userId.clear();
    _token.clear();
}

void FacebookAgent::logEvent(const std::string& name, float value) {
    _calls.push_back({"logEvent", {PluginParam(name), PluginParam(value)}});
}

void FacebookAgent::logPurchase(float amount, const std::string& currency) {
    _calls.push_back({"logPurchase", {PluginParam(amount), PluginParam(currency)}});
}

void FacebookAgent::api(const std::string& path, HttpMethod method, const StringMap& params, Callback callback) {
    _calls.push_back({"api", {PluginParam(path), PluginParam(static_cast<int>(method)), PluginParam(params)}});
    std::string response = "{\"data\":[]}";
    auto it = _graph.find(path);
    if (it != _graph.end() && !it->second.empty()) {
        // Responses leave in the order queued, one per request, matched by path alone. The
        // response is taken before the outcome is read, so a request scripted to fail still uses
        // one up.
        response = std::move(it->second.front());
        it->second.pop_front();
    }
    const Outcome o = _script.get("api");
    PluginManager::getInstance()->deliver(o.delay, [o, callback, response] {
        if (callback) callback(o.ok() ? 0 : 1, o.ok() ? response : std::string("{\"error\":\"failed\"}"));
    });
}

void FacebookAgent::setAccount(std::string userId, std::string token) {
    _accountId = std::move(userId);
    _accountToken = std::move(token);
}

void FacebookAgent::setLoggedInUser(std::string userId, std::string token) {
    _userId = std::move(userId);
    _token = std::move(token);
    // Both parts are needed: an id with an empty token counts as logged out, and getAccessToken
    // then returns an empty string.
    _loggedIn = !_userId.empty() && !_token.empty();
}

void FacebookAgent::queueGraphResponse(const std::string& path, std::string json) {
    _graph[path].push_back(std::move(json));
}

void FacebookAgent::resetForTesting() { *this = FacebookAgent(); }

}  // namespace plugin
