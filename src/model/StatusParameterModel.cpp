/*
 * Finds the two texts of a status parameter by walking a small constant table.
 */
#include "model/StatusParameterModel.h"

namespace model {

std::pair<juce::String, juce::String> getStatusParameterLabels(const juce::String& name) {
    struct Labels {
        const char* name;
        const char* onText;
        const char* offText;
    };
    static constexpr Labels kLabels[] = {
        {"SQUEEZE", "Squeeze switch", "-1"},
        {"GLOBAL_TAP_TEMPO", "Global Tap Tempo", "-1"},
        {"BYPASS", "Buffered bypass", "True bypass"},
        {"KILL_DRY", "Killdry on", "Killdry off"},
        {"EXTERNAL_TAP_TEMPO", "Ext. Tap Tempo", "-1"},
    };
    // The comparison is case-sensitive. "BYPASS" gives "Buffered bypass" and "True bypass"; an off
    // text of "-1" is handed out as it stands.
    for (const auto& labels : kLabels)
        if (name == labels.name)
            return {labels.onText, labels.offText};
    return {};
}

}  // namespace model
