// The lobby button pictures asked for again when they did not all arrive.
#include "RummyApplication.h"

#include "xmpp/records/ButtonOrderStruct.h"

void RummyApplication::retryButtonDownload() {
  if (m_buttonRetryCount >= kMaxButtonRetries) return;
  std::vector<Zuver_Ediriz::ButtonOrderStruct> held = getLastButtonOrderReceived();
  if (held.empty()) return;
  ++m_buttonRetryCount;
  onButtonOrderSuccess(new std::vector<Zuver_Ediriz::ButtonOrderStruct>(std::move(held)));
}
