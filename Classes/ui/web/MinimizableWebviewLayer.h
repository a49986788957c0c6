#pragma once
// MinimizableWebviewLayer: the add-funds page over a table at reduced size,
// with a minimise picture in its header (tag 10108 inside the header) that
// shrinks it into the table's floating add-cash button; the button brings
// the same page back unchanged (setToNormalPosition). Its close keeps the
// visited pages and tells the floating button the page is gone.
//
// Main thread only. The creator tags it 99999999. Its minimise listener is
// retained while registered and released when the layer leaves the scene.

#include "WebViewLayer.h"

class MinimizableWebviewLayer : public WebViewLayer {
 public:
  enum { kMinimizeTag = 10108 };
  static MinimizableWebviewLayer* createWebView();

  void onEnter() override;
  void onExit() override;
  // The size the layer lays itself out in (instead of the visible size).
  void setContentSizeOfWebView(engine::Size size) { layerSize_ = size; }
  void showMinimizeButton();
  void acceptTouchesOnMinimizeBtn();
  void minimizeBtnPressed(engine::Ref* sender = nullptr);
  void setToNormalPosition();
  void closeItemPressed(engine::Ref* sender) override;
  void acceptTouchesOnPopUp() override;

 protected:
  MinimizableWebviewLayer() = default;
  ~MinimizableWebviewLayer() override;

 private:
  engine::EventListenerTouchOneByOne* minimizeTouchListener_ = nullptr;
};

// MinimizableWebviewLayer_login: the help-desk page of the login and lobby
// screens: a shorter dark-blue header titled "Quandrelo Help Desk" and no
// minimise picture. The creator tags it 999999999.
class MinimizableWebviewLayer_login : public WebViewLayer {
 public:
  static MinimizableWebviewLayer_login* createWebView();
  void onEnter() override;
  void setContentSizeOfWebView(engine::Size size) { layerSize_ = size; }

 protected:
  MinimizableWebviewLayer_login() = default;
  ~MinimizableWebviewLayer_login() override;
};
