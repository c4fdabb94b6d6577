// The one seam to the Java side: calling a static method by name and signature. The shared library answers it through
// JNI, the desktop host natively.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace java {

using String = std::string;
using IntArray = std::vector<int32_t>;

struct ByteArray {
    std::string bytes;

    bool operator==(const ByteArray&) const = default;
};

// Empty stands for void, for null, and for the result of a call that was skipped.
using Value = std::variant<std::monostate, bool, int16_t, int32_t, String, ByteArray, IntArray>;

class Side {
public:
    virtual ~Side() = default;

    // The arguments have the types of the signature. Called on the GL thread, the socket's and the heartbeat's.
    virtual Value call(const char* name, const std::string& signature, std::span<const Value> arguments) = 0;
};

// Until there is one, every call is skipped. It lives until another is set, or null.
void setSide(Side* side);
Side* currentSide();

// How JNI spells each type.
template <typename Type>
inline constexpr const char* kTypeCode = nullptr;
template <>
inline constexpr const char* kTypeCode<void> = "V";
template <>
inline constexpr const char* kTypeCode<bool> = "Z";
template <>
inline constexpr const char* kTypeCode<int16_t> = "S";
template <>
inline constexpr const char* kTypeCode<int32_t> = "I";
template <>
inline constexpr const char* kTypeCode<String> = "Ljava/lang/String;";
template <>
inline constexpr const char* kTypeCode<ByteArray> = "[B";
template <>
inline constexpr const char* kTypeCode<IntArray> = "[I";

template <typename Type>
struct Method;

// A static Java method, called like a function. Its signature follows from its type, so a caller cannot disagree with
// it. A skipped call and a null result give false, 0 or an empty value.
template <typename Result, typename... Parameters>
struct Method<Result(Parameters...)> {
    const char* name;

    static std::string signature() { return (std::string("(") + ... + kTypeCode<Parameters>)+")" + kTypeCode<Result>; }

    Result operator()(Parameters... arguments) const {
        const std::array<Value, sizeof...(Parameters)> values{Value(std::move(arguments))...};
        Side* const side = currentSide();
        [[maybe_unused]] Value result = side ? side->call(name, signature(), values) : Value();
        if constexpr (!std::is_void_v<Result>) {
            Result* const held = std::get_if<Result>(&result);
            return held ? std::move(*held) : Result();
        }
    }
};

}  // namespace java
