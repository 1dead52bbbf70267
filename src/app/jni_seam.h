#pragma once

#include <jni.h>

#include "platform/java.h"

namespace farm {

/// Calls Java through the environment of the thread that made it.
class JniJava final : public Java {
public:
    explicit JniJava(JNIEnv* env) : env_(env) {}

    void call(const char* type, const char* method, std::initializer_list<Argument> arguments) override;
    bool askBool(const char* type, const char* method) override;
    std::string askString(const char* type, const char* method) override;

private:
    JNIEnv* env_;
};

}  // namespace farm
