#pragma once

#include <initializer_list>
#include <string>
#include <variant>

#include "engine/core/current.h"

namespace farm {

/// The one seam between the game and its Java host: calls to static methods, made on the engine's thread.
/// A method that is missing or throws is skipped, and its answer reads as false or "".
class Java : public engine::Current<Java> {
public:
    static constexpr const char* kActivity = "farm/cloverpatch/Host";
    static constexpr const char* kAdBridge = "farm/cloverpatch/AdBridge";
    static constexpr const char* kAnalytics = "farm/cloverpatch/Analytics";

    using Argument = std::variant<int, std::string>;

    virtual ~Java() = default;
    virtual void call(const char* type, const char* method, std::initializer_list<Argument> arguments) = 0;
    virtual bool askBool(const char* type, const char* method) = 0;
    virtual std::string askString(const char* type, const char* method) = 0;
};

inline Java& java() { return Java::current(); }

}  // namespace farm
