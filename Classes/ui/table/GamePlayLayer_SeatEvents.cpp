// Chat bubbles, gifts and player information over the seats.
// Minimal bodies until the behaviour joins.
#include "GamePlayLayer.h"

bool GamePlayLayer::showChatBubble(Zuver_Ediriz::GameMessageStruct* message) { return false; }
void GamePlayLayer::removeChatBubble(engine::Ref* sender) {}
void GamePlayLayer::showGiftLayer(RummyPlayer* player) {}
void GamePlayLayer::openPlayerInfoDialog(RummyPlayer* player) {}
