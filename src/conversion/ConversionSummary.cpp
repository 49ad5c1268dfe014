/*
 * Counts the outcome of preset conversions in one row per converter number and turns the rows into
 * text. A caller gets its row from rowFor and passes it to one add function per preset. Those
 * functions keep presets equal to converted plus leftOut, with adjusted counted inside converted
 * and notTried inside leftOut. The totals are summed from the rows on demand, so there is no
 * second set of counters to keep in step.
 */
#include "conversion/ConversionSummary.h"

#include <set>

namespace conversion {

namespace {

juce::String counts(int presets, int converted, int adjusted, int leftOut) {
    return juce::String(presets) + (presets == 1 ? " preset, " : " presets, ") + juce::String(converted) +
           " converted, " + juce::String(adjusted) + " adjusted, " + juce::String(leftOut) + " left out";
}

}  // namespace

// Rows are matched by number alone, so converters with the same number share the row and the names
// of the first one. The reference points into the vector: a later call that appends a row can move
// the storage, so ask for the row again after that.
ConversionSummary::Row& ConversionSummary::rowFor(int number, const PresetConverterDefinition& converter) {
    for (auto& row : rows)
        if (row.number == number)
            return row;
    Row row;
    row.number = number;
    row.originEffectName = converter.originEffectName;
    row.destinationEffectName = converter.destinationEffectName;
    rows.push_back(std::move(row));
    return rows.back();
}

void ConversionSummary::addConverted(Row& row, const ConversionChanges& changes) {
    ++row.presets;
    ++row.converted;
    if (changes.empty())
        return;
    ++row.adjusted;
    // A preset counts once per summary however often the change occurred: three clamped curve
    // points with the same summary add 1, not 3.
    std::set<juce::String> seen;
    for (const auto& change : changes)
        if (seen.insert(change.summary).second)
            ++row.presetsByChange[change.summary];
}

void ConversionSummary::addLeftOut(Row& row, const juce::String& presetName, const juce::String& reason) {
    ++row.presets;
    ++row.leftOut;
    row.leftOutReasons.add("\"" + presetName + "\": " + reason);
}

void ConversionSummary::addNotTried(Row& row) {
    ++row.presets;
    ++row.leftOut;
    ++row.notTried;
}

int ConversionSummary::total(int Row::*field) const {
    int sum = 0;
    for (const auto& row : rows)
        sum += row.*field;
    return sum;
}

int ConversionSummary::presets() const {
    return total(&Row::presets);
}

int ConversionSummary::converted() const {
    return total(&Row::converted);
}

int ConversionSummary::adjusted() const {
    return total(&Row::adjusted);
}

int ConversionSummary::leftOut() const {
    return total(&Row::leftOut);
}

// A run without any converted preset does not count as a success, even though nothing was left
// out.
bool ConversionSummary::allSucceeded() const {
    return converted() > 0 && leftOut() == 0;
}

juce::String ConversionSummary::toText() const {
    juce::String text;
    for (const auto& row : rows) {
        if (row.number > 0)
            text << row.number << ". ";
        text << row.originEffectName << " -> " << row.destinationEffectName << ": "
             << counts(row.presets, row.converted, row.adjusted, row.leftOut) << "\n";
        for (const auto& [change, presetCount] : row.presetsByChange)
            text << "    " << change << ": " << presetCount << (presetCount == 1 ? " preset\n" : " presets\n");
        for (const auto& reason : row.leftOutReasons)
            text << "    left out " << reason << "\n";
        // Untried presets have a count but no reason: one failure followed by four untried gives
        // leftOut 5, one reason line and "4 more".
        if (row.notTried > 0)
            text << "    left out " << row.notTried << " more: the converter stops at its first failure\n";
    }
    text << "All converters: " << counts(presets(), converted(), adjusted(), leftOut());
    return text;
}

}  // namespace conversion
