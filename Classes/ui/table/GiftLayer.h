#pragma once
// The gift store over the table (tag and z-order 1417 on the game layer):
// the categories of the application's gift store in a column on the left
// (GiftCatagories tabs), the chosen category's gifts in a grid of three per
// row on the right (GiftLayerTableView), and, for a tapped gift, the purchase
// confirmation (GiftBuyLayer). A purchase hands the for-all flag and the gift
// to the callback and closes the store 0.1 s later. The opener's callback is
// where the gift is bought; it names the player the store was opened for.
//
// Main thread only. The store data belongs to the application and is only
// read while the store is shown; the store keeps its own copy of the gift.

#include <functional>
#include <string>

#include "engine/ui/LayerColor.h"
#include "xmpp/records/VirtualGift.h"

struct CPPGiftStoreItemSuccess;
class GiftLayerTableView;
namespace engine {
class Ref;
namespace ui {
class ScrollView;
}
}  // namespace engine

class GiftLayer : public engine::LayerColor {
 public:
  static constexpr int kTag = 1417;
  static constexpr int kCategoryListTag = 1418;
  static constexpr int kGridTag = 1419;
  static constexpr int kBuyLayerTag = 1420;
  static constexpr int kCloseMenuTag = 1421;
  static constexpr int kTitleTag = 1422;
  using PurchaseCallback = std::function<void(bool forAll, const VirtualGift& gift)>;

  static GiftLayer* createGiftLayer();
  void buyGiftCallBack(PurchaseCallback callback) { purchase = std::move(callback); }

  // Shows the grid of the category whose tab has this tag (1 the first).
  void showScrollView(int tab);
  // Keeps a copy of the gift and opens the confirmation for it.
  void createBuyLayer(const VirtualGift& gift);
  // The confirmation's answer: the callback, then the store closes 0.1 s later.
  void getDatafromPurchaseLayer(bool forAll);
  void MenuViewAllButtonCB(engine::Ref* sender);
  int getCurrentTab() const { return currentTab; }
  const VirtualGift& getChosenGift() const { return chosenGift; }

  bool init() override;
  void onEnter() override;
  void onExit() override;

 protected:
  GiftLayer() = default;

 private:
  void build();
  void removeMe(float elapsed);
  void close();

  const CPPGiftStoreItemSuccess* m_giftItem = nullptr;
  PurchaseCallback purchase;
  VirtualGift chosenGift;
  int currentTab = 0;
  bool built = false;
  bool closing = false;
  float W = 0, H = 0;
};
