// Converts texts and arrays between C++ and the Java VM. Null reads as empty.
// Texts cross as UTF-16, so the VM never sees bytes that are not its modified UTF-8.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

namespace java {

// These return a local reference, or null with an exception pending.
jstring newString(JNIEnv& env, std::string_view text);
jbyteArray newByteArray(JNIEnv& env, std::string_view bytes);
// Decodes the bytes with Java's own charset of that name.
jstring str2jstring(JNIEnv* env, const char* bytes, const char* charsetName);

// UTF-8, except that a lone unit from U+DC80 to U+DCFF stands for the byte 0x80 to 0xFF. That lets Java return a stored
// value that is not UTF-8 byte for byte.
std::string readString(JNIEnv& env, jstring text);
std::string readBytes(JNIEnv& env, jbyteArray array);
std::vector<int32_t> readInts(JNIEnv& env, jintArray array);
std::vector<float> readFloats(JNIEnv& env, jfloatArray array);

}  // namespace java
