// IAPurchaser: the billing plug-in's adapter and its listeners.

#include "IAPurchaser.h"

#include <algorithm>

#include "Log.h"
#include "engine/plugin/PluginManager.h"

namespace velmo {

namespace {

std::mutex& InstanceLock() {
  static std::mutex lock;
  return lock;
}

std::string TextOf(const char* text) { return text ? std::string(text) : std::string(); }

std::string ValueOf(const plugin::StringMap& map, const char* key) {
  const auto it = map.find(key);
  return it == map.end() ? std::string() : it->second;
}

}  // namespace

IAPurchaser* IAPurchaser::m_purchase = nullptr;

IAPurchaser* IAPurchaser::GetInstance() {
  std::lock_guard<std::mutex> lock(InstanceLock());
  if (!m_purchase) m_purchase = new IAPurchaser();
  return m_purchase;
}

void IAPurchaser::Destruct() {
  IAPurchaser* purchaser = nullptr;
  {
    std::lock_guard<std::mutex> lock(InstanceLock());
    purchaser = m_purchase;
    m_purchase = nullptr;
  }
  delete purchaser;
}

IAPurchaser::~IAPurchaser() {
  if (!m_plugin) return;
  m_plugin->setResultListener(nullptr);
  plugin::PluginManager::getInstance()->unloadPlugin(kPluginName);
  m_plugin = nullptr;
}

void IAPurchaser::Load(const std::string& storeKey) {
  const plugin::StringMap developerInfo{{"AppKey", storeKey}};
  if (m_plugin) return;
  plugin::PluginProtocol* loaded = plugin::PluginManager::getInstance()->loadPlugin(kPluginName);
  if (loaded && loaded->getPluginType() == plugin::PluginType::IAP) m_plugin = static_cast<plugin::ProtocolIAP*>(loaded);
  Log* log = Log::getInstance();
  if (!m_plugin) {
    log->writeLog(Log::LOG_ERROR, m_logTag, "InAppPurchase: Problem in loading %s PlugIn", kPluginName);
    return;
  }
  log->writeLog(Log::LOG_DEBUG, m_logTag, "%s PlugIn Loaded Succesfully", kPluginName);
  m_plugin->setDebugMode(false);
  m_plugin->setResultListener(this);
  m_plugin->configDeveloperInfo(developerInfo);
}

void IAPurchaser::RequestForProducts(const std::vector<std::string>& productIds) {
  Log::getInstance()->writeLog(Log::LOG_ERROR, "", "Requesting For %d Products", static_cast<int>(productIds.size()));
  if (m_plugin) m_plugin->requestProducts(productIds);
}

void IAPurchaser::PurchaseProduct(const std::string& productId, const std::string& payload) {
  if (!m_plugin) return;
  Log::getInstance()->writeLog(Log::LOG_DEBUG, m_logTag, "Purchasing product");
  m_plugin->payForProduct(productId, payload);
}

void IAPurchaser::ConsumeProduct(const std::string& first, const std::string& second) {
  if (!m_plugin) return;
  Log::getInstance()->writeLog(Log::LOG_DEBUG, m_logTag, "Consuming Product");
  m_plugin->consume(first, second);
}

void IAPurchaser::AddInAppListener(InAppPurchaseListener* listener) {
  if (!listener) return;
  std::lock_guard<std::mutex> lock(m_listenerLock);
  if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
    m_listeners.push_back(listener);
  }
}

void IAPurchaser::RemoveInAppListener(InAppPurchaseListener* listener) {
  if (!listener) return;
  std::lock_guard<std::mutex> lock(m_listenerLock);
  m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

std::size_t IAPurchaser::ListenerCount() const {
  std::lock_guard<std::mutex> lock(m_listenerLock);
  return m_listeners.size();
}

std::vector<InAppPurchaseListener*> IAPurchaser::Listeners() const {
  std::lock_guard<std::mutex> lock(m_listenerLock);
  return m_listeners;
}

void IAPurchaser::SignalProductsList(const std::vector<Zuver_Ediriz::ProductInfoStruct>& products) {
  for (InAppPurchaseListener* listener : Listeners()) listener->OnGetProductsSuccess(products);
}

void IAPurchaser::SignalProductsListError(const std::string& error) {
  for (InAppPurchaseListener* listener : Listeners()) listener->OnGetProductsError(error);
}

void IAPurchaser::SignalProductPurchased(const std::string& purchaseData, const std::string& signature) {
  for (InAppPurchaseListener* listener : Listeners()) listener->OnPurchaseSuccess(purchaseData, signature);
}

void IAPurchaser::SignalProductPurchaseError(const std::string& error) {
  for (InAppPurchaseListener* listener : Listeners()) listener->OnPurchaseError(error);
}

void IAPurchaser::SignalProductConsumed(const std::string& text) {
  for (InAppPurchaseListener* listener : Listeners()) listener->OnConsumeSuccess(text);
}

void IAPurchaser::SignalProductConsumeError(const std::string& text) {
  for (InAppPurchaseListener* listener : Listeners()) listener->OnConsumeError(text);
}

void IAPurchaser::onPayResult(int code, const char* message, const char* purchaseData, const char* signature) {
  // The purchase data and the signature are the purchase's secrets: only the code is logged.
  Log::getInstance()->writeLog(Log::LOG_ERROR, m_logTag, "Product Purchase %d", code);
  if (code == 0) {
    SignalProductPurchased(TextOf(purchaseData), TextOf(signature));
  } else {
    SignalProductPurchaseError(TextOf(message));
  }
}

void IAPurchaser::onRequestProductsResult(int code, const std::vector<plugin::StringMap>& products) {
  if (code != 0) {
    SignalProductsListError("");
    return;
  }
  std::vector<Zuver_Ediriz::ProductInfoStruct> list;
  list.reserve(products.size());
  for (const plugin::StringMap& product : products) list.push_back(ProductFromStore(product));
  SignalProductsList(list);
}

Zuver_Ediriz::ProductInfoStruct IAPurchaser::ProductFromStore(const plugin::StringMap& product) {
  Zuver_Ediriz::ProductInfoStruct info;
  info.productid = ValueOf(product, "productId");
  info.description = ValueOf(product, "description");
  info.price = ValueOf(product, "price");
  info.title = ValueOf(product, "title");
  info.subscription = ValueOf(product, "type") != "inapp" ? 1 : 0;
  info.popular = 0;
  info.bestbuy = 0;
  info.listed = 1;
  return info;
}

}  // namespace velmo
