#include "jingle/talk_base/SSLAdapter.h"

#include <mutex>

namespace talk_base {

namespace {
std::mutex& HookMutex() {
  static std::mutex m;
  return m;
}
SSLAdapter::Factory& TheFactory() {
  static SSLAdapter::Factory factory;
  return factory;
}
SSLInitHook& InitHook() {
  static SSLInitHook hook;
  return hook;
}
SSLCleanupHook& CleanupHook() {
  static SSLCleanupHook hook;
  return hook;
}
}  // namespace

SSLAdapter* SSLAdapter::Create(AsyncSocket* socket) {
  Factory factory;
  {
    std::lock_guard<std::mutex> lock(HookMutex());
    factory = TheFactory();
  }
  if (!factory || !socket) return nullptr;
  return factory(socket);
}

SSLAdapter::Factory SSLAdapter::SetFactory(Factory factory) {
  std::lock_guard<std::mutex> lock(HookMutex());
  Factory previous = std::move(TheFactory());
  TheFactory() = std::move(factory);
  return previous;
}

void SetSSLHooks(SSLInitHook init, SSLCleanupHook cleanup) {
  std::lock_guard<std::mutex> lock(HookMutex());
  InitHook() = std::move(init);
  CleanupHook() = std::move(cleanup);
}

bool InitializeSSL(VerificationCallback callback) {
  SSLInitHook hook;
  {
    std::lock_guard<std::mutex> lock(HookMutex());
    hook = InitHook();
  }
  return hook ? hook(callback) : false;
}

bool CleanupSSL() {
  SSLCleanupHook hook;
  {
    std::lock_guard<std::mutex> lock(HookMutex());
    hook = CleanupHook();
  }
  return hook ? hook() : false;
}

}  // namespace talk_base
