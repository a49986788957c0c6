// How a desktop plug-in answers an operation, as a test scripts it:
// success, refusal (the user or the store says no), cancel (the user backs
// out), or failure (the service errs), after a delay in engine seconds.
// Each desktop plug-in maps these onto its own result codes (see its header).
#pragma once

#include <map>
#include <string>

namespace plugin {

struct Outcome {
    enum class Kind { Success, Refuse, Cancel, Fail };
    Kind kind = Kind::Success;
    float delay = 0.0f;

    static Outcome success(float delay = 0.0f) { return {Kind::Success, delay}; }
    static Outcome refuse(float delay = 0.0f) { return {Kind::Refuse, delay}; }
    static Outcome cancel(float delay = 0.0f) { return {Kind::Cancel, delay}; }
    static Outcome fail(float delay = 0.0f) { return {Kind::Fail, delay}; }
    bool ok() const { return kind == Kind::Success; }
};

// The scripted outcome per operation name; unscripted operations succeed at once.
class OutcomeScript {
public:
    void set(const std::string& operation, Outcome outcome) { _outcomes[operation] = outcome; }
    void clear() { _outcomes.clear(); }
    Outcome get(const std::string& operation) const {
        auto it = _outcomes.find(operation);
        return it == _outcomes.end() ? Outcome::success() : it->second;
    }

private:
    std::map<std::string, Outcome> _outcomes;
};

}  // namespace plugin
