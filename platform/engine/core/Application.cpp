/*
 * Keeps one process-wide pointer to the application object and runs its launch once. The
 * constructor and destructor maintain the pointer atomically, so getInstance may be asked from any
 * thread, while start() calls the derived class's two launch hooks in order. Interval and screen
 * size go to the Director, opening an address goes to the host, and language, platform and version
 * are fixed text.
 */
#include "engine/core/Application.h"

#include <atomic>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

namespace engine {

namespace {
std::atomic<Application*> gInstance{nullptr};
}  // namespace

Application::Application() {
    if (gInstance.exchange(this) != nullptr) {
        ENGINE_LOG_ERROR("Application: a second application object was made; it replaces the first");
    }
}

Application::~Application() {
    Application* self = this;
    // Clears the pointer only while it still names this object, so destroying a replaced
    // application leaves the newer one in place.
    gInstance.compare_exchange_strong(self, nullptr);
}

Application* Application::getInstance() { return gInstance.load(); }

void Application::setAnimationInterval(float interval) { Director::getInstance()->setAnimationInterval(interval); }

std::string Application::getCurrentLanguage() const { return "English"; }

std::string Application::getCurrentLanguageCode() const { return "en"; }

std::string Application::getTargetPlatform() const { return "Linux"; }

std::string Application::getVersion() const { return ""; }

void Application::applicationScreenSizeChanged(int width, int height) {
    Director::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

bool Application::openURL(const std::string& url) {
    const host::CallResult result = host::HostBridge::getInstance().call(
        host::classes::kEngineHelper, "openURL", "(Ljava/lang/String;)Z", {host::Value(url)});
    // The value is read only after a call that succeeded; a failed call answers false.
    return result.ok() && result.value.asBool();
}

bool Application::start() {
    if (_launched) {
        ENGINE_LOG_WARNING("Application::start: already launched; the launch runs once");
        return _launchResult;
    }
    // Set first: a launch that reaches start() again does not launch twice.
    _launched = true;
    initGLContextAttrs();
    _launchResult = applicationDidFinishLaunching();
    return _launchResult;
}

}  // namespace engine
