// The declaration status screen: header, stand-up check button, the rows of
// players, the declare countdown and the back key with the result menu.
#include "RummyDeclarationStatusLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/DeclarationStatusRules.h"
#include "Classes/ui/table/PlayerDeclaringStatusCell.h"
#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/WebView.h"
#include "engine/ui/extension/ScrollView.h"
#include "velmo/TextFormat.h"
#include "velmo/UrlPlaceholders.h"
#include "xmpp/records/UtcClock.h"

using table_hud::app;

namespace {

// Builds the screen in two steps: the factory only paints the gradient and stores the controller,
// and onEnter, once the layer is in a scene, creates the menu, header, list of rows and countdown.
// The layout runs downwards from the header, whose height comes from the back button, to an
// optional stand-up button and then the list in the right half, with room for a web page at the
// left. The rows are rebuilt on request from the controller's players, while the countdown is
// worked out afresh each second from the controller's deadline. The back key opens the menu, and
// the web page shows only while that menu is hidden.
constexpr const char* kTimerKey = "updateTime";

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

RummyDeclarationStatusLayer* RummyDeclarationStatusLayer::createRummyDeclarationStatusLayer(
    RummyViewController* controller) {
  auto* layer = new RummyDeclarationStatusLayer();
  // Until autorelease is called the new object belongs to this function alone, so a failed init
  // deletes it directly. Afterwards the pool holds the reference, and the caller has to add the
  // layer to a parent to keep it.
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->setParentViewController(controller);
  layer->autorelease();
  return layer;
}

RummyDeclarationStatusLayer::~RummyDeclarationStatusLayer() {
  // The timer and the listeners hold a raw this, so both are dropped before the memory goes.
  unscheduleAllCallbacks();
  dispatcher()->removeEventListenersForTarget(this, true);
}

bool RummyDeclarationStatusLayer::init() {
  if (!engine::Layer::init()) return false;
  // The gradient is the first child at z order 0, so the list and the header bar, added later at
  // the same order, are drawn over it.
  engine::LayerGradient* background = engine::LayerGradient::create(
      engine::Color4B(1, 168, 0, 255), engine::Color4B(0, 95, 1, 255), engine::Vec2(-1, 1));
  background->setPosition(engine::Vec2(0, 0));
  addChild(background);
  return true;
}

void RummyDeclarationStatusLayer::setParentViewController(RummyViewController* c) {
  controller = c;
  // Without a controller the list is empty. The pointers belong to the table model, so they are
  // read again before rows are built from them.
  players = c ? c->getPlayersArray() : std::vector<RummyPlayerWithCards*>();
}

void RummyDeclarationStatusLayer::onEnter() {
  engine::Layer::onEnter();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Touches inside the layer's rectangle are claimed and swallowed, so the table beneath gets
  // none. The buttons and the list lie above the layer in the scene graph and are asked first.
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Size size = getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()));
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  // This must be set before showWaitingForResult, which takes every position and size from it.
  visibleSize = engine::Director::getInstance()->getVisibleSize();
  createMenuLayer();
  showWaitingForResult();
  // showWaitingForResult has just reread the players, so this test sees the model as it is now and
  // not as it was when the layer was made. Without a controller the empty screen stays.
  if (controller && players.empty()) {
    // This removes the layer: nothing of it is used after the call.
    controller->dismissDeclarationStatusLayer();
    return;
  }
  // The button is built although it is hidden, because the header takes its height from it. The
  // back key calls the same handler.
  if (backButton) backButton->setVisible(false);
  // Registered after the dismissal check, so a layer that has just been dismissed gets no key
  // listener.
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void RummyDeclarationStatusLayer::onExit() {
  // onEnter makes the timer and the listeners, so leaving the scene removes them altogether.
  unscheduleAllCallbacks();
  dispatcher()->removeEventListenersForTarget(this);
  engine::Layer::onExit();
}

void RummyDeclarationStatusLayer::cleanup() {
  dispatcher()->removeEventListenersForTarget(this, true);
  engine::Layer::cleanup();
}

void RummyDeclarationStatusLayer::createMenuLayer() {
  // The tag marks the menu as present, so a repeated call keeps the first one. The same number
  // serves as z order and puts the menu above the header and the stand-up button, which has z
  // order 100.
  if (getChildByTag(kMenuLayerTag)) return;
  menuLayer = ResultMenuLayer::createResultMenuLayer(controller, false);
  if (!menuLayer) return;
  menuLayer->setPosition(engine::Vec2(0, 0));
  addChild(menuLayer, kMenuLayerTag, kMenuLayerTag);
}

