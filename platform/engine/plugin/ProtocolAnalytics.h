// Analytics plug-ins: operations only ("init", "trackEvent", ...), no results.
#pragma once

#include "engine/plugin/PluginProtocol.h"

namespace plugin {

class ProtocolAnalytics : public PluginProtocol {
public:
    PluginType getPluginType() const override { return PluginType::Analytics; }

protected:
    using PluginProtocol::PluginProtocol;
};

}  // namespace plugin
