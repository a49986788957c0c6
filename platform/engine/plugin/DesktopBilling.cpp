/*
 * Plays a store in memory from a fixed product list, scripted outcomes and a list of owned
 * purchases. payForProduct adds to the owned list, consume removes from it, and restorePurchases,
 * handled in onCall, reports what is left. Answers are fixed at call time and reach the listener
 * through deliver after the outcome's delay.
 */
#include "engine/plugin/DesktopBilling.h"

#include <algorithm>

namespace plugin {
namespace {

// Quotes a text for JSON (the desktop's own ids and the caller's payload).
std::string quoted(const std::string& s) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes above 0x7f are copied as they are instead of comparing below
    // 0x20 as negative values.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

StringMap defaultProduct(const char* id, const char* price, const char* title) {
    return {{"productId", id}, {"title", title}, {"description", title}, {"price", price}, {"type", "inapp"}};
}

}  // namespace

std::string DesktopBilling::Purchase::json() const {
    return "{\"orderId\":" + quoted(orderId) + ",\"productId\":" + quoted(productId) +
           ",\"purchaseToken\":" + quoted(token) + ",\"developerPayload\":" + quoted(payload) +
           ",\"purchaseState\":0}";
}

DesktopBilling::DesktopBilling()
    : ProtocolIAP(kName, "com/velmo/plugin/IAPGooglePlay"),
      _products{defaultProduct("chips_100", "\u20b910.00", "100 Chips"),
                defaultProduct("chips_500", "\u20b945.00", "500 Chips")} {}

// The result points into _products, and is null for an unknown id.
const StringMap* DesktopBilling::findProduct(const std::string& id) const {
    for (const auto& p : _products) {
        auto it = p.find("productId");
        if (it != p.end() && it->second == id) return &p;
    }
    return nullptr;
}

void DesktopBilling::configDeveloperInfo(const StringMap& info) {
    record("configDeveloperInfo", {PluginParam(info)});
    _developerInfo = info;
}

void DesktopBilling::requestProducts(const std::vector<std::string>& productIds) {
    PluginParams params;
    for (const auto& id : productIds) params.emplace_back(id);
    record("requestProducts", params);
    const Outcome o = _script.get("requestProducts");
    std::vector<StringMap> found;
    // Unknown ids are left out without an error, so the answer can be shorter than the request and
    // still carry code 0; an id asked for twice is listed twice.
    for (const auto& id : productIds) {
        if (const StringMap* p = findProduct(id)) found.push_back(*p);
    }
    deliver(o.delay, [this, ok = o.ok(), found] {
        if (getResultListener()) getResultListener()->onRequestProductsResult(ok ? 0 : 1, ok ? found : std::vector<StringMap>{});
    });
}

void DesktopBilling::payForProduct(const std::string& productId, const std::string& payload) {
    record("payForProduct", {PluginParam(productId), PluginParam(payload)});
    const Outcome o = _script.get("payForProduct");
    switch (o.kind) {
    case Outcome::Kind::Cancel: return deliverPay(o.delay, 1, "User cancelled", "", "");
    case Outcome::Kind::Fail: return deliverPay(o.delay, 2, "Billing unavailable", "", "");
    case Outcome::Kind::Refuse: return deliverPay(o.delay, 3, "Payment declined", "", "");
    case Outcome::Kind::Success: break;
    }
    // Checked after the script, so a scripted cancel or failure wins even for an unknown product.
    if (!findProduct(productId)) return deliverPay(o.delay, 4, "Item unavailable", "", "");
    // The counter never goes down, so ids stay unique after a consume: the first purchase gets
    // "GPA.desktop-1" and "token-1".
    ++_orders;
    Purchase p{"GPA.desktop-" + std::to_string(_orders), productId, "token-" + std::to_string(_orders), payload};
    // Owned at once, before the delayed answer arrives; a restorePurchases in between already
    // reports it.
    _owned.push_back(p);
    deliverPay(o.delay, 0, "OK", p.json(), p.signature());
}

void DesktopBilling::consume(const std::string& first, const std::string& second) {
    record("consume", {PluginParam(first), PluginParam(second)});
    // Either argument may be a token or an order id. Empty ones are skipped, and when nothing
    // matches the list stays unchanged.
    auto matches = [&](const Purchase& p) {
        for (const std::string* t : {&first, &second}) {
            if (!t->empty() && (p.token == *t || p.orderId == *t)) return true;
        }
        return false;
    };
    _owned.erase(std::remove_if(_owned.begin(), _owned.end(), matches), _owned.end());
}

void DesktopBilling::onCall(const std::string& op, const PluginParams& params) {
    if (op != "restorePurchases") return ProtocolIAP::onCall(op, params);
    const Outcome o = _script.get(op);
    if (!o.ok()) return deliverPay(o.delay, 2, "Billing unavailable", "", "");
    // One answer for each owned purchase; with none owned the listener hears nothing.
    for (const auto& p : _owned) deliverPay(o.delay, 0, "OK", p.json(), p.signature());
}

void DesktopBilling::deliverPay(float delay, int code, std::string message, std::string data, std::string signature) {
    deliver(delay, [this, code, message, data, signature] {
        if (getResultListener()) {
            // Empty data or signature is passed as null. The pointers belong to the captured
            // strings, so a listener that needs the text later must copy it.
            getResultListener()->onPayResult(code, message.c_str(), data.empty() ? nullptr : data.c_str(),
                                             signature.empty() ? nullptr : signature.c_str());
        }
    });
}

}  // namespace plugin
