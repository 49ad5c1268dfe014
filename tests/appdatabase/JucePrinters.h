/*
 * GoogleTest finds these overloads by argument-dependent lookup, so they have to stay in the
 * namespace of the types they print. Quotes and braces keep an empty string or list visible in the
 * output.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

// Readable failure messages for JUCE values in assertions.
namespace juce {
inline void PrintTo(const String& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const StringArray& texts, std::ostream* os) {
    *os << '{' << texts.joinIntoString(", ").toStdString() << '}';
}
inline void PrintTo(const MemoryBlock& bytes, std::ostream* os) {
    *os << String::toHexString(bytes.getData(), static_cast<int>(bytes.getSize())).toStdString();
}
inline void PrintTo(const Time& time, std::ostream* os) {
    *os << time.toMilliseconds() << " ms";
}
}  // namespace juce
