#pragma once
// RestPasswordLayer: the full-screen password reset form opened by the
// "forgot_password" deep link: one e-mail box (111 on the panel 110 on the
// background 109) and SUBMIT. SUBMIT posts the reset request to the login
// web server ("logindomain" + "/updateData.php") and shows its answer in a
// message dialog; the back key closes the screen.
//
// Main thread. The reply handler uses nothing of the screen, so an answer
// that arrives after the screen closed is still shown.

#include <string>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Ref;
namespace network {
class HttpClient;
class HttpResponse;
}  // namespace network
}  // namespace engine

class RestPasswordLayer : public engine::Layer {
 public:
  static constexpr int kBackgroundTag = 109;
  static constexpr int kPanelTag = 110;
  static constexpr int kEmailTag = 111;
  static constexpr int kSubmitTag = 112;

  static RestPasswordLayer* createRestPasswordLayer();

  void onEnter() override;

  // A letter first, one "@", a last "." after it that is not the last byte.
  static bool isValidEmailAddress(const std::string& text);
  // "data=forgot&forgotemail=" + the address, "&p_n=" + the package, both form-encoded.
  static std::string forgotBody(const std::string& email, const std::string& packageName);

  void forgotPassSubmitBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void sendForgotPassDetails(const std::string& email);
  static void onForgotPassHttpRequestCompleted(engine::network::HttpClient* client,
                                               engine::network::HttpResponse* response);

  std::string getDescription() const override { return "RestPasswordLayer"; }

 private:
  RestPasswordLayer() = default;
};
