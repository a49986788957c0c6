/*
 * Runs the store from opening to purchase. The first onEnter builds the widgets from the data init
 * fetched, and showScrollView swaps the grid when another tab is chosen. A tapped gift passes
 * through createBuyLayer into chosenGift; the confirmation's answer returns through
 * getDatafromPurchaseLayer, which calls the callback and schedules the close. Three members steer
 * this: built prevents a second build, currentTab is 0 until a category is shown, and closing
 * refuses further gifts and answers once one was given.
 */
#include "GiftLayer.h"

#include "Classes/app/CPPGiftStoreItemSuccess.h"
#include "Classes/app/TableFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GiftBuyLayer.h"
#include "GiftCatagories.h"
#include "GiftLayerTableView.h"
#include "GiftStoreRules.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "velmo/Scale9SpriteBase.h"
#include "xmpp/records/VirtualGiftStore.h"

namespace {
TableFace* application() { return TableFace::current(); }
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Returns null when the picture cannot be made, so callers check before placing the bar. A label
// that cannot be made only leaves the bar without its caption.
engine::Node* bar(const std::string& picture, const engine::Size& size, const std::string& caption, const char* font,
                  float fontSize) {
  Scale9SpriteBase* made = Scale9SpriteBase::scale9SpriteWithKey(picture);
  if (!made) return nullptr;
  made->setContentSize(size);
  if (engine::Label* label = engine::Label::createWithSystemFont(caption, font, fontSize)) {
    label->setTextColor({255, 255, 255, 255});
    label->setPosition(size.width / 2, size.height / 2);
    made->addChild(label);
  }
  return made;
}
}  // namespace

GiftLayer* GiftLayer::createGiftLayer() {
  auto* store = new GiftLayer();
  if (!store->init()) {
    delete store;
    return nullptr;
  }
  store->autorelease();
  return store;
}

bool GiftLayer::init() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  W = visible.width;
  H = visible.height;
  if (!initWithColor({5, 33, 5, 216}, W, H)) return false;
  TableFace* a = application();
  // The store data may be null here and init still succeeds; build checks for it and closes the
  // store.
  m_giftItem = a ? a->getGiftStoreItem() : nullptr;
  return true;
}

void GiftLayer::onEnter() {
  LayerColor::onEnter();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Claiming and swallowing every touch that gets this far keeps the table under the store from
  // reacting to it.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  // onExit removes the listeners, so each onEnter registers them anew, while the widgets are built
  // only the first time.
  if (!built) build();
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    // Propagation stops for every key, not just the back key, so nothing behind the store handles
    // keys while it is open.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) close();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void GiftLayer::onExit() {
  dispatcher()->removeEventListenersForTarget(this, false);
  LayerColor::onExit();
}

