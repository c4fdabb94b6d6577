// The scalar types of the system's interfaces. The wire, the records and the stored texts are those of a 32-bit
// program, so every width is fixed here, whatever the build.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = signed char;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using INT = int32_t;
using LONG = int32_t;
using FLOAT = float;
using LPCSTR = const char*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// A command's wparam or lparam: a number, or a pointer that stays inside the process.
using CommandParam = intptr_t;

inline CommandParam pointerToParam(const void* pointer) {
    return reinterpret_cast<CommandParam>(pointer);
}

template <typename T>
T* paramToPointer(CommandParam param) {
    return reinterpret_cast<T*>(param);
}
