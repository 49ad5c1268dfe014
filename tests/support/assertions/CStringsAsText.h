#pragma once

// Given to every test source before its own lines (cmake/SonocraftTesting.cmake).
// GoogleTest prints a C string compared with anything but a std::string as its
// address ("Which is: 0x55..."), as it cannot know that the pointer points to
// text. Compared with JUCE text it does: the comparison itself reads it as a
// C string. A failure then shows the text that was meant.

#include <gtest/gtest.h>

#include <string>

namespace juce {
class String;
}  // namespace juce

namespace testing::internal {

template <>
class FormatForComparison<const char*, juce::String> {
public:
    static std::string Format(const char* text) { return PrintToString(std::string(text)); }
};

template <>
class FormatForComparison<char*, juce::String> : public FormatForComparison<const char*, juce::String> {};

}  // namespace testing::internal
