// Arbitrary bytes, repaired into text as outside bytes are, through the guarded
// JSON reader, its whole-number reading and back out through the writer. A
// refused text leaves no value. An input whose first byte is 0xff is wrapped
// in up to half a million levels of arrays or objects (the count from its next
// two bytes), so nesting far past the reader's cap is tried too.
#include "framework/text/JsonText.h"
#include "framework/text/Utf8Text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

juce::String wrapInLevels(const uint8_t* data, size_t size) {
    const int levels = (data[1] | (data[2] << 8)) * 8;
    const bool objects = (data[3] & 1) != 0;
    const std::string open = objects ? "{\"k\":" : "[";
    const char close = objects ? '}' : ']';
    // Some inputs leave levels open, as a cut-off answer does.
    const int closing = (data[3] & 2) != 0 ? levels / 2 : levels;
    std::string text;
    text.reserve(static_cast<size_t>(levels) * open.size() + size + static_cast<size_t>(closing));
    for (int i = 0; i < levels; ++i)
        text += open;
    text.append(reinterpret_cast<const char*>(data + 4), size - 4);
    text.append(static_cast<size_t>(closing), close);
    return framework::text::Utf8Text::repair(text.data(), text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = size >= 4 && data[0] == 0xff
                          ? wrapInLevels(data, size)
                          : framework::text::Utf8Text::repair(reinterpret_cast<const char*>(data), size);
    juce::var parsed("stale");
    const auto result = framework::text::JsonText::parse(text, parsed);
    if (result.failed() && !parsed.isVoid())
        std::abort();
    if (const auto* array = parsed.getArray())
        for (const auto& value : *array)
            framework::text::JsonText::toInt(value, 0);
    if (auto* object = parsed.getDynamicObject())
        for (const auto& property : object->getProperties())
            framework::text::JsonText::toInt(property.value, 0);
    juce::JSON::toString(parsed, true);
    return 0;
}
