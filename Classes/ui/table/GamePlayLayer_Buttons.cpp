// The table's buttons, strips, hints, pop-ups and groups of nodes.
// Minimal bodies until the behaviour joins.
#include "GamePlayLayer.h"

void GamePlayLayer::addSettingButton() {}
void GamePlayLayer::showBackButton() {}
void GamePlayLayer::showInfoButton(bool show) {}
void GamePlayLayer::showMessageButton(bool show) {}
void GamePlayLayer::showChatButton(bool show) {}
void GamePlayLayer::updateStartGameButtonState() {}
void GamePlayLayer::showStartGameButton() {}
void GamePlayLayer::startGameCB(engine::Ref* sender) {}
void GamePlayLayer::updateTableSettingStatus(bool enabled) {}
void GamePlayLayer::chatButtonPressed() {}
void GamePlayLayer::backButtonPressed(engine::Ref* sender) {}
void GamePlayLayer::slideTableSettings(engine::Ref* sender) {}
void GamePlayLayer::getChipsBtnPressed(engine::Ref* sender) {}
void GamePlayLayer::openMessageLayer(engine::Ref* sender) {}
void GamePlayLayer::showSlidingTableSettings() {}
void GamePlayLayer::removeTableSettingLayer() {}
void GamePlayLayer::removeAllGamePlayMenuItemLayer() {}
void GamePlayLayer::updateAddCashButton(bool enabled, int opacity) {}
void GamePlayLayer::showTableStateInfo() {}
void GamePlayLayer::showStateInfoWithString(const std::string& text) {}
void GamePlayLayer::showTableCentreMsg(const std::string& text) {}
void GamePlayLayer::hideTableCentreMsg() {}
void GamePlayLayer::showSettingIndication() {}
void GamePlayLayer::hideSettingIndication() {}
void GamePlayLayer::startTableSettingIndicator() {}
void GamePlayLayer::showAddCashIndication(const std::string& text) {}
void GamePlayLayer::hideAddCashIndication() {}
void GamePlayLayer::checkAndCallAddCashPopUp() {}
void GamePlayLayer::showAlert(const std::string& title, const std::string& text) {}
void GamePlayLayer::showokpopup(const std::string& title, const std::string& text, float unused) {}
void GamePlayLayer::showTableShufflePopUp(const std::string& title, const std::string& text) {}
void GamePlayLayer::addFundsBtnPressed() {}
void GamePlayLayer::openWebView(const std::string& address, const std::string& title, const std::string& suffix) {}
void GamePlayLayer::sendUserEvent(const std::string& name) {}
void GamePlayLayer::hideButtonsOnGamePlayScene() {}
void GamePlayLayer::showHideButtons() {}
void GamePlayLayer::DisplayHideItems() {}
void GamePlayLayer::showRummyTable() {}
void GamePlayLayer::onGameChatSetAction(GameChatActionStruct* action) {}
engine::Node* GamePlayLayer::getTournamentRanking() { return nullptr; }
void GamePlayLayer::showIAmBackLayer() {}
void GamePlayLayer::hideIAmBackLayer() {}
void GamePlayLayer::removeVisibleNotifications() {}
void GamePlayLayer::updateGamePlayIncomingMessageButton() {}
void GamePlayLayer::refreshIncomingMessageListView() {}