void RummyDeclarationStatusLayer::showWaitingForResult() {
  const float width = visibleSize.width;
  const float height = visibleSize.height;
  const bool tournamentOrPool = controller && (controller->isTournamentTable() || controller->isPoolTable());
  titleLabel = table_hud::textLabel(
      declaration_status::titleText(tournamentOrPool, controller ? controller->getRoundCount() : 0),
      "helvetica-bold.ttf", app() ? app()->GET_FONT_SIZE_HEADING() : 24.0f, engine::Color4B(255, 255, 255, 255));
  engine::MenuItemSprite* back =
      engine::MenuItemSprite::create(table_hud::picture("back.png"), table_hud::picture("back_pressed.png"),
                                     [this](engine::Ref* sender) { backButtonPressed(sender); });
  backButton = back;
  engine::Scale9Sprite* bar = ResultScrolling::ninePatch("9greenpatch.png");
  // The bar is 1.3 times as high as the back button: a button 60 high gives a bar of 78.
  // Everything below the header is placed from this height.
  bar->setPreferredSize(engine::Size(width, 1.3f * back->getContentSize().height));
  header = bar;
  const float headerHeight = bar->getContentSize().height;
  float band = 0;
  // The button needs a controller, an application, a table that is neither tournament, ladder nor
  // pool, and a player in the listed cohorts. If one of these fails, band stays 0 and the list
  // reaches up to the header.
  const bool toggleShown = controller && !controller->isLadderTournament() && !controller->isTournamentTable() &&
                           !controller->isPoolTable() && app() && app()->isUserCohortExistsInCohortsList("a0/a1/a2/a3");
  if (toggleShown) {
    const bool on = controller->getstandupNextRound();
    // The normal and the pressed picture look alike, but each needs a node of its own, since a
    // node can have only one parent.
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        getMenuSprite(on), getMenuSprite(on), [this](engine::Ref* sender) { standupNextRoundButtonPressed(sender); });
    item->setTag(kStandUpItemTag);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    const engine::Size itemSize = item->getContentSize();
    // The menu is shrunk to the size of its item and centred on its anchor, so its position is the
    // centre of the button.
    menu->setContentSize(itemSize);
    menu->setIgnoreAnchorPointForPosition(false);
    menu->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    item->setPosition(engine::Vec2(itemSize.width / 2, itemSize.height / 2));
    menu->setPosition(engine::Vec2(width - 0.6f * itemSize.width, height - headerHeight - 0.7f * itemSize.height));
    addChild(menu, 100, kStandUpMenuTag);
    // With a height of 600, a header of 78 and a button 40 high, the button's centre is at 494 and
    // its lower edge at 474. The band is 52, so the list begins at 470, just under the button.
    band = 1.3f * itemSize.height;
  }
  scrollView = engine::extension::ScrollView::create(engine::Size(0.5f * width, height - band - headerHeight));
  scrollView->setBounceable(true);
  scrollView->setIgnoreAnchorPointForPosition(false);
  scrollView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  scrollView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  scrollView->setSwallowTouches(false);
  const engine::Size view = scrollView->getViewSize();
  // The position is the centre of the view. On a 1000 by 600 screen with a header of 78 and a band
  // of 52 the view is 500 by 470, centred at (750, 235), so it fills the right half from the
  // bottom edge up.
  scrollView->setPosition(engine::Vec2(width - view.width / 2, height - view.height / 2 - band - headerHeight));
  addChild(scrollView);
  addTableContent();
  bar->setPosition(engine::Vec2(0.5f * width, height - headerHeight / 2));
  addChild(bar);
  titleLabel->setPosition(engine::Vec2(width / 2, headerHeight / 2));
  bar->addChild(titleLabel, 1);
  back->setPosition(engine::Vec2(back->getContentSize().width, headerHeight / 2));
  engine::Menu* backMenu = engine::Menu::createWithItem(back);
  backMenu->setPosition(engine::Vec2(0, 0));
  bar->addChild(backMenu, 1);
  // Started last, because the first tick hangs its label on the header and places it by the
  // header's size.
  startTimeOutTimer();
}

