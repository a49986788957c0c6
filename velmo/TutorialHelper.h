#pragma once
// The page set of the paged picture overlay: its pages in order and two
// optional button pictures. Owns everything it holds. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "TutorialPage.h"

class TutorialHelper {
 public:
  using Bytes = TutorialPage::Bytes;

  // One page per address, in order (each starts its fetch); no button pictures.
  explicit TutorialHelper(const std::vector<std::string>& addresses);
  // Copies of the pages and button pictures.
  TutorialHelper(const TutorialHelper& other);
  TutorialHelper& operator=(const TutorialHelper&) = delete;
  ~TutorialHelper() = default;

  std::size_t pageCount() const { return pages_.size(); }
  const TutorialPage& page(std::size_t index) const { return *pages_.at(index); }
  // Drops every page that has no picture (or an empty one) now.
  void removePagesWithoutPicture();

  const Bytes* buttonOnePicture() const { return buttonOne_.get(); }
  const Bytes* buttonTwoPicture() const { return buttonTwo_.get(); }
  void setButtonPictures(Bytes one, Bytes two);

 private:
  std::vector<std::unique_ptr<TutorialPage>> pages_;
  std::unique_ptr<Bytes> buttonOne_;
  std::unique_ptr<Bytes> buttonTwo_;
};
