// Purchase (billing) plug-ins: product details, payments and consumption,
// answered through PayResultListener on the main thread. Code 0 is success;
// other codes are the store's. The listener is borrowed.
#pragma once

#include <string>
#include <vector>

#include "engine/plugin/PluginProtocol.h"

namespace plugin {

class PayResultListener {
public:
    virtual ~PayResultListener() = default;
    // The answer to payForProduct. Any text may be null.
    virtual void onPayResult(int code, const char* message, const char* purchaseData, const char* signature) = 0;
    // The answer to requestProducts: one map per product ("productId",
    // "title", "description", "price", "type"), in the store's order.
    virtual void onRequestProductsResult(int code, const std::vector<StringMap>& products) = 0;
};

class ProtocolIAP : public PluginProtocol {
public:
    PluginType getPluginType() const override { return PluginType::IAP; }
    void setResultListener(PayResultListener* listener) { _listener = listener; }
    PayResultListener* getResultListener() const { return _listener; }

    // Typed operations; each is recorded under its own name.
    virtual void configDeveloperInfo(const StringMap& info) = 0;
    virtual void requestProducts(const std::vector<std::string>& productIds) = 0;
    virtual void payForProduct(const std::string& productId, const std::string& payload) = 0;
    virtual void consume(const std::string& first, const std::string& second) = 0;

protected:
    using PluginProtocol::PluginProtocol;

private:
    PayResultListener* _listener = nullptr;
};

}  // namespace plugin
