// A typed parameter of a plug-in operation: an integer, a float, a flag, a
// text, a map of texts, or a map of parameters. Plain value type.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plugin {

using StringMap = std::map<std::string, std::string>;

class PluginParam {
public:
    enum class ParamType { Int, Float, Bool, String, StringMap, ParamMap };
    using ParamMap = std::map<std::string, PluginParam>;

    PluginParam(int value);
    PluginParam(float value);
    PluginParam(bool value);
    PluginParam(const char* value);
    PluginParam(std::string value);
    PluginParam(StringMap value);
    PluginParam(ParamMap value);

    ParamType getCurrentType() const { return _type; }
    // Reads of another type give that type's empty value.
    int getIntValue() const { return _type == ParamType::Int ? _int : 0; }
    float getFloatValue() const { return _type == ParamType::Float ? _float : 0.0f; }
    bool getBoolValue() const { return _type == ParamType::Bool && _bool; }
    const std::string& getStringValue() const;
    const StringMap& getStrMapValue() const;
    const ParamMap& getMapValue() const;

    // Readable form for logs and test output: 3, 1.5f, true, "text", {k=v}.
    std::string toString() const;

    bool operator==(const PluginParam& other) const;
    bool operator!=(const PluginParam& other) const { return !(*this == other); }

private:
    ParamType _type;
    int _int = 0;
    float _float = 0.0f;
    bool _bool = false;
    std::string _string;
    StringMap _strMap;
    // Shared, never changed after construction: copies stay cheap and the
    // recursive type needs no complete definition here.
    std::shared_ptr<const ParamMap> _map;
};

using PluginParams = std::vector<PluginParam>;

}  // namespace plugin
