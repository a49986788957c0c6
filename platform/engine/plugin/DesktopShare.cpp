/*
 * Maps a scripted outcome to a share result code and message, then reports it to the result
 * listener after the scripted delay. The share operations are treated alike; the operation name
 * matters just for finding its outcome.
 */
#include "engine/plugin/DesktopShare.h"

#include <string>

namespace plugin {
namespace {

constexpr const char* kShareOperations[] = {"share", "shareWithShortMessage", "shareWithApplicationList",
                                            "shareViaWhatsApp", "shareViaMail", "shareViaTwitter"};

}  // namespace

DesktopShare::DesktopShare() : ProtocolShare(kName, "com/velmo/plugin/ShareVia") {}

void DesktopShare::onCall(const std::string& op, const PluginParams& params) {
    if (op == "fillOnlyTextSharingApps") return;
    bool known = false;
    for (const char* name : kShareOperations) known = known || op == name;
    // The match is exact and case-sensitive, and other names go to the base class before any
    // outcome is looked up.
    if (!known) return ProtocolShare::onCall(op, params);
    const Outcome o = _script.get(op);
    int code = 0;
    std::string message = "shared";
    switch (o.kind) {
    case Outcome::Kind::Success: break;
    case Outcome::Kind::Cancel:
        code = 2;
        message = "cancelled";
        break;
    case Outcome::Kind::Refuse:
        code = 7;
        message = "App not installed";
        break;
    case Outcome::Kind::Fail:
        code = 5;
        message = "Share failed";
        break;
    }
    // The message is captured by value because the local is gone when the answer runs. The pointer
    // handed to the listener lasts only for that call, so a listener that keeps the text must copy
    // it.
    deliver(o.delay, [this, code, message] {
        if (getResultListener()) getResultListener()->onShareResult(code, message.c_str());
    });
}

}  // namespace plugin
