// The gift store: cell arithmetic over the picture sheet, the balance after a
// gift (paise kept), the sheet cut from real PNG bytes, the first sheet kept,
// and the store request over a scripted session.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Classes/app/CPPGiftStoreItemSuccess.h"
#include "Classes/app/GiftCells.h"
#include "StoreTestSupport.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "velmo/VResponse.h"
#include "xmpp/records/VirtualGiftStore.h"

namespace {

TEST(GiftCellsTest, CellsRunAlongRowsOfThePerRowCount) {
  const struct {
    int position;
    int perRow;
    bool ok;
    float x, y;
  } rows[] = {
      {0, 4, true, 0, 0},   {3, 4, true, 288, 0},  {4, 4, true, 0, 96},   {5, 4, true, 96, 96},
      {9, 4, true, 96, 192}, {7, 1, true, 0, 672}, {-1, 4, false, 0, 0}, {2, 0, false, 0, 0},
  };
  for (const auto& r : rows) {
    appcore::GiftCell cell;
    ASSERT_EQ(appcore::giftCellAt(r.position, r.perRow, &cell), r.ok) << r.position << "/" << r.perRow;
    if (!r.ok) continue;
    EXPECT_EQ(cell.x, r.x) << r.position;
    EXPECT_EQ(cell.y, r.y) << r.position;
    EXPECT_EQ(cell.width, 96);
    EXPECT_EQ(cell.height, 96);
  }
  // The per-row count is outside text: anything but a number above 0 gives no cells (no division by it).
  const struct {
    const char* text;
    int perRow;
  } counts[] = {{"4", 4}, {" 12", 12}, {"0", 0}, {"-3", 0}, {"abc", 0}, {"", 0}, {"99999999999", 0}};
  for (const auto& c : counts) EXPECT_EQ(appcore::giftCellsPerRow(c.text), c.perRow) << c.text;
  EXPECT_TRUE(appcore::giftCellInsideSheet({288, 96, 96, 96}, 384, 192));
  EXPECT_FALSE(appcore::giftCellInsideSheet({288, 192, 96, 96}, 384, 192));
  EXPECT_EQ(appcore::giftSheetAddress("https://cdn.test/gifts.png", "h7"), "https://cdn.test/gifts.png?h7");
}

TEST(GiftCellsTest, TheBalanceKeepsItsPaiseAfterAGift) {
  const struct {
    const char* balance;
    const char* price;
    const char* after;
  } rows[] = {
      {"120.50", "20", "100.50"}, {"1000", "25", "975"},   {"10.05", "10", "0.05"},
      {"5.5", "10", "-4.50"},     {"abc", "10", "-10"},    {"100", "x", "100"},
      {"99.999", "0", "99.99"},   {"1234567.89", "7", "1234560.89"},
      {"10", "99999999999999999999", "-999999999999990"},  // held at a bound, no overflow
  };
  for (const auto& r : rows) EXPECT_EQ(appcore::balanceAfterGift(r.balance, r.price), r.after) << r.balance;
}

// PNG bytes of a plain picture of that size.
std::vector<unsigned char> pngOf(int width, int height, const std::string& folder) {
  std::vector<uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 200);
  engine::Image image;
  image.initWithRawData(rgba.data(), width, height);
  const std::string path = folder + "sheet.png";
  image.saveToFile(path);
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

velmo::VResponse responseWith(const std::vector<unsigned char>& bytes) {
  return velmo::VResponse("https://cdn.test/gifts.png?h1", new velmo::VResponse::Bytes(bytes.begin(), bytes.end()), 200, false, 1,
                          velmo::VResponse::NETWORK, "", false);
}

class GiftStoreTest : public store_test::StoreFixture {
 protected:
  // A store of `gifts` gifts in two categories, `perRow` cells a row, whose sheet cannot be fetched.
  void keepStore(int gifts, const std::string& perRow) {
    auto item = std::make_unique<CPPGiftStoreItemSuccess>();
    item->hash = "h1";
    item->store = std::make_unique<VirtualGiftStore>();
    item->store->count = perRow;
    item->store->url = "http://127.0.0.1:9/gifts.png";
    item->store->category.resize(2);
    for (int i = 0; i < gifts; ++i) {
      item->store->category[i % 2].giftitem.push_back({"gift" + std::to_string(i), "10", std::to_string(i)});
    }
    app_->OnGetGiftStoreItemsSuccess(item.release());
  }
};

TEST_F(GiftStoreTest, TheSheetIsCutIntoTheCatalogueCellsAndTheFirstSheetStays) {
  keepStore(10, "4");
  const velmo::VResponse sheet = responseWith(pngOf(384, 288, folder_));
  app_->loadVirutalGiftItemImages(&sheet, false);
  ASSERT_EQ(app_->getGiftCellCount(), 10u);
  engine::Sprite* fifth = app_->getVirutalItemImageForItemAtIndex(5);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth->getContentSize().width, 96);
  EXPECT_EQ(app_->getVirutalItemImageForItemAtIndex(10), nullptr);  // the number of cells
  EXPECT_EQ(app_->getVirutalItemImageForItemAtIndex(-1), nullptr);
  // A later sheet, even a broken one, changes nothing once cells and a texture exist.
  const velmo::VResponse broken = responseWith({1, 2, 3});
  app_->loadVirutalGiftItemImages(&broken, false);
  EXPECT_EQ(app_->getGiftCellCount(), 10u);
  EXPECT_NE(app_->getVirutalItemImageForItemAtIndex(9), nullptr);
}

