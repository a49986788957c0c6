#pragma once
// The mechanics shared by every call into the host side: look the static
// method up by class, name and JNI signature through host::HostBridge, call
// it with the arguments, and read the answer; when the method is missing,
// nothing is called and the caller's fallback is answered. Texts cross as
// UTF-8; an absent text answer is an empty text.
//
// Any thread (the bridge is thread-safe); no state is kept between calls.

#include <cstdint>
#include <string>

#include "host/HostBridge.h"
#include "host/Value.h"

namespace velmo::jni {

// The raw call: kNoSuchMethod when the host lacks the method.
host::CallResult call(const char* className, const char* method, const char* signature, const host::Args& args = {});

// Typed calls answering the fallback when the method is missing.
void callVoid(const char* className, const char* method, const char* signature, const host::Args& args = {});
std::string callString(const char* className, const char* method, const char* signature, const host::Args& args,
                       const std::string& fallback = std::string());
bool callBool(const char* className, const char* method, const char* signature, const host::Args& args,
              bool fallback);
int32_t callInt(const char* className, const char* method, const char* signature, const host::Args& args,
                int32_t fallback);
float callFloat(const char* className, const char* method, const char* signature, const host::Args& args,
                float fallback);
host::StringMap callMap(const char* className, const char* method, const char* signature, const host::Args& args);

}  // namespace velmo::jni
