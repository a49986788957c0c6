#pragma once

// experimental::ui::WebView: the in-app web view. It renders no page on this
// build; what matters is that every call reaches the system's hooks.
//
// Loads: loadURL and page navigations (simulateNavigationForTesting) first
// meet the JavaScript interface scheme — an address "<scheme>:..." goes to
// the JS callback and loads nothing — then the should-start hook: false
// cancels (nothing loads, nothing is reported). An accepted load finishes at
// the next tick (did-finish with the address; history grows), unless
// setAutoFinishForTesting(false), in which case finishLoadingForTesting or
// failLoadingForTesting (did-fail) ends it. reload, goBack and goForward load
// their address without asking; loadHTMLString loads its base address (or
// "about:blank").
//
// Every public call is recorded (callsForTesting). Hooks run on the main
// thread; the view is kept alive while they run. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
namespace experimental {
namespace ui {

class WebView : public engine::ui::Widget {
 public:
  using ccWebViewCallback = std::function<void(WebView* sender, const std::string& url)>;
  using ShouldStartLoadingCallback = std::function<bool(WebView* sender, const std::string& url)>;
  struct Call {
    std::string op;   // the method name, e.g. "loadURL"
    std::string arg;  // its main argument (address, script...)
  };

  static WebView* create();
  ~WebView() override;
  std::string getDescription() const override { return "WebView"; }

  void setJavascriptInterfaceScheme(const std::string& scheme);
  void loadHTMLString(const std::string& html, const std::string& baseURL = "");
  void loadURL(const std::string& url);
  void loadURL(const std::string& url, bool cleanCachedData);
  void loadFile(const std::string& fileName);
  void stopLoading();
  void reload();
  bool canGoBack() const { return index_ > 0; }
  bool canGoForward() const { return index_ + 1 < static_cast<int>(history_.size()); }
  void goBack();
  void goForward();
  void evaluateJS(const std::string& js);
  void setScalesPageToFit(bool scalesPageToFit);
  void setBounces(bool bounces);
  void setBackgroundTransparent();
  void setOpacityWebView(float opacity);
  void setVisible(bool visible) override;

  void setOnShouldStartLoading(const ShouldStartLoadingCallback& callback) { shouldStart_ = callback; }
  void setOnDidFinishLoading(const ccWebViewCallback& callback) { didFinish_ = callback; }
  void setOnDidFailLoading(const ccWebViewCallback& callback) { didFail_ = callback; }
  void setOnJSCallback(const ccWebViewCallback& callback) { jsCallback_ = callback; }
  ShouldStartLoadingCallback getOnShouldStartLoading() const { return shouldStart_; }
  ccWebViewCallback getOnDidFinishLoading() const { return didFinish_; }
  ccWebViewCallback getOnDidFailLoading() const { return didFail_; }
  ccWebViewCallback getOnJSCallback() const { return jsCallback_; }

  // The address of the page shown (empty before the first load).
  std::string getURL() const;
  bool isLoading() const { return !pendingURL_.empty(); }

  // ---- for tests ----------------------------------------------------------
  const std::vector<Call>& callsForTesting() const { return calls_; }
  // The page asks to go to `url` (a link was tapped, a script navigated).
  void simulateNavigationForTesting(const std::string& url);
  void setAutoFinishForTesting(bool autoFinish) { autoFinish_ = autoFinish; }
  void finishLoadingForTesting();
  void failLoadingForTesting();

 protected:
  WebView() = default;

 private:
  // Runs the scheme check and the should-start hook; true when it loads.
  bool startNavigation(const std::string& url);
  void beginLoad(const std::string& url, int historyIndex);
  void record(const char* op, const std::string& arg = std::string()) { calls_.push_back({op, arg}); }

  ShouldStartLoadingCallback shouldStart_;
  ccWebViewCallback didFinish_, didFail_, jsCallback_;
  std::string jsScheme_;
  std::vector<std::string> history_;
  int index_ = -1;            // the page shown in history_
  std::string pendingURL_;    // the load in progress
  int pendingIndex_ = -1;     // where it goes in history_ (-1: a new page)
  bool autoFinish_ = true;
  std::vector<Call> calls_;
};

}  // namespace ui
}  // namespace experimental
}  // namespace engine
