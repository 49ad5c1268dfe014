/*
 * Keeps the decoded curves in a list that is overwritten in place or extended by one at its end,
 * so indexes have no gaps.
 */
#include "model/GainCurveStore.h"

#include "framework/datamodel/SonocraftData.h"

#include <algorithm>

namespace model {

bool GainCurveStore::setGainCurve(const uint8_t* bytes, size_t size, int index) {
    if (bytes == nullptr || size != kByteCount || index < 0 || index > gainCurves.size())
        return false;
    const auto words = framework::datamodel::decodeBigEndianInt32s(bytes, size);
    GainCurve curve{};
    // The size check above guarantees the 36 words copied here.
    std::copy_n(words.begin(), kWordCount, curve.begin());
    // With two curves stored, index 2 appends and index 3 was refused above.
    if (index == gainCurves.size())
        gainCurves.add(curve);
    else
        gainCurves.set(index, curve);
    return true;
}

bool GainCurveStore::getGainCurve(GainCurve& curve, int index) const {
    if (!juce::isPositiveAndBelow(index, gainCurves.size()))
        return false;
    curve = gainCurves.getReference(index);
    return true;
}

}  // namespace model
