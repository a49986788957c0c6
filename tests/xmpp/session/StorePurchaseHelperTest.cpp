// The main-thread purchase steps: purchase store rows (values bound, never
// spliced into SQL), product ids of purchases, store details and the
// receipt rule.
#include "xmpp/session/StorePurchaseHelper.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "velmo/SqliteHelper.h"
#include "engine/core/FileUtils.h"

namespace {

using Zuver_Ediriz::ProductAndOfferInfoStruct;
using Zuver_Ediriz::ProductInfoStruct;

// Title and description are derived from the price, so price "3" gives "T3" and "D3", and a joined
// "3T3D3" proves that all three fields came from the same store entry.
ProductInfoStruct Store(const std::string& id, const std::string& price) {
  ProductInfoStruct p;
  p.productid = id;
  p.price = price;
  p.title = "T" + price;
  p.description = "D" + price;
  return p;
}

// Builds a record for each id, repeats included, with price, title and description left unset. The
// caller owns the returned struct.
ProductAndOfferInfoStruct* Held(const std::vector<std::string>& ids) {
  auto* held = new ProductAndOfferInfoStruct();
  for (const std::string& id : ids) {
    auto* p = new ProductInfoStruct();
    p->productid = id;
    held->products.push_back(p);
  }
  return held;
}

TEST(StorePurchaseHelperTest, ProductIdOfPurchase) {
  struct Case {
    std::string json, id;
  };
  // Input without a string productId in a top-level object yields an empty id and no failure. The
  // id with an embedded zero byte needs the explicit length 3, because a plain literal would be
  // cut to "a".
  const std::vector<Case> cases = {
      {"{\"productId\":\"chips_1\",\"orderId\":\"x\"}", "chips_1"},
      {"{\"productId\":7}", ""},
      {"{\"orderId\":\"x\"}", ""},
      {"[\"productId\"]", ""},
      {"not json", ""},
      {"", ""},
      {"{\"productId\":\"a\\u0000b\"}", std::string("a\0b", 3)},
      // Nested far deeper than a purchase: refused, not parsed on the caller's stack.
      {"{\"productId\":\"x\",\"extra\":" + std::string(1000000, '[') + std::string(1000000, ']') + "}", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StorePurchaseHelper::ProductIdOfPurchase(c.json), c.id) << c.json;
}

TEST(StorePurchaseHelperTest, StoreDetailsMergeByExactIdLaterWins) {
  // "chips_1" extends "chips", and the store's "chip" is a prefix of both, so matching by prefix
  // would fill the middle entry. Both "chips" entries must take price 3 from the later detail, not
  // 1.
  std::unique_ptr<ProductAndOfferInfoStruct> held(Held({"chips", "chips_1", "chips"}));
  StorePurchaseHelper::ApplyStoreDetails(held.get(), {Store("chips", "1"), Store("chip", "2"), Store("chips", "3")});
  std::vector<std::string> prices;
  for (const auto* p : held->getProducts()) prices.push_back(p->price + p->title + p->description);
  EXPECT_EQ(prices, (std::vector<std::string>{"3T3D3", "", "3T3D3"}));
  EXPECT_EQ(StorePurchaseHelper::ProductIds(*held), (std::vector<std::string>{"chips", "chips_1", "chips"}));
  EXPECT_EQ(StorePurchaseHelper::FindProduct(held.get(), "chips_1"), *std::next(held->products.begin()));
  EXPECT_EQ(StorePurchaseHelper::FindProduct(held.get(), "chips_"), nullptr);
  EXPECT_EQ(StorePurchaseHelper::FindProduct(nullptr, "chips"), nullptr);
  // With nothing held the call must simply return; the test passes here by not crashing.
  StorePurchaseHelper::ApplyStoreDetails(nullptr, {Store("chips", "1")});
}

// A true first argument is enough whatever the code says. With false the code decides: "409" still
// counts as accepted and "500" does not.
TEST(StorePurchaseHelperTest, ReceiptRule) {
  PaymentReceiptResult known;
  known.code = "409";
  PaymentReceiptResult refused;
  refused.code = "500";
  EXPECT_TRUE(StorePurchaseHelper::ReceiptAccepted(true, refused));
  EXPECT_TRUE(StorePurchaseHelper::ReceiptAccepted(false, known));
  EXPECT_FALSE(StorePurchaseHelper::ReceiptAccepted(false, refused));
}

TEST(StorePurchaseHelperTest, PurchaseRowsKeepQuotesAsData) {
  std::string pattern = (std::filesystem::temp_directory_path() / "purchasedbXXXXXX").string();
  // mkdtemp fills in the name inside the string's own buffer, so pattern holds the real folder
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string folder = pattern + "/";
  engine::FileUtils::getInstance()->setWritablePath(folder);
  ASSERT_TRUE(StorePurchaseHelper::initDataStore());
  ASSERT_TRUE(StorePurchaseHelper::initDataStore());  // again at the next login
  EXPECT_TRUE(StorePurchaseHelper::insertPurchaseDataInDataStore("", "{\"a\":1}"));
  // Spliced into the statement, this id would close the string literal and drop the table. Bound
  // as a value it is stored unchanged, so the table survives with two rows.
  EXPECT_TRUE(StorePurchaseHelper::insertPurchaseDataInDataStore("x'); DROP TABLE Purchases; --", "r"));
  auto rows = velmo::SqliteHelper::getInstance()->select("PurchaseDb", "SELECT productId, receipt FROM Purchases");
  // The result is one flat map: "rowCount" holds the count, and each cell sits under "row", a
  // number starting at 1, and the column name.
  EXPECT_EQ(rows["rowCount"].intValue, 2);
  EXPECT_EQ(rows["row1productId"].stringValue, "");
  EXPECT_EQ(rows["row1receipt"].stringValue, "{\"a\":1}");
  EXPECT_EQ(rows["row2productId"].stringValue, "x'); DROP TABLE Purchases; --");
  // The database is closed before the folder that holds its file is removed.
  velmo::SqliteHelper::getInstance()->closeDatabase("PurchaseDb");
  engine::FileUtils::getInstance()->setWritablePath("");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
