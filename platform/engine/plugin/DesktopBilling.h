// The desktop "IAPGooglePlay" plug-in (purchase kind): a scripted store.
//   requestProducts(ids)   onRequestProductsResult(0, the known products among
//                          the ids, in the asked order) / (1, none)
//   payForProduct(id, p)   onPayResult(0, "OK", purchase JSON, signature), and
//                          the purchase is owned until consumed; an unknown id
//                          answers 4 "Item unavailable"; refused 3, cancelled 1,
//                          failed 2 (message only)
//   consume(a, b)          forgets the owned purchase whose token or order id
//                          is a or b; no answer (the store reports none)
//   "restorePurchases"     onPayResult(0, ...) again for every owned purchase
// The purchase JSON holds "orderId", "productId", "purchaseToken",
// "developerPayload" (the payload given) and "purchaseState" 0.
#pragma once

#include <string>
#include <vector>

#include "engine/plugin/Outcome.h"
#include "engine/plugin/ProtocolIAP.h"

namespace plugin {

class DesktopBilling : public ProtocolIAP {
public:
    static constexpr const char* kName = "IAPGooglePlay";

    struct Purchase {
        std::string orderId, productId, token, payload;
        std::string json() const;
        std::string signature() const { return "desktop-signature-" + token; }
    };

    DesktopBilling();

    OutcomeScript& script() { return _script; }
    // The store's products ("productId", "title", "description", "price", "type").
    void setProducts(std::vector<StringMap> products) { _products = std::move(products); }
    const std::vector<Purchase>& ownedPurchases() const { return _owned; }
    const StringMap& developerInfo() const { return _developerInfo; }

    void configDeveloperInfo(const StringMap& info) override;
    void requestProducts(const std::vector<std::string>& productIds) override;
    void payForProduct(const std::string& productId, const std::string& payload) override;
    void consume(const std::string& first, const std::string& second) override;

protected:
    void onCall(const std::string& operation, const PluginParams& params) override;

private:
    const StringMap* findProduct(const std::string& id) const;
    void deliverPay(float delay, int code, std::string message, std::string data, std::string signature);

    OutcomeScript _script;
    std::vector<StringMap> _products;
    std::vector<Purchase> _owned;
    StringMap _developerInfo;
    int _orders = 0;
};

}  // namespace plugin
