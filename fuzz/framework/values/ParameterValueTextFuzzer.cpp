// Random raw values and descriptors through formatParameterValueText, plus
// random cells and physical values through the kinds' convert operations.
// Every text must stay inside its buffer; a failure must leave no text.

#include "framework/values/EngineeringFormatter.h"
#include "framework/values/ParameterValueText.h"
#include "framework/values/Unit.h"
#include "framework/values/ValueCell.h"
#include "framework/values/ValueDescriptor.h"
#include "framework/values/ValueKind.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace framework::values;

namespace {

// The null entry gives descriptors without a kind. formatRawValue passes those on to the formatter
// as they are, while convertIntoRandomCell returns early because it calls through the kind.
const ValueKind* const kKinds[] = {&kKindEnumeration, &kKindLinear, &kKindLog80, nullptr};

const Unit* const kUnits[] = {
    &kUnitHz,     &kUnitBpm, &kUnitDbPerSec, &kUnitSec,  &kUnitMSec,   &kUnitSecPerDb, &kUnitNull, &kUnitGain,
    &kUnitDbGain, &kUnitPct, &kUnitNullInv,  &kUnitAttn, &kUnitDbAttn, &kUnitEnum,     nullptr,
};

// N is deduced from the array, so a table can grow without a change here. The consumed range is
// inclusive, hence N - 1 as the last index.
template <typename T, std::size_t N>
T pick(FuzzedDataProvider& input, T const (&choices)[N]) {
    return choices[input.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// Any bit pattern, NaN and infinities included.
double consumeDouble(FuzzedDataProvider& input) {
    double value = 0.0;
    // Fewer than eight bytes come back once the input runs low. Only that many bytes of value are
    // then overwritten and the rest stay zero, so an exhausted input gives 0.0.
    const std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(sizeof value);
    if (!bytes.empty())
        std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

void formatRawValue(const ValueDescriptor& descriptor, int32_t raw) {
    // A non-empty start value makes a failing call that leaves its output untouched trip the last
    // check below.
    std::string text = "stale";
    const int32_t status = formatParameterValueText(descriptor, raw, text);
    check(status <= 0);
    // Strictly less, because the terminator needs a place in the buffer too.
    check(text.size() < kValueTextBufferSize);
    check(status == 0 || text.empty());
}

// A text or number cell of exactly the size it claims, so that ASan sees any
// write beyond it.
void convertIntoRandomCell(FuzzedDataProvider& input, const ValueDescriptor& descriptor, int32_t raw) {
    if (descriptor.kind == nullptr)
        return;

    ValueCell out;
    out.form = input.ConsumeIntegralInRange<int32_t>(-1, 2);
    out.representation = input.ConsumeIntegralInRange<int32_t>(-1, 5);
    // The ranges for form, representation and mode start at -1, so the convert operations also
    // meet negative selectors.
    out.mode = input.ConsumeIntegralInRange<int32_t>(-1, 3);
    out.unit = pick(input, kUnits);
    out.flags = input.ConsumeIntegral<int32_t>();
    std::vector<char> text(input.ConsumeIntegralInRange<std::size_t>(1, 40));
    std::vector<double> number(2);
    // Only the text form gets a capacity. Every other form, -1 included, points at the two
    // doubles.
    if (out.form == kFormText) {
        out.data = text.data();
        out.capacity = text.size();
    } else {
        out.data = number.data();
    }

    int32_t rawIn = raw;
    double valueIn = consumeDouble(input);
    ValueCell in;
    in.form = input.ConsumeIntegralInRange<int32_t>(-1, 2);
    in.representation = input.ConsumeIntegralInRange<int32_t>(-1, 4);
    in.mode = input.ConsumeIntegralInRange<int32_t>(-1, 3);
    in.unit = pick(input, kUnits);
    // The pointer has to match the representation: an int32 cell points at four bytes, any other
    // value at the eight of a double.
    in.data = in.representation == kRepresentationInt32 ? static_cast<void*>(&rawIn) : static_cast<void*>(&valueIn);

    const int32_t status = descriptor.kind->convert(descriptor, out, in);
    // If convert left out the terminator, strlen itself would run off the end of the vector, which
    // ASan reports.
    if (out.form == kFormText && status >= 0)
        check(std::strlen(text.data()) < text.size());
}

void formatRandomNumber(FuzzedDataProvider& input) {
    std::vector<char> out(input.ConsumeIntegralInRange<std::size_t>(1, 24));
    const double value = consumeDouble(input);
    // The length excludes the terminator, so a one-byte buffer may only answer 0 and hold an empty
    // string.
    const std::size_t length = formatEngineering(out.data(), out.size(), value, input.ConsumeIntegral<int32_t>());
    check(length < out.size() && std::strlen(out.data()) == length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);

    // The descriptor keeps a bare pointer into this string, so it must stay alive and unchanged
    // until the last call below.
    const std::string labels = input.ConsumeRandomLengthString(64);
    const bool hasLabels = input.ConsumeBool();
    ValueDescriptor descriptor{};
    descriptor.name = "Fuzzed";
    descriptor.id = input.ConsumeIntegral<int32_t>();
    // Min, max and step are drawn independently, so min may exceed max and step may be zero or
    // negative.
    descriptor.min = input.ConsumeIntegral<int32_t>();
    descriptor.max = input.ConsumeIntegral<int32_t>();
    descriptor.step = input.ConsumeIntegral<int32_t>();
    descriptor.indexOffset = input.ConsumeIntegral<int32_t>();
    descriptor.kind = pick(input, kKinds);
    descriptor.unit = pick(input, kUnits);
    descriptor.altUnit = pick(input, kUnits);
    descriptor.labels = hasLabels ? labels.c_str() : nullptr;
    descriptor.scale = consumeDouble(input);
    descriptor.offset = consumeDouble(input);
    descriptor.kneeStart = consumeDouble(input);
    descriptor.kneeFactor = consumeDouble(input);
    descriptor.flags = input.ConsumeIntegral<int32_t>();
    const int32_t raw = input.ConsumeIntegral<int32_t>();

    // The three calls share one provider. Reordering them, or the reads above, changes what a
    // saved input means.
    formatRawValue(descriptor, raw);
    convertIntoRandomCell(input, descriptor, raw);
    formatRandomNumber(input);
    return 0;
}