// The rows come from the table model of the moment: the model may have been
// replaced (a new round's snapshot) since the layer was made.
void RummyDeclarationStatusLayer::addTableContent() {
  // The table scene calls this too when players change, so there may be no list yet.
  if (!scrollView) return;
  if (controller) players = controller->getPlayersArray();
  // The old rows go first, so a repeated call replaces the list instead of adding to it.
  scrollView->getContainer()->removeAllChildrenWithCleanup(true);
  const engine::Size view = scrollView->getViewSize();
  // The content height is settled before any row is made, because rowCentreY places each row from
  // it.
  const float inner = declaration_status::innerHeight(static_cast<int>(players.size()), view.height);
  scrollView->setContentSize(engine::Size(view.width, inner));
  for (std::size_t i = 0; i < players.size(); ++i) {
    PlayerDeclaringStatusCell* row = PlayerDeclaringStatusCell::createCell(
        players[i], engine::Size(view.width, declaration_status::kRowHeight));
    if (!row) return;  // no row picture: no rows
    row->setPosition(engine::Vec2(view.width / 2, declaration_status::rowCentreY(static_cast<int>(i), inner)));
    scrollView->getContainer()->addChild(row);
  }
}

void RummyDeclarationStatusLayer::startTimeOutTimer() {
  // Called once by hand, since the schedule first fires after a second and the header would have
  // no countdown until then.
  updateTime(0);
  schedule([this](float dt) { updateTime(dt); }, 1.0f, kTimerKey);
}

void RummyDeclarationStatusLayer::updateTime(float) {
  // The elapsed time is ignored: each tick compares the deadline with the UTC clock, so late or
  // missed ticks do not make the countdown drift. Without a controller the deadline is 0.
  const double deadline = controller ? controller->getdeclareTimeoutTime() : 0;
  const std::string text = declaration_status::countdownText(deadline, UtcClock::Now());
  // The label is made on the first call, and later calls only change its text.
  if (timeLabel) {
    timeLabel->setString(text);
    return;
  }
  if (!header) return;
  timeLabel = table_hud::textLabel(text, "helvetica.ttf", 48, engine::Color4B(255, 255, 255, 255));
  // The centre lies 0.65 label widths from the right edge, which leaves a margin of 0.15 widths.
  // With a header of 1000 and a label of 100 the centre is at 935 and the label ends at 985.
  timeLabel->setPosition(engine::Vec2(header->getContentSize().width - 0.65f * timeLabel->getContentSize().width,
                                      header->getContentSize().height / 2));
  header->addChild(timeLabel, 50);
}

// The advertisement page beside the list, in the left part of the screen.
// A page action (the web pages' finish address or a deep link of the game)
// is not loaded: it runs on the main thread with its own copy of the address
// and the page stays. Device facts are filled into the address only for the
// game's own hosts (UrlPlaceholders::formatUrl).
void RummyDeclarationStatusLayer::openWebView(const std::string& address) {
  if (address.empty()) return;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::experimental::ui::WebView* page = engine::experimental::ui::WebView::create();
  if (!page) return;
  page->setContentSize(engine::Size(0.35f * visible.width, 0.6f * visible.height));
  page->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  // Centred at 0.2 of the width and 0.35 wide, the page covers 2.5% to 37.5% of the screen and
  // stays clear of the list, which starts at 50%.
  page->setPosition(engine::Vec2(0.2f * visible.width, 0.41f * visible.height));
  page->setScalesPageToFit(true);
  const TableFace* a = TableFace::current();
  // The callback below gets its own copy of this text, so it does not depend on the application
  // object living as long as the page.
  const std::string finish = a ? a->getBuiltInSettings().webFinishUrl : std::string();
  page->setOnShouldStartLoading([finish](engine::experimental::ui::WebView*, const std::string& url) {
    // The check for an empty text is needed because find matches an empty string in every address,
    // and then no page at all would load.
    const bool finished = !finish.empty() && url.find(finish) != std::string::npos;
    if (!finished && !velmo::TextFormat::isDeepLinkUrl(url)) return true;
    if (finished) return false;
    // The application is looked up again when the task runs, because it may be gone by then.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([url] {
      if (TableFace* current = TableFace::current()) current->processDeepLink(url);
    });
    return false;
  });
  // formatUrl changes its argument in place, so it works on a copy of the caller's address.
  std::string formatted = address;
  velmo::UrlPlaceholders::formatUrl(formatted);
  page->loadURL(formatted);
  addChild(page, 0, kWebViewTag);
}

