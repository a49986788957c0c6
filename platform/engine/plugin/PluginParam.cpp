/*
 * Builds, reads, prints and compares a tagged value. Each constructor sets the type tag and the
 * one field that goes with it; the getters, toString and operator== choose by that tag, so the
 * other fields keep their defaults and are not consulted. A nested map sits behind a shared
 * pointer, which printing and comparing reach through getMapValue.
 */
#include "engine/plugin/PluginParam.h"

#include <sstream>

namespace plugin {

PluginParam::PluginParam(int value) : _type(ParamType::Int), _int(value) {}
PluginParam::PluginParam(float value) : _type(ParamType::Float), _float(value) {}
PluginParam::PluginParam(bool value) : _type(ParamType::Bool), _bool(value) {}
// Null becomes an empty text. This overload also keeps a literal such as "on" from becoming a
// bool, a conversion C++ prefers to the one to std::string.
PluginParam::PluginParam(const char* value) : _type(ParamType::String), _string(value ? value : "") {}
PluginParam::PluginParam(std::string value) : _type(ParamType::String), _string(std::move(value)) {}
PluginParam::PluginParam(StringMap value) : _type(ParamType::StringMap), _strMap(std::move(value)) {}
PluginParam::PluginParam(ParamMap value)
    : _type(ParamType::ParamMap), _map(std::make_shared<const ParamMap>(std::move(value))) {}

const std::string& PluginParam::getStringValue() const {
    // Static, so that a type mismatch can still return a valid reference.
    static const std::string empty;
    return _type == ParamType::String ? _string : empty;
}

const StringMap& PluginParam::getStrMapValue() const {
    static const StringMap empty;
    return _type == ParamType::StringMap ? _strMap : empty;
}

const PluginParam::ParamMap& PluginParam::getMapValue() const {
    static const ParamMap empty;
    // A moved-from parameter keeps its ParamMap tag but holds a null pointer, hence the second
    // test.
    return _type == ParamType::ParamMap && _map ? *_map : empty;
}

std::string PluginParam::toString() const {
    std::ostringstream out;
    switch (_type) {
    case ParamType::Int: out << _int; break;
    case ParamType::Float: out << _float << 'f'; break;
    case ParamType::Bool: out << (_bool ? "true" : "false"); break;
    case ParamType::String: out << '"' << _string << '"'; break;
    case ParamType::StringMap: {
        out << '{';
        const char* sep = "";
        for (const auto& [k, v] : _strMap) {
            out << sep << k << '=' << v;
            sep = ",";
        }
        out << '}';
        break;
    }
    case ParamType::ParamMap: {
        out << '{';
        const char* sep = "";
        for (const auto& [k, v] : getMapValue()) {
            // Recurses: a map holding n=3 under m prints {m={n=3}}. Texts are not escaped.
            out << sep << k << '=' << v.toString();
            sep = ",";
        }
        out << '}';
        break;
    }
    }
    return out.str();
}

bool PluginParam::operator==(const PluginParam& other) const {
    if (_type != other._type) return false;
    switch (_type) {
    case ParamType::Int: return _int == other._int;
    case ParamType::Float: return _float == other._float;
    case ParamType::Bool: return _bool == other._bool;
    case ParamType::String: return _string == other._string;
    case ParamType::StringMap: return _strMap == other._strMap;
    // Compares contents, so equal maps built separately match.
    case ParamType::ParamMap: return getMapValue() == other.getMapValue();
    }
    return false;
}

}  // namespace plugin
