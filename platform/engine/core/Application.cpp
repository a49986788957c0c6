#include "engine/core/Application.h"

#include "engine/core/Director.h"

namespace engine {

namespace {
Application* gInstance = nullptr;
}  // namespace

Application::Application() { gInstance = this; }

Application::~Application() {
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() { return gInstance; }

void Application::setAnimationInterval(float interval) { Director::getInstance()->setAnimationInterval(interval); }

std::string Application::getCurrentLanguage() const { return "English"; }

std::string Application::getCurrentLanguageCode() const { return "en"; }

std::string Application::getTargetPlatform() const { return "Linux"; }

std::string Application::getVersion() const { return ""; }

bool Application::openURL(const std::string&) { return false; }

bool Application::start() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

}  // namespace engine