void GiftLayer::build() {
  built = true;
  if (!m_giftItem || !m_giftItem->store) {
    ENGINE_LOG_ERROR("CHAT: m_giftItem should not be null ");
    // build runs inside onEnter, while the node is still being entered. Removing the store is
    // therefore put off to the scheduler instead of being done here.
    scheduleOnce([this](float) { close(); }, 0, "giftStoreMissing");
    return;
  }
  TableFace* a = application();
  const float heading = a ? a->GET_FONT_SIZE_HEADING() : ScreenContext::large();
  if (auto* line = engine::LayerColor::create({52, 25, 0, 255}, W, 2)) {
    line->setPosition(0, 0.85f * H);
    addChild(line);
  }
  if (engine::Node* title = bar("9titleimage.png", {W, 0.125f * H}, "Gift Store", "helvetica-bold.ttf", heading)) {
    title->setAnchorPoint({0, 1});
    title->setPosition(0, H);
    addChild(title, 1, kTitleTag);
  }
  auto* cross = engine::MenuItemImage::create("cross.png", "crosspressed.png",
                                              [this](engine::Ref* sender) { MenuViewAllButtonCB(sender); });
  if (cross) {
    engine::Menu* menu = engine::Menu::createWithItem(cross);
    menu->setPosition(0, 0);
    cross->setPosition(W - 0.75f * cross->getContentSize().width, H - 0.75f * cross->getContentSize().height);
    menu->setVisible(false);
    addChild(menu, 2, kCloseMenuTag);
  }
  if (engine::Node* header = bar("9btnblue.png", {W / 3, 0.1f * H}, "Gift Catagories", "helvetica.ttf",
                                 ScreenContext::regular())) {
    header->setAnchorPoint({0, 0});
    header->setPosition(0, 0.775f * H);
    addChild(header, 1);
  }
  auto* column = engine::ui::ScrollView::create();
  if (!column) return;
  column->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  column->setBounceEnabled(true);
  column->setSwallowTouches(false);
  column->setContentSize({W / 3, 0.775f * H});
  const engine::Size tab(W / 3, 0.12f * H);
  const auto& categories = m_giftItem->store->category;
  const int n = static_cast<int>(categories.size());
  // A few tabs hang from the column's top, under its header, not from its bottom.
  const float lift = table_widgets::giftTabLift(n, tab.height, 0.775f * H);
  for (int b = 0; b < n; ++b) {
    GiftCatagories* item = GiftCatagories::create(tab, categories[b].ctype);
    if (!item) continue;
    // With tabs 120 high, a column of 775 and n = 3, the content fills 4 * 120 = 480 and the lift
    // is 295. The first tab's bottom is then 360 + 295 = 655, and its top is exactly the column's
    // top, 775.
    item->setPosition(0, table_widgets::giftTabBottom(b, n, tab.height) + lift);
    // A category is pictured by its first gift, so an empty category gets no picture. The gift's
    // index is text and is read with the same number parser as the prices.
    if (!categories[b].giftitem.empty() && a) {
      if (engine::Node* picture = a->getVirutalItemImageForItemAtIndex(
              static_cast<int>(table_widgets::giftCostValue(categories[b].giftitem.front().index)))) {
        const engine::Size size = picture->getContentSize();
        const float scale = table_widgets::giftTabPictureScale(size.height, tab.height);
        picture->setScale(scale);
        // Half the scaled width puts the left edge of a picture anchored at its middle on the
        // tab's left edge.
        picture->setPosition(scale * size.width / 2, tab.height / 2);
        item->addChild(picture);
      }
    }
    // Tags start at 1 because currentTab uses 0 for no tab; showScrollView turns the tag back into
    // a category index by subtracting 1.
    column->addChild(item, 0, b + 1);
  }
  // This is the same n + 1 tab heights that giftTabLift and giftTabBottom count with; the three
  // must change together or the tabs shift.
  column->setInnerContainerSize({W / 3, static_cast<float>(n + 1) * tab.height});
  addChild(column, 1, kCategoryListTag);
  // currentTab is still 0, so this passes the repeat check and shows the first category. With no
  // categories it returns at the range check and no grid appears.
  showScrollView(1);
}

void GiftLayer::showScrollView(int tab) {
  if (tab == currentTab || !m_giftItem || !m_giftItem->store) return;
  const auto& categories = m_giftItem->store->category;
  // The range is checked before anything changes, so an unknown tag leaves the present grid and
  // highlight in place.
  if (tab < 1 || tab > static_cast<int>(categories.size())) return;
  auto* column = dynamic_cast<engine::ui::ScrollView*>(getChildByTag(kCategoryListTag));
  if (column && currentTab) {
    // Children added to the scroll view live in its inner container, so the tabs are looked up
    // there.
    if (auto* old = dynamic_cast<GiftCatagories*>(column->getInnerContainer()->getChildByTag(currentTab))) {
      old->revertBackground();
    }
  }
  removeChildByTag(kGridTag, true);
  // The grid keeps a reference to this category's gift vector, so the vector must not be changed
  // or freed while the grid is up.
  if (GiftLayerTableView* grid = GiftLayerTableView::createGiftView(categories[tab - 1].giftitem)) {
    addChild(grid, 1, kGridTag);
  }
  currentTab = tab;
  if (column) {
    if (auto* now = dynamic_cast<GiftCatagories*>(column->getInnerContainer()->getChildByTag(tab))) now->atEnter();
  }
}

void GiftLayer::createBuyLayer(const VirtualGift& gift) {
  // An open confirmation refers to chosenGift, so a second gift must not overwrite it. The check
  // also keeps a tap during the closing delay from opening a new confirmation.
  if (closing || getChildByTag(kBuyLayerTag)) return;
  chosenGift = gift;
  if (GiftBuyLayer* confirmation = GiftBuyLayer::CreateGiftBuyLayer(chosenGift)) {
    addChild(confirmation, 10, kBuyLayerTag);
  }
}

void GiftLayer::getDatafromPurchaseLayer(bool forAll) {
  if (closing) return;
  // Set before the callback runs, so a second answer, even one made from within the callback, buys
  // nothing more.
  closing = true;
  if (purchase) purchase(forAll, chosenGift);
  schedule([this](float dt) { removeMe(dt); }, 0.1f, "giftStoreClosing");
}

void GiftLayer::removeMe(float) {
  // schedule repeats at its interval, so the timer is cancelled on its first run.
  unschedule("giftStoreClosing");
  close();
}

void GiftLayer::MenuViewAllButtonCB(engine::Ref*) { close(); }

void GiftLayer::close() {
  // Removal from the parent may drop the last reference; the hold keeps the object alive until the
  // call has returned.
  engine::RefPtr<GiftLayer> hold(this);
  removeFromParentAndCleanup(true);
}
