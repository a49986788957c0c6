/*
 * Keeps a browser-like history in memory and turns each load into a pending address that a timer,
 * or a direct call, completes later. Requests go through startNavigation, which may refuse them,
 * or straight to beginLoad, which fills pendingURL_ and pendingIndex_. history_ and index_ change
 * only in finishLoadingForTesting, so getURL returns the old page until then. An empty pendingURL_
 * is the mark for no load in progress.
 */
#include "engine/ui/WebView.h"

namespace engine {
namespace experimental {
namespace ui {
namespace {

constexpr char kFinishTimer[] = "experimental.ui.WebView.finish";

}  // namespace

WebView* WebView::create() {
  auto* view = new WebView();
  if (!view->init()) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

WebView::~WebView() = default;

std::string WebView::getURL() const {
  return index_ >= 0 && index_ < static_cast<int>(history_.size()) ? history_[static_cast<std::size_t>(index_)]
                                                                   : std::string();
}

void WebView::setJavascriptInterfaceScheme(const std::string& scheme) {
  record("setJavascriptInterfaceScheme", scheme);
  jsScheme_ = scheme;
}

bool WebView::startNavigation(const std::string& url) {
  // A hook may drop the last outside reference, and members are still read and written after it
  // returns.
  RefPtr<WebView> keep(this);
  // The colon is part of the comparison: with scheme "app", "app:go" matches on its first 4
  // characters and "apple:x" does not. An empty scheme turns the check off.
  if (!jsScheme_.empty() && url.compare(0, jsScheme_.size() + 1, jsScheme_ + ":") == 0) {
    if (jsCallback_) jsCallback_(this, url);
    return false;
  }
  if (shouldStart_ && !shouldStart_(this, url)) return false;
  beginLoad(url, -1);
  return true;
}

void WebView::beginLoad(const std::string& url, int historyIndex) {
  // There is a single pending slot, so a second load replaces the first, which then reaches
  // neither the finish nor the fail hook.
  pendingURL_ = url;
  pendingIndex_ = historyIndex;
  unscheduleEngineTimer(kFinishTimer);
  if (autoFinish_) scheduleEngineTimer([this](float) { finishLoadingForTesting(); }, 0.0f, 0, 0.0f, kFinishTimer);
}

void WebView::loadURL(const std::string& url) {
  record("loadURL", url);
  startNavigation(url);
}

void WebView::loadURL(const std::string& url, bool cleanCachedData) {
  record(cleanCachedData ? "loadURL(clean)" : "loadURL", url);
  startNavigation(url);
}

void WebView::loadFile(const std::string& fileName) {
  record("loadFile", fileName);
  startNavigation(fileName);
}

void WebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
  record("loadHTMLString", html);
  beginLoad(baseURL.empty() ? "about:blank" : baseURL, -1);
}

void WebView::stopLoading() {
  record("stopLoading");
  unscheduleEngineTimer(kFinishTimer);
  pendingURL_.clear();
}

void WebView::reload() {
  record("reload", getURL());
  if (index_ >= 0) beginLoad(getURL(), index_);
}

void WebView::goBack() {
  record("goBack");
  // index_ moves only when the load finishes, so two calls in a row at index 2 both aim at index
  // 1.
  if (canGoBack()) beginLoad(history_[static_cast<std::size_t>(index_ - 1)], index_ - 1);
}

void WebView::goForward() {
  record("goForward");
  if (canGoForward()) beginLoad(history_[static_cast<std::size_t>(index_ + 1)], index_ + 1);
}

void WebView::evaluateJS(const std::string& js) { record("evaluateJS", js); }
void WebView::setScalesPageToFit(bool scalesPageToFit) { record("setScalesPageToFit", scalesPageToFit ? "true" : "false"); }
void WebView::setBounces(bool bounces) { record("setBounces", bounces ? "true" : "false"); }
void WebView::setBackgroundTransparent() { record("setBackgroundTransparent"); }
void WebView::setOpacityWebView(float opacity) { record("setOpacityWebView", std::to_string(opacity)); }

void WebView::setVisible(bool visible) {
  record("setVisible", visible ? "true" : "false");
  Widget::setVisible(visible);
}

void WebView::simulateNavigationForTesting(const std::string& url) { startNavigation(url); }

void WebView::finishLoadingForTesting() {
  if (pendingURL_.empty()) return;
  RefPtr<WebView> keep(this);
  unscheduleEngineTimer(kFinishTimer);
  const std::string url = pendingURL_;
  // Cleared before the hook runs, so a load started inside the hook is not wiped here.
  pendingURL_.clear();
  if (pendingIndex_ >= 0) {
    index_ = pendingIndex_;
  } else {
    // With three pages and index_ 0, one entry is kept, the new address becomes entry 1 and index_
    // becomes 1. From the initial -1 the list is cut to zero entries.
    history_.resize(static_cast<std::size_t>(index_ + 1));  // a new page drops the forward pages
    history_.push_back(url);
    index_ = static_cast<int>(history_.size()) - 1;
  }
  if (didFinish_) didFinish_(this, url);
}

void WebView::failLoadingForTesting() {
  if (pendingURL_.empty()) return;
  RefPtr<WebView> keep(this);
  unscheduleEngineTimer(kFinishTimer);
  const std::string url = pendingURL_;
  // history_ and index_ stay as they are, so the page shown before the failed load remains
  // current.
  pendingURL_.clear();
  if (didFail_) didFail_(this, url);
}

}  // namespace ui
}  // namespace experimental
}  // namespace engine
