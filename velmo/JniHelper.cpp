#include "JniHelper.h"

namespace velmo::jni {

host::CallResult call(const char* className, const char* method, const char* signature, const host::Args& args) {
  return host::HostBridge::getInstance().call(className, method, signature, args);
}

void callVoid(const char* className, const char* method, const char* signature, const host::Args& args) {
  call(className, method, signature, args);
}

std::string callString(const char* className, const char* method, const char* signature, const host::Args& args,
                       const std::string& fallback) {
  const host::CallResult r = call(className, method, signature, args);
  return r.ok() ? r.value.asString() : fallback;
}

bool callBool(const char* className, const char* method, const char* signature, const host::Args& args,
              bool fallback) {
  const host::CallResult r = call(className, method, signature, args);
  return r.ok() ? r.value.asBool() : fallback;
}

int32_t callInt(const char* className, const char* method, const char* signature, const host::Args& args,
                int32_t fallback) {
  const host::CallResult r = call(className, method, signature, args);
  return r.ok() ? r.value.asInt() : fallback;
}

float callFloat(const char* className, const char* method, const char* signature, const host::Args& args,
                float fallback) {
  const host::CallResult r = call(className, method, signature, args);
  return r.ok() ? r.value.asFloat() : fallback;
}

host::StringMap callMap(const char* className, const char* method, const char* signature, const host::Args& args) {
  const host::CallResult r = call(className, method, signature, args);
  return r.ok() ? r.value.asStringMap() : host::StringMap();
}

}  // namespace velmo::jni
