// The page held for portrait: opened by the lobby once it has turned.
#include "RummyApplication.h"

bool RummyApplication::openHeldWebPage() {
  if (!m_pendingWebViewData) return false;
  // A copy: opening the page may replace or drop the held record.
  const WebViewData page = *m_pendingWebViewData;
  showMessageDialog("Processing...");
  if (m_lifeCycleHooks.openHeldWebPage) m_lifeCycleHooks.openHeldWebPage(page.address, page.title);
  return true;
}
