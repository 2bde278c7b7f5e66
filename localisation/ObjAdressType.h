#pragma once
// How a LanguageChanger's receivers are named: by object name, by tag, or by the type name of a
// component they carry. Stored in screen data as its number.

#include <cstdint>
#include <string_view>

enum class ObjAdressType : std::int32_t {
    objName = 0,
    objTag = 1,
    compName = 2,
};

std::string_view ToString(ObjAdressType value);
