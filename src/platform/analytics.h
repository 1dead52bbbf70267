#pragma once

#include "platform/java.h"

namespace farm::analytics {

inline void Initialize() { java().call(Java::kAnalytics, "initialize", {}); }

/// The name serves as the screen's class too.
inline void SetCurrentScreen(const std::string& name) {
    java().call(Java::kAnalytics, "setCurrentScreen", {name, name});
}

inline void LogEvent(const std::string& name) { java().call(Java::kAnalytics, "logEvent", {name}); }

}  // namespace farm::analytics
