/*
 * Builds, deep-copies and filters the ordered page set behind the picture overlay; every page sits
 * behind its own pointer, so filtering shifts pointers and copies no picture bytes.
 */
#include "TutorialHelper.h"

#include <algorithm>

TutorialHelper::TutorialHelper(const std::vector<std::string>& addresses) {
  for (const auto& address : addresses) pages_.push_back(std::make_unique<TutorialPage>(address));
}

TutorialHelper::TutorialHelper(const TutorialHelper& other) {
  // A picture that arrives after this copy reaches the original page, not the new one.
  for (const auto& page : other.pages_) pages_.push_back(std::make_unique<TutorialPage>(*page));
  if (other.buttonOne_) buttonOne_ = std::make_unique<Bytes>(*other.buttonOne_);
  if (other.buttonTwo_) buttonTwo_ = std::make_unique<Bytes>(*other.buttonTwo_);
}

void TutorialHelper::removePagesWithoutPicture() {
  pages_.erase(std::remove_if(pages_.begin(), pages_.end(),
                              [](const std::unique_ptr<TutorialPage>& page) { return !page->hasPicture(); }),
               pages_.end());
}

void TutorialHelper::setButtonPictures(Bytes one, Bytes two) {
  // Even an empty buffer makes the getters non-null, which TutorialOverlay takes as a picture
  // being set.
  buttonOne_ = std::make_unique<Bytes>(std::move(one));
  buttonTwo_ = std::make_unique<Bytes>(std::move(two));
}
