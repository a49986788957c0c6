// The server's in-app review push and the platform's review.
#include "RummyApplication.h"

#include <memory>

#include "velmo/GameHelper.h"
#include "xmpp/records/ShowInAppReviewStruct.h"

// Keeps the pushed review record and asks the platform for its review, falling back to the lobby's
// rate action when that call returns false; a null push is dropped in the background but clears
// the kept record otherwise.
void RummyApplication::onShowInAppReviewListenerReceived(Zuver_Ediriz::ShowInAppReviewStruct* review) {
  std::shared_ptr<const Zuver_Ediriz::ShowInAppReviewStruct> owned(review);
  if (!owned && IsApplicationRunningInBackground()) return;
  m_inAppReview = std::move(owned);
  if (GameHelper::showInAppReview()) return;
  if (getMainScene() && m_lobbyRateAction) m_lobbyRateAction();
}

bool RummyApplication::openInAppReview() { return GameHelper::showInAppReview(); }
