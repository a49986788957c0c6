// The gift store: the catalogue asked for with the login's store hash, its
// picture sheet downloaded once and cut into 96 x 96 cells (see
// appcore::giftCellAt), a gift's picture by its position, purchases handed to
// the table model and the balance after a gift was bought. The table's
// purchase replies and received gifts are the table event handlers'.

#include "RummyApplication.h"
#include "RummyApplication_StoreArea_internal.h"

#include <memory>
#include <utility>

#include "CPPGiftStoreItemSuccess.h"
#include "Classes/model/RummyGame.h"
#include "GiftCells.h"
#include "RequestRoad.h"
#include "RummyViewController.h"
#include "TableScreenHooks.h"
#include "velmo/GameHelper.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"
#include "xmpp/records/VirtualGiftStore.h"
#include "xmpp/tasks/platform/GetGiftStoreItemsTask.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace {

constexpr const char* kCrashTag = "GIFT STORE";

// The XMPP domain of the client settings, to which the gift store requests go.
std::string xmppDomain() {
  const CJabber* jabber = request_road::jabber();
  const buzz::XmppClientSettings* settings = jabber ? jabber->GetSettings() : nullptr;
  return settings ? settings->host : std::string();
}

}  // namespace

void RummyApplication::OnGetGiftStoreHashSuccess(const std::string& hash) {
  const std::string to = xmppDomain();
  request_road::sendFor<talk_common::GetGiftStoreItemsTask>(
      *this, [to, hash](talk_common::GetGiftStoreItemsTask& task) { task.GetGiftStoreItems(buzz::Jid(to), hash); },
      [this, hash](bool ok, std::unique_ptr<VirtualGiftStore> store) {
        // A failed reply keeps the store, sheet and cells held; the record goes either way.
        if (!ok || !store) return;
        auto item = std::make_unique<CPPGiftStoreItemSuccess>();
        item->hash = hash;
        item->store = std::move(store);
        OnGetGiftStoreItemsSuccess(item.release());
      });
}

void RummyApplication::OnGetGiftStoreItemsSuccess(CPPGiftStoreItemSuccess* item) {
  std::unique_ptr<CPPGiftStoreItemSuccess> owned(item);
  if (!owned || !owned->store) return;
  storeArea().giftStoreItem = std::move(owned);
  m_giftSheetRefetched = false;
  fetchGiftSheet();
}

const CPPGiftStoreItemSuccess* RummyApplication::getGiftStoreItem() const {
  return storeAreaIfMade() ? storeAreaIfMade()->giftStoreItem.get() : nullptr;
}

void RummyApplication::fetchGiftSheet() {
  const CPPGiftStoreItemSuccess* item = getGiftStoreItem();
  if (!item || !item->store) return;
  const std::string address = appcore::giftSheetAddress(item->store->url, item->hash);
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  auto* request = new velmo::VRequest(
      address,
      [this, alive](velmo::VResponse* response) {
        if (alive->alive()) loadVirutalGiftItemImages(response, false);
      },
      "", false, appcore::kGiftSheetTtlSeconds, true);
  velmo::WebManager::getInstance()->getWebPage(request);  // the manager owns the request
}

void RummyApplication::loadVirutalGiftItemImages(const velmo::VResponse* response, bool /*flag*/) {
  // The first sheet that decodes is kept for the life of the process.
  if (!m_giftItemRects.empty() && m_giftItemTexture) return;
  m_giftItemRects.clear();
  m_giftItemTexture.reset();
  GameHelper::logCrash(kCrashTag, "loadVirutalGiftItemImages 1");
  std::shared_ptr<engine::Texture2D> texture = textureFromPicture(response, nullptr);
  if (!texture) return;
  m_giftItemTexture = texture;
  const VirtualGiftStore* store = getGiftStoreItem() ? getGiftStoreItem()->store.get() : nullptr;
  const std::size_t count = store ? appcore::giftCount(*store) : 0;
  const int perRow = store ? appcore::giftCellsPerRow(store->count) : 0;
  bool fetchAgain = false;
  for (std::size_t position = 0; position < count; ++position) {
    appcore::GiftCell cell;
    if (appcore::giftCellAt(static_cast<int>(position), perRow, &cell) &&
        appcore::giftCellInsideSheet(cell, texture->getPixelsWide(), texture->getPixelsHigh())) {
      m_giftItemRects.push_back({cell.x, cell.y, cell.width, cell.height});
    } else {
      fetchAgain = true;
    }
  }
  GameHelper::logCrash(kCrashTag, "loadVirutalGiftItemImages 2");
  // Seats laid out before the pictures came show the gift frame; now their gifts.
  if (!m_giftItemRects.empty()) {
    if (TablePlayLayer* table = getTablePlayLayer()) table->showSeatGifts();
  }
  // A sheet too small for the catalogue is fetched once more, not once per missing cell.
  if (fetchAgain && !m_giftSheetRefetched) {
    m_giftSheetRefetched = true;
    fetchGiftSheet();
  }
}

engine::Sprite* RummyApplication::getVirutalItemImageForItemAtIndex(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= m_giftItemRects.size() || !m_giftItemTexture) {
    return nullptr;
  }
  const GiftCellRect& cell = m_giftItemRects[static_cast<std::size_t>(position)];
  return engine::Sprite::createWithTexture(m_giftItemTexture, engine::Rect(cell.x, cell.y, cell.width, cell.height));
}

void RummyApplication::purchaseGiftAtIndex(const VirtualGift& gift, const std::string& playerId, bool forAll) {
  if (!m_rummyGame || !m_tableController) return;
  m_rummyGame->purchaseGiftAtIndex(gift.index, gift.cost, playerId, forAll);
}

void RummyApplication::OnBuyGiftItemReceived(const std::string& price) {
  setMyMoney(appcore::balanceAfterGift(getMyMoney(), price));
}
