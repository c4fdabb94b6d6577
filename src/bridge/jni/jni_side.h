// The Java side of the shared library: the static methods of the class whose object has registered itself.
#pragma once

#include <jni.h>
#include <pthread.h>

#include "bridge/java_side.h"

namespace java {

constexpr jint kJniVersion = JNI_VERSION_1_4;

class JniSide final : public Side {
public:
    // Keeps the object for the life of the process.
    JniSide(JavaVM& vm, JNIEnv& env, jobject bridge);

    // Any thread may call. Skipped, with a line in the log, for a method that is missing or throws.
    Value call(const char* name, const std::string& signature, std::span<const Value> arguments) override;

private:
    struct StaticMethod {
        jclass type = nullptr;
        jmethodID id = nullptr;
    };

    JNIEnv* getEnv() const;
    // The key whose value, the VM, detaches a thread when it ends.
    static pthread_key_t detachAtThreadEnd();
    StaticMethod getGlobalStaticMethodInfo(JNIEnv& env, const char* name, const std::string& signature) const;

    JavaVM& vm_;
    jobject bridge_;
};

}  // namespace java
