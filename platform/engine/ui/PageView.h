#pragma once

// ui::PageView: a list of pages the size of the view, side by side
// (horizontally by default), that settles on one page after each drag. A
// release after dragging more than a quarter of a page turns to the next or
// previous page; otherwise it goes back. TURNING is reported whenever an
// automatic scroll (after a release, or scrollToPage) settles on a page.
// Main thread only.

#include <functional>
#include <sys/types.h>

#include "engine/ui/ListView.h"

namespace engine {
namespace ui {

class PageView : public ListView {
 public:
  enum class EventType { TURNING };
  using ccPageViewCallback = std::function<void(Ref*, EventType)>;

  static PageView* create();
  std::string getDescription() const override { return "PageView"; }

  // A page takes the view's size.
  void addPage(Widget* page);
  void insertPage(Widget* page, int index);
  void removePage(Widget* page);
  void removePageAtIndex(ssize_t index);
  void removeAllPages() { removeAllItems(); }
  std::size_t getPageCount() const { return items_.size(); }

  // The page nearest to the container's position.
  ssize_t getCurrentPageIndex() const;
  // Jumps to the page, clamped to the pages there are.
  void setCurrentPageIndex(ssize_t index);
  void scrollToPage(ssize_t index, float timeInSec = 0.3f);
  void scrollToItem(ssize_t index) { scrollToPage(index); }

  using ListView::addEventListener;
  void addEventListener(const ccPageViewCallback& callback) { pageCallback_ = callback; }

  // Page indicators are not drawn; the settings are kept.
  void setIndicatorEnabled(bool enabled) { indicatorEnabled_ = enabled; }
  bool getIndicatorEnabled() const { return indicatorEnabled_; }

  void doLayout() override;

 protected:
  PageView() = default;
  bool init() override;
  void handleReleaseLogic() override;
  void onAutoScrollFinished() override;

 private:
  Vec2 pagePosition(ssize_t index) const;
  float pageLength() const;
  float along(const Vec2& position) const;

  ccPageViewCallback pageCallback_;
  ssize_t settledIndex_ = 0;  // the page of the last settle or jump
  bool indicatorEnabled_ = false;
};

}  // namespace ui
}  // namespace engine