// The advertisement page (child 53), when there is one.
void RummyDeclarationStatusLayer::handleWebViewVisiblity(bool visible) {
  if (engine::Node* page = getChildByTag(kWebViewTag)) page->setVisible(visible);
}

void RummyDeclarationStatusLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Every key is stopped here, not only the back key, so listeners further down do not act on it
  // while this screen is up.
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) backButtonPressed(nullptr);
}

void RummyDeclarationStatusLayer::backButtonPressed(engine::Ref*) {
  table_hud::playButtonSound();
  if (!menuLayer) return;
  // The menu handles the press first and its visibility is read afterwards. A web view is a native
  // view drawn over the scene and would cover the menu, so it is shown only while the menu is
  // hidden.
  menuLayer->onBackPressed();
  handleWebViewVisiblity(!menuLayer->isVisible());
}

bool RummyDeclarationStatusLayer::isShowingBackMenu() const { return menuLayer && menuLayer->isVisible(); }

void RummyDeclarationStatusLayer::toggleMenuButton() {
  engine::Node* menu = getChildByTag(kStandUpMenuTag);
  // When the button is not on the screen, item is null. The choice is still switched then, only
  // without a change of picture.
  engine::Node* item = menu ? menu->getChildByTag(kStandUpItemTag) : nullptr;
  standupNextRoundButtonPressed(item);
}

void RummyDeclarationStatusLayer::standupNextRoundButtonPressed(engine::Ref* sender) {
  if (!controller) return;
  // On a tutorial table the press only explains the button: nothing is sent and the stored choice
  // stays.
  if (controller->isTutorialTable()) {
    PopUpDialog::createAndShowPopUpDialog(controller->getTableType() == 5 ? "21 Card Rummy Interactive Tutorial"
                                                                          : "13 Card Rummy Interactive Tutorial",
                                          "Use this button to stand up in next round.", 3211);
    return;
  }
  table_hud::playButtonSound();
  // This is the choice before the press, so every step below works with its opposite. If it was
  // off, the picture turns to checked, 1 goes to the application and true is stored.
  const bool on = controller->getstandupNextRound();
  if (auto* item = dynamic_cast<engine::MenuItemSprite*>(sender)) {
    item->setNormalImage(getMenuSprite(!on));
    item->setSelectedImage(getMenuSprite(!on));
  }
  if (TableFace* application = app()) application->standUpFromTable(controller->getTableId(), false, on ? 0 : 1);
  controller->setstandupNextRound(!on);
  if (menuLayer) menuLayer->changeStabdupNexRoundImage();
  sendUserEvent("Table_Stand_Up_Next_Round_Declaration_Status");
}

engine::Node* RummyDeclarationStatusLayer::getMenuSprite(bool on) {
  engine::Label* label = table_hud::textLabel("Stand up next round", "helvetica.ttf",
                                              app() ? app()->GET_FONT_SIZE_LARGE() : 20.0f,
                                              engine::Color4B(255, 255, 255, 255));
  label->setAnchorPoint(engine::Vec2(0, 0.5f));
  engine::Sprite* icon = engine::Sprite::create(on ? "check.png" : "uncheck.png");
  // A missing picture is replaced by an empty sprite, because the label needs the icon as its
  // parent.
  if (!icon) icon = engine::Sprite::create();
  icon->setName(on ? "check" : "uncheck");
  icon->setScale(0.8f);
  const engine::Size iconSize = icon->getContentSize();
  label->setPosition(engine::Vec2(iconSize.width + 10, iconSize.height / 2));
  icon->addChild(label);
  engine::Scale9Sprite* background = ResultScrolling::ninePatch("newbluebtnbg.png");
  background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Rect iconBox = icon->getBoundingBox();
  // The label is a child of the icon and shrinks with it to 0.8, while its own box is measured
  // unscaled. With a label of 200 and an icon of 40 by 40 the background is 235 by 52, and the
  // text runs from 51.5 to 211.5 inside it.
  background->setPreferredSize(engine::Size(label->getBoundingBox().size.width + 35, iconBox.size.height + 20));
  icon->setPosition(engine::Vec2(0.5f * iconSize.width + 7.5f, background->getContentSize().height / 2));
  background->addChild(icon);
  return background;
}

void RummyDeclarationStatusLayer::sendUserEvent(const std::string& name) const {
  // The application adds the table type and chips to the name before sending. Without an
  // application no event is sent.
  if (TableFace* application = app()) {
    application->sendUserJourneyEvent(application->addTableTypeAndChipsToEventName(name));
  }
}
