#pragma once
// The one road to the store's billing: loads the billing plug-in
// "IAPGooglePlay" with the app's store key, asks the store for product
// details, starts purchases, asks the store to consume a purchase, and hands
// every store answer to the registered listeners (InAppPurchaseListener).
// It keeps no purchase state of its own.
//
// One instance per process (GetInstance creates it, Destruct destroys it and
// unloads the plug-in, so answers still queued for it are dropped).
// Threads: Load, the requests, the store's answers and Destruct run on the
// main thread; AddInAppListener/RemoveInAppListener may run on any thread.
// The listener list is guarded by one mutex; a signal calls the listeners
// from a copy taken under the lock, so a listener may add or remove
// listeners from inside its call. Listeners are borrowed, never owned.
//
// The store key, purchase data and signatures are never logged.

#include <mutex>
#include <string>
#include <vector>

#include "InAppPurchaseListener.h"
#include "ProductInfoStruct.h"
#include "engine/plugin/ProtocolIAP.h"

namespace velmo {

class IAPurchaser : public plugin::PayResultListener {
 public:
  static constexpr const char* kPluginName = "IAPGooglePlay";

  // The adapter, created on first use. Any thread.
  static IAPurchaser* GetInstance();
  // Destroys the adapter, if any (unloading the plug-in). Main thread.
  static void Destruct();

  // Loads and configures the plug-in with the store key ("AppKey" of its
  // developer information). Once a plug-in is loaded a later Load changes
  // nothing, not even the key; a failed load is tried again next time.
  void Load(const std::string& storeKey);
  bool IsLoaded() const { return m_plugin != nullptr; }

  // Without a plug-in these do nothing (RequestForProducts still logs).
  void RequestForProducts(const std::vector<std::string>& productIds);
  void PurchaseProduct(const std::string& productId, const std::string& payload);
  void ConsumeProduct(const std::string& first, const std::string& second);

  // Null and already registered listeners are ignored.
  void AddInAppListener(InAppPurchaseListener* listener);
  // Keeps the others' order; an unregistered listener is ignored.
  void RemoveInAppListener(InAppPurchaseListener* listener);
  std::size_t ListenerCount() const;

  // Each calls its operation on every listener, in registration order.
  void SignalProductsList(const std::vector<Zuver_Ediriz::ProductInfoStruct>& products);
  void SignalProductsListError(const std::string& error);
  void SignalProductPurchased(const std::string& purchaseData, const std::string& signature);
  void SignalProductPurchaseError(const std::string& error);
  void SignalProductConsumed(const std::string& text);
  void SignalProductConsumeError(const std::string& text);

  // The store's answers (plug-in listener; main thread). Null texts count as empty.
  void onPayResult(int code, const char* message, const char* purchaseData, const char* signature) override;
  void onRequestProductsResult(int code, const std::vector<plugin::StringMap>& products) override;

  // One store product map as a listener's record. Any thread.
  static Zuver_Ediriz::ProductInfoStruct ProductFromStore(const plugin::StringMap& product);

 private:
  IAPurchaser() = default;
  ~IAPurchaser() override;
  IAPurchaser(const IAPurchaser&) = delete;
  IAPurchaser& operator=(const IAPurchaser&) = delete;

  std::vector<InAppPurchaseListener*> Listeners() const;

  static IAPurchaser* m_purchase;

  const char* m_logTag = "InAppPurchase";
  plugin::ProtocolIAP* m_plugin = nullptr;  // owned by the plug-in manager while loaded
  mutable std::mutex m_listenerLock;        // guards m_listeners
  std::vector<InAppPurchaseListener*> m_listeners;
};

}  // namespace velmo
