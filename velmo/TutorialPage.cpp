/*
 * Starts the fetch of one page's picture and stores the answer in a shared holder, which lets the
 * page be destroyed while the request is still running.
 */
#include "TutorialPage.h"

#include "VRequest.h"
#include "VResponse.h"
#include "WebManager.h"

TutorialPage::TutorialPage(const std::string& address)
    : address_(address), picture_(std::make_shared<std::unique_ptr<Bytes>>()) {
  std::weak_ptr<std::unique_ptr<Bytes>> target = picture_;
  auto* request = new velmo::VRequest(
      address,
      [target](velmo::VResponse* response) {
        auto picture = target.lock();
        // A failed or empty answer leaves the picture null, so hasPicture stays false.
        if (!picture || response->isError || !response->data || response->data->empty()) return;
        *picture = std::make_unique<Bytes>(response->data->begin(), response->data->end());
      },
      "ImageWithTag" + address, false, 86400, false);
  velmo::WebManager::getInstance()->getWebPage(request);
}

TutorialPage::TutorialPage(const TutorialPage& other)
    : address_(other.address_), picture_(std::make_shared<std::unique_ptr<Bytes>>()) {
  // The copy has its own holder, which the original's pending fetch does not fill.
  if (*other.picture_) *picture_ = std::make_unique<Bytes>(**other.picture_);
}
