#include "bridge/jni/jni_side.h"

#include "base/log.h"
#include "bridge/jni/jni_values.h"

namespace java {
namespace {

// Frees every local reference that is made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv& env, size_t capacity)
        : env_(env), open_(env.PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {}
    ~LocalFrame() {
        if (open_) {
            env_.PopLocalFrame(nullptr);
        }
    }

private:
    JNIEnv& env_;
    bool open_;
};

// True when an exception was pending. It is cleared, since no other call is allowed until then.
bool failed(JNIEnv& env, const char* method) {
    if (!env.ExceptionCheck()) {
        return false;
    }
    env.ExceptionClear();
    WriteLog(0, "Calling %s raised a Java exception", method);
    return true;
}

struct ToJni {
    JNIEnv& env;

    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int16_t number) const { return {.s = number}; }
    jvalue operator()(int32_t number) const { return {.i = number}; }
    jvalue operator()(const String& text) const { return {.l = newString(env, text)}; }
    jvalue operator()(const ByteArray& array) const { return {.l = newByteArray(env, array.bytes)}; }
    // No method takes any other type, except as null.
    jvalue operator()(const auto&) const { return {.l = nullptr}; }
};

Value readObject(JNIEnv& env, jobject object, std::string_view type) {
    if (type == kTypeCode<String>) {
        return readString(env, static_cast<jstring>(object));
    }
    if (type == kTypeCode<ByteArray>) {
        return ByteArray{readBytes(env, static_cast<jbyteArray>(object))};
    }
    return type == kTypeCode<IntArray> ? Value(readInts(env, static_cast<jintArray>(object))) : Value();
}

// Leaves an exception of the method pending.
Value invoke(JNIEnv& env, jclass type, jmethodID method, std::string_view resultType, const jvalue* arguments) {
    if (resultType == kTypeCode<void>) {
        env.CallStaticVoidMethodA(type, method, arguments);
        return {};
    }
    if (resultType == kTypeCode<bool>) {
        return env.CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    }
    if (resultType == kTypeCode<int16_t>) {
        return env.CallStaticShortMethodA(type, method, arguments);
    }
    if (resultType == kTypeCode<int32_t>) {
        return env.CallStaticIntMethodA(type, method, arguments);
    }
    jobject result = env.CallStaticObjectMethodA(type, method, arguments);
    return env.ExceptionCheck() ? Value() : readObject(env, result, resultType);
}

}  // namespace

JniSide::JniSide(JavaVM& vm, JNIEnv& env, jobject bridge) : vm_(vm), bridge_(env.NewGlobalRef(bridge)) {}

Value JniSide::call(const char* name, const std::string& signature, std::span<const Value> arguments) {
    JNIEnv* const env = getEnv();
    if (!env) {
        return {};
    }
    constexpr size_t kClassAndResult = 2;
    const LocalFrame frame(*env, arguments.size() + kClassAndResult);
    if (failed(*env, name)) {
        return {};
    }
    const StaticMethod method = getGlobalStaticMethodInfo(*env, name, signature);
    if (!method.id) {
        return {};
    }
    std::vector<jvalue> converted;
    for (const Value& argument : arguments) {
        converted.push_back(std::visit(ToJni{*env}, argument));
        if (failed(*env, name)) {
            return {};
        }
    }
    const std::string_view resultType = std::string_view(signature).substr(signature.find(')') + 1);
    Value result = invoke(*env, method.type, method.id, resultType, converted.data());
    return failed(*env, name) ? Value() : result;
}

// A native thread, such as a download's, is attached on its first call and detached when it ends: a thread that
// ended attached would keep the VM from shutting down.
JNIEnv* JniSide::getEnv() const {
    void* env = nullptr;
    const jint state = vm_.GetEnv(&env, kJniVersion);
    if (state == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    if (state != JNI_EDETACHED) {
        WriteLog(0, "Failed to get the environment using GetEnv()");
        return nullptr;
    }
    if (vm_.AttachCurrentThread(&env, nullptr) != JNI_OK) {
        WriteLog(0, "Failed to get the environment using AttachCurrentThread");
        return nullptr;
    }
    pthread_setspecific(detachAtThreadEnd(), &vm_);
    return static_cast<JNIEnv*>(env);
}

pthread_key_t JniSide::detachAtThreadEnd() {
    static const pthread_key_t key = [] {
        pthread_key_t made{};
        pthread_key_create(&made, [](void* vm) { static_cast<JavaVM*>(vm)->DetachCurrentThread(); });
        return made;
    }();
    return key;
}

// The class comes from the object, since a search by name fails on threads without the app's class loader.
JniSide::StaticMethod JniSide::getGlobalStaticMethodInfo(JNIEnv& env, const char* name,
                                                         const std::string& signature) const {
    StaticMethod method{.type = env.GetObjectClass(bridge_)};
    method.id = env.GetStaticMethodID(method.type, name, signature.c_str());
    if (!method.id) {
        env.ExceptionClear();
        WriteLog(0, "Failed to find static method id of %s", name);
    }
    return method;
}

}  // namespace java
