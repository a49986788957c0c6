// The UI event queue: the pacing gate, playing one event, the dispatch over
// the event codes and the helpers the cases share.
#include "GamePlayLayer.h"
#include "NewPlayerInformationViewLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyAnimations.h"
#include "xmpp/records/UtcClock.h"

void GamePlayLayer::updateGame(float elapsed) {
  const double now = UtcClock::Now();
  if (!controller) return;
  // A difference that is not a number (a broken next time) stops too.
  if (!(now - controller->getnextItemProcessTime() > 1e-6)) return;
  if (!getChildByTag(kTableSpriteTag)) return;
  applyAnimatedMoves();
}

bool GamePlayLayer::applyAnimatedMoves() {
  if (!controller) return false;
  RummyViewController::AnimationQueue* queue = controller->getanimationArray();
  if (!queue || queue->empty() || !queue->front()) return false;
  // The front event stays in the queue while its case runs.
  const RummyAnimations* played = queue->front().get();
  dispatchEvent(*played);
  // Only the played event leaves: when the case made the controller start a
  // new queue (a table given again), that queue's first event is not dropped.
  RummyViewController::AnimationQueue* after = controller->getanimationArray();
  if (after == queue && !after->empty() && after->front().get() == played) controller->removeAnimationArrayFirstElem();
  return true;
}

void GamePlayLayer::dispatchEvent(const RummyAnimations& event) {
  const int code = static_cast<int>(event.getEvent());
  switch (code) {
    case 2: playTurn(event, true); break;
    case 3: playTurn(event, false); break;
    case 4: playDealStarting(); break;
    case 5: playDeal(event, true); break;
    case 6: playDeal(event, false); break;
    case 8: playPick(event); break;
    case 11: playThrowEcho(event); break;
    case 12: playThrowAccepted(event); break;
    case 14: playDeclaringStarted(event); break;
    case 15: playDeclaringAccepted(event); break;
    case 16: playDeclared(event); break;
    case 17: playDeclareAccepted(event); break;
    case 18: playInvalidDeclaration(event); break;
    case 19: playResults(event); break;
    case 20: playCatchUpDeclaration(); break;
    case 1: playTableUpdate(event); break;
    case 23:
      // A refused profile: the newer popup waiting for it goes.
      if (auto* dialog = dynamic_cast<NewPlayerInformationViewLayer*>(getChildByTag(kPlayerInfoDialogTag))) {
        dialog->onProfileRefused();
      }
      break;
    // 9, 10, 13, 28, 33, 35, 40 to 42 and codes above 45 have no case.
    case 9:
    case 10:
    case 13:
    case 28:
    case 33:
    case 35:
    case 40:
    case 41:
    case 42: break;
    default:
      if (code >= 0 && code <= 45) playTableEvent(event);
      break;
  }
}

bool GamePlayLayer::isMine(const std::string& playerId) const {
  // The application compares with my own record (none: nobody is mine).
  TableFace* app = TableFace::current();
  return app && !playerId.empty() && app->isMe(playerId);
}

void GamePlayLayer::holdQueueFor(double seconds) {
  if (controller) controller->setnextItemProcessTime(UtcClock::Now() + seconds);
}

void GamePlayLayer::checkHandHash(int hash, const std::string& serverHash) {
  if (hash < 1 || serverHash.empty() || std::to_string(hash) == serverHash) return;
  if (TableFace* app = TableFace::current()) app->syncRummyTable("Hand Card Mismatch Error");
}
