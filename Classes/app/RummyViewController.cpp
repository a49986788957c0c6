#include "RummyViewController.h"

#include "velmo/GameHelper.h"
#include "Classes/model/RummyGame.h"

void RummyViewController::updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) {
  if (!m_animations || !animation) return;
  GameHelper::logCrash("UPDATE UI ON NETWORK EVENT", "networkEvent " + std::to_string(animation->getEvent()));
  m_animations->push_back(std::move(animation));
}

void RummyViewController::setRummyGame(const RummyGame* game) {
  m_animations = std::make_unique<AnimationQueue>();
  if (!game) return;
  m_tableId = game->getTableId();
  m_myIndex = game->getMyIndex();
  m_tableType = game->getTableType();
  setTableState(game);
}

std::unique_ptr<RummyAnimations> RummyViewController::removeAnimationArrayFirstElem() {
  if (!m_animations || m_animations->empty()) return nullptr;
  std::unique_ptr<RummyAnimations> first = std::move(m_animations->front());
  m_animations->pop_front();
  return first;
}

void RummyViewController::setSitting() {
  m_firstSit = m_tableState == TABLE_JUST_CREATED;
  m_tableState = SITTING_AND_WAITING;
}

void RummyViewController::setTableState(const RummyGame* game) {
  if (!game) return;
  switch (game->getGameState()) {
    case 0: m_tableState = TABLE_JUST_CREATED; break;
    case 1:
    case 2: setSitting(); break;
    case 3: m_tableState = WAITING_GAME_START; break;
    case 4: m_tableState = DEALING_HAND_CARDS; break;
    case 5:
    case 6: m_tableState = GAME_STARTED; break;
    case 7: m_tableState = MY_TURN; break;
    case 8: m_tableState = FACEUP_CARD_PICKED; break;
    case 9: m_tableState = DECK_CARD_RECEIVED; break;
    case 10: m_tableState = OTHER_PLAYER_TURN; break;
    case 11: m_tableState = DECLARING; break;
    case 12: m_tableState = DECLARED; break;
    case 13: m_tableState = RESULT_RECEIVED; break;
    case 14: m_tableState = GAME_RESET; break;
    default: break;
  }
}
