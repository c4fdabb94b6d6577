#include "bridge/jni/jni_values.h"

#include "base/text.h"
#include "base/utf8.h"

namespace java {
namespace {

constexpr int kReferencesOfDecoding = 4;

bool standsForByte(std::u16string_view units, size_t index) {
    const bool endsPair = index > 0 && (units[index - 1] & 0xFC00) == 0xD800;
    return (units[index] & 0xFF80) == 0xDC80 && !endsPair;
}

template <typename List, typename Array, typename Element>
List readArray(JNIEnv& env, Array array, void (JNIEnv::*getRegion)(Array, jsize, jsize, Element*)) {
    List list(array ? env.GetArrayLength(array) : 0, typename List::value_type());
    if (!list.empty()) {
        (env.*getRegion)(array, 0, static_cast<jsize>(list.size()), reinterpret_cast<Element*>(list.data()));
    }
    return list;
}

}  // namespace

jstring newString(JNIEnv& env, std::string_view text) {
    const std::u16string units = utf8ToUtf16(text);
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

jbyteArray newByteArray(JNIEnv& env, std::string_view bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray array = env.NewByteArray(length);
    if (array && length > 0) {
        env.SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    }
    return array;
}

jstring str2jstring(JNIEnv* env, const char* bytes, const char* charsetName) {
    if (env->PushLocalFrame(kReferencesOfDecoding) != JNI_OK) {
        return nullptr;
    }
    jclass type = env->FindClass("java/lang/String");
    jmethodID constructor = type ? env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jbyteArray array = constructor ? newByteArray(*env, textOrEmpty(bytes)) : nullptr;
    jstring charset = array ? newString(*env, textOrEmpty(charsetName)) : nullptr;
    jobject text = charset ? env->NewObject(type, constructor, array, charset) : nullptr;
    return static_cast<jstring>(env->PopLocalFrame(text));
}

std::string readString(JNIEnv& env, jstring text) {
    std::u16string buffer(text ? env.GetStringLength(text) : 0, u'\0');
    if (!buffer.empty()) {
        env.GetStringRegion(text, 0, static_cast<jsize>(buffer.size()), reinterpret_cast<jchar*>(buffer.data()));
    }
    const std::u16string_view units = buffer;
    std::string bytes;
    size_t start = 0;
    for (size_t index = 0; index < units.size(); ++index) {
        if (standsForByte(units, index)) {
            bytes += utf16ToUtf8(units.substr(start, index - start)) + static_cast<char>(units[index]);
            start = index + 1;
        }
    }
    return bytes + utf16ToUtf8(units.substr(start));
}

std::string readBytes(JNIEnv& env, jbyteArray array) {
    return readArray<std::string>(env, array, &JNIEnv::GetByteArrayRegion);
}

std::vector<int32_t> readInts(JNIEnv& env, jintArray array) {
    return readArray<std::vector<int32_t>>(env, array, &JNIEnv::GetIntArrayRegion);
}

std::vector<float> readFloats(JNIEnv& env, jfloatArray array) {
    return readArray<std::vector<float>>(env, array, &JNIEnv::GetFloatArrayRegion);
}

}  // namespace java