TEST_F(GiftStoreTest, SheetsThatCannotServeGiveNoOrFewerPictures) {
  const struct {
    const char* name;
    int width, height;
    bool decodes;
    const char* perRow;
    bool background;
    std::size_t cells;
  } rows[] = {
      {"a sheet too small for the catalogue", 384, 96, true, "4", false, 4},
      {"bytes that do not decode", 0, 0, false, "4", false, 0},
      {"a per-row count of 0", 384, 288, true, "0", false, 0},
      {"arriving in the background", 384, 288, true, "4", true, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The first sheet that decodes stays for the object's life: each row gets a fresh one.
    app_.reset();
    app_ = std::make_unique<store_test::StoreApp>(&log_);
    app_->setApplicationRunningInBackground(r.background);
    keepStore(10, r.perRow);
    const velmo::VResponse sheet = responseWith(r.decodes ? pngOf(r.width, r.height, folder_)
                                                          : std::vector<unsigned char>{'n', 'o', 'p', 'e'});
    app_->loadVirutalGiftItemImages(&sheet, false);
    EXPECT_EQ(app_->getGiftCellCount(), r.cells);
    EXPECT_EQ(app_->getVirutalItemImageForItemAtIndex(0) != nullptr, r.cells > 0);
  }
}

TEST_F(GiftStoreTest, TheStoreIsAskedOfTheXmppDomainWithTheHashAndKept) {
  logIn();
  written();
  EXPECT_EQ(app_->getGiftStoreItem(), nullptr);
  app_->OnGetGiftStoreHashSuccess("h42");
  const std::string out = written();
  ASSERT_NE(out.find("game:iq:giftitems"), std::string::npos) << out;
  EXPECT_NE(out.find("to=\"localhost\""), std::string::npos) << out;
  // A failed reply keeps nothing (and nothing was kept before).
  session_->Receive("<iq type='error' id='" + lastIqId(out) + "' from='localhost'/>");
  EXPECT_EQ(app_->getGiftStoreItem(), nullptr);
  app_->OnGetGiftStoreHashSuccess("h42");
  const std::string again = written();
  session_->Receive("<iq type='result' id='" + lastIqId(again) +
                    "' from='localhost'><query xmlns='game:iq:giftitems'><count>4</count>"
                    "<url>http://127.0.0.1:9/gifts.png</url><category ctype='drinks'><giftitem><name>Tea</name>"
                    "<cost>5</cost><index>1</index></giftitem></category></query></iq>");
  const CPPGiftStoreItemSuccess* kept = app_->getGiftStoreItem();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->hash, "h42");
  ASSERT_EQ(kept->store->category.size(), 1u);
  EXPECT_EQ(kept->store->category[0].giftitem[0].name, "Tea");
}

TEST_F(GiftStoreTest, APurchaseNeedsATableAndTheBalanceDropsByThePrice) {
  app_->setMyMoney("250.75");
  app_->OnBuyGiftItemReceived("50");
  EXPECT_EQ(app_->getMyMoney(), "200.75");
  const VirtualGift tea{"Tea", "5", "1"};
  app_->purchaseGiftAtIndex(tea, store_test::kBob, false);  // no table: nothing queued, nothing breaks
  logIn();  // the purchase leaves only over an open session
  RummyGame* game = openTable();
  const std::size_t before = game->getOutgoingEventCount();
  app_->purchaseGiftAtIndex(tea, store_test::kBob, false);
  EXPECT_EQ(game->getOutgoingEventCount() + (game->getPendingKind() ? 1 : 0), before + 1);
}

}  // namespace
