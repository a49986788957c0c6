#pragma once
// One page of the paged picture overlay: an address and the picture bytes
// fetched from it through the web manager (none until they arrive).
//
// Main thread only. The fetch holds the page's picture weakly: a page that
// is destroyed before its picture arrives is simply not filled.

#include <memory>
#include <string>
#include <vector>

class TutorialPage {
 public:
  using Bytes = std::vector<unsigned char>;

  // Asks the web manager for the picture at once (tag "ImageWithTag" +
  // address, one day of cache). When a cache answers, the picture is there
  // before the constructor returns.
  explicit TutorialPage(const std::string& address);
  // Copies the address and the picture; fetches nothing.
  TutorialPage(const TutorialPage& other);
  TutorialPage& operator=(const TutorialPage&) = delete;
  ~TutorialPage() = default;

  const std::string& getAddress() const { return address_; }
  // Null while nothing has arrived.
  const Bytes* getPicture() const { return picture_->get(); }
  bool hasPicture() const { return *picture_ && !(*picture_)->empty(); }

 private:
  std::string address_;
  std::shared_ptr<std::unique_ptr<Bytes>> picture_;
};
