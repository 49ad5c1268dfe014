#pragma once

#include "conversion/ConversionChange.h"
#include "conversion/PresetConverterDefinition.h"

#include <juce_core/juce_core.h>

#include <map>
#include <vector>

namespace conversion {

// What a run of conversions did, per converter of the table: the presets it
// took, how many it converted (and of those, how many it had to change
// beyond carrying their values), how many it left out and why.
class ConversionSummary {
public:
    struct Row {
        int number = 0;  // the converter's place in the table, from 1; 0: none of the table's
        juce::String originEffectName;
        juce::String destinationEffectName;
        int presets = 0;
        int converted = 0;  // valid conversions, the adjusted ones included
        int adjusted = 0;
        int leftOut = 0;
        int notTried = 0;                             // left out because the converter stopped at a failure
        std::map<juce::String, int> presetsByChange;  // change summary: presets it happened to
        juce::StringArray leftOutReasons;             // one line per preset that failed
    };

    // Lists the converter (with no presets yet) so that it shows in the text.
    Row& rowFor(int number, const PresetConverterDefinition& converter);

    void addConverted(Row& row, const ConversionChanges& changes);
    void addLeftOut(Row& row, const juce::String& presetName, const juce::String& reason);
    void addNotTried(Row& row);

    const std::vector<Row>& getRows() const { return rows; }
    int presets() const;
    int converted() const;
    int adjusted() const;
    int leftOut() const;

    // At least one preset converted, none left out; the changes made are all in the text.
    bool allSucceeded() const;

    // One line per converter with its numbers, its changes and its failures, then the totals.
    juce::String toText() const;

private:
    int total(int Row::*field) const;

    std::vector<Row> rows;
};

}  // namespace conversion
