// Arbitrary bytes, repaired into text as outside bytes are, through the guarded
// JSON reader, its whole-number reading and back out through the writer. A
// refused text leaves no value.
#include "framework/text/JsonText.h"
#include "framework/text/Utf8Text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = framework::text::Utf8Text::repair(reinterpret_cast<const char*>(data), size);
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
