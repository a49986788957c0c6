// The desktop "ShareVia" plug-in (share kind). Every share operation
// ("share", "shareWithShortMessage", "shareWithApplicationList",
// "shareViaWhatsApp", "shareViaMail", "shareViaTwitter") answers through
// ShareResultListener: success 0 "shared", cancel 2, refusal 7 "App not
// installed", failure 5 "Share failed". "fillOnlyTextSharingApps" is recorded only.
#pragma once

#include "engine/plugin/Outcome.h"
#include "engine/plugin/ProtocolShare.h"

namespace plugin {

class DesktopShare : public ProtocolShare {
public:
    static constexpr const char* kName = "ShareVia";
    DesktopShare();
    OutcomeScript& script() { return _script; }

protected:
    void onCall(const std::string& operation, const PluginParams& params) override;

private:
    OutcomeScript _script;
};

}  // namespace plugin
