// CJabber: the store side. After each login the client asks the game service
// for its product list and the store for the products' details; a completed
// purchase is stored locally, its receipt goes to the server, and the store
// consumes it once the server has accepted the receipt.
//
// Threads: the store's answers may come on any thread and only post; the
// held product list, the purchase store and the signals are the main
// thread's; the two requests run as jobs on the XMPP thread and their
// callbacks come back on the main thread (dropped once the client is gone).
// Purchase data and signatures are secrets of the purchase: never logged.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CJabber.h"
#include "velmo/DeviceHelper.h"
#include "xmpp/tasks/platform/GetProductListTask.h"
#include "velmo/IAPurchaser.h"
#include "velmo/Log.h"
#include "xmpp/tasks/platform/PaymentRecieptTask.h"
#include "StorePurchaseHelper.h"

using Zuver_Ediriz::ProductAndOfferInfoStruct;
using Zuver_Ediriz::ProductInfoStruct;

// ---- main thread ----

void CJabber::initDataStore() { StorePurchaseHelper::initDataStore(); }

void CJabber::insertPurchaseDataInDataStore(const std::string& productId, const std::string& receipt) {
  // A failed write is not fatal: the receipt is sent all the same.
  StorePurchaseHelper::insertPurchaseDataInDataStore(productId, receipt);
}

void CJabber::QueueProductListJob() {
  const buzz::Jid to = getGameServer();
  const std::string platform = m_settings ? m_settings->platform : std::string();
  const std::shared_ptr<talk_base::SafetyFlag> alive = AliveToken();
  StartNotifierTask([this, to, platform, alive] {
    auto* task = new talk_common::GetProductListTask();
    task->GetProductList(to, platform);
    task->callback = [this, alive](bool ok, ProductAndOfferInfoStruct* record) {
      if (alive->alive()) OnProductList(ok, record);
      else delete record;
    };
    task->Start();
  });
}

void CJabber::OnProductList(bool ok, ProductAndOfferInfoStruct* record) {
  std::unique_ptr<ProductAndOfferInfoStruct> owned(record);
  if (ok && owned) {
    GetProductsDetails(owned.release());
    return;
  }
  m_productOffers.reset();
  SignalProductListError(owned ? owned->error : std::string(talk_common::GetProductListTask::kDefaultError));
}

void CJabber::GetProductsDetails(ProductAndOfferInfoStruct* offers) {
  if (!offers) return;
  m_productOffers.reset(offers);
  velmo::IAPurchaser::GetInstance()->RequestForProducts(StorePurchaseHelper::ProductIds(*offers));
}

void CJabber::PurchaseProduct(const std::string& productId) {
  velmo::IAPurchaser::GetInstance()->PurchaseProduct(productId, GetMyJid().node());
}

// ---- the store's answers (any thread) ----

void CJabber::OnGetProductsSuccess(std::vector<ProductInfoStruct> products) {
  // Merged on the main thread, where the held list lives.
  PostToMainIfAlive([this, products = std::move(products)] {
    if (!m_productOffers) return;
    StorePurchaseHelper::ApplyStoreDetails(m_productOffers.get(), products);
    SignalProductsDetails(m_productOffers.get());
  });
}

void CJabber::OnGetProductsError(std::string error) {
  PostToMainIfAlive([this, error = std::move(error)] {
    if (!m_productOffers) return;
    m_productOffers->error = error;
    SignalProductsDetails(m_productOffers.get());
  });
}

void CJabber::OnPurchaseSuccess(std::string purchaseData, std::string signature) {
  PostToMainIfAlive([this, purchaseData = std::move(purchaseData), signature = std::move(signature)] {
    OnPurchaseSuccess_m(purchaseData, signature);
  });
}

void CJabber::OnPurchaseError(std::string error) {
  PostToMainIfAlive([this, error = std::move(error)] { SignalPurchaseError(error); });
}

// ---- the purchase road (main thread) ----

void CJabber::OnPurchaseSuccess_m(const std::string& purchaseData, const std::string& signature) {
  const std::string productId = StorePurchaseHelper::ProductIdOfPurchase(purchaseData);
  if (m_productOffers) {
    if (ProductInfoStruct* product = StorePurchaseHelper::FindProduct(m_productOffers.get(), productId)) {
      SignalProductPurchased(product);
    }
  }
  insertPurchaseDataInDataStore(productId, purchaseData);
  QueueReceiptJob(purchaseData, signature);
}

void CJabber::QueueReceiptJob(const std::string& purchaseData, const std::string& signature) {
  // Dropped by StartNotifierTask while the session is not open; the row stays stored.
  if (!IsLoggedIn()) return;
  velmo::DeviceHelper* device = velmo::DeviceHelper::getInstance();
  const std::string deviceId = device->getUniqueIdentifier(false, nullptr);
  const std::string secondaryId = device->getAndroidId();
  const std::string platform = m_settings ? m_settings->platform : std::string();
  const std::shared_ptr<talk_base::SafetyFlag> alive = AliveToken();
  StartNotifierTask([this, alive, deviceId, secondaryId, platform, purchaseData, signature] {
    auto* task = new talk_common::PaymentRecieptTask();
    task->SendPaymentReceipt(buzz::Jid(), deviceId, purchaseData, signature, platform, secondaryId);
    task->callback = [this, alive](bool ok, PaymentReceiptResult* result) {
      if (alive->alive()) OnReceipt(ok, result);
      else delete result;
    };
    task->Start();
  });
}

void CJabber::OnReceipt(bool ok, PaymentReceiptResult* result) {
  std::unique_ptr<PaymentReceiptResult> owned(result ? result : new PaymentReceiptResult());
  if (StorePurchaseHelper::ReceiptAccepted(ok, *owned)) {
    velmo::IAPurchaser::GetInstance()->ConsumeProduct(owned->token, owned->signature);
    SignalReceiptAccepted(owned->token);
    return;
  }
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_ERROR, "Jabber", "Payment Receipt Error");
  SignalReceiptError(*owned);
}
