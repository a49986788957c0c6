#include "StorePurchaseHelper.h"

#include <rapidjson/document.h>

#include <string>

#include "velmo/DocumentParse.h"
#include "velmo/SqliteHelper.h"

using Zuver_Ediriz::ProductAndOfferInfoStruct;
using Zuver_Ediriz::ProductInfoStruct;

bool StorePurchaseHelper::initDataStore() {
  velmo::SqliteHelper* sqlite = velmo::SqliteHelper::getInstance();
  if (sqlite->createTable(kDatabase, kTable, {{"productId", "TEXT"}, {"receipt", "TEXT"}})) return true;
  // Made at an earlier login: CREATE refuses an existing table.
  for (const std::string& table : sqlite->getAllTables(kDatabase)) {
    if (table == kTable) return true;
  }
  return false;
}

bool StorePurchaseHelper::insertPurchaseDataInDataStore(const std::string& product_id, const std::string& receipt) {
  velmo::SqlValue id;
  id.kind = velmo::SqlValue::kText;
  id.text = product_id;
  velmo::SqlValue data;
  data.kind = velmo::SqlValue::kText;
  data.text = receipt;
  return velmo::SqliteHelper::getInstance()->insert(
      kDatabase, std::string("INSERT INTO ") + kTable + " (productId, receipt) VALUES (?, ?)", {id, data});
}

std::string StorePurchaseHelper::ProductIdOfPurchase(const std::string& purchase_json) {
  rapidjson::Document document;
  if (velmo::parseJsonDocument(document, purchase_json).IsError() || !document.IsObject()) return "";
  auto member = document.FindMember("productId");
  if (member == document.MemberEnd() || !member->value.IsString()) return "";
  return std::string(member->value.GetString(), member->value.GetStringLength());
}

void StorePurchaseHelper::ApplyStoreDetails(ProductAndOfferInfoStruct* held,
                                            const std::vector<ProductInfoStruct>& store_products) {
  if (!held) return;
  for (const ProductInfoStruct& store : store_products) {
    for (ProductInfoStruct* product : held->products) {
      if (product->productid != store.productid) continue;
      product->description = store.description;
      product->price = store.price;
      product->title = store.title;
    }
  }
}

ProductInfoStruct* StorePurchaseHelper::FindProduct(const ProductAndOfferInfoStruct* held,
                                                    const std::string& product_id) {
  if (!held) return nullptr;
  for (ProductInfoStruct* product : held->products) {
    if (product->productid == product_id) return product;
  }
  return nullptr;
}

std::vector<std::string> StorePurchaseHelper::ProductIds(const ProductAndOfferInfoStruct& held) {
  std::vector<std::string> ids;
  for (const ProductInfoStruct* product : held.products) ids.push_back(product->productid);
  return ids;
}
