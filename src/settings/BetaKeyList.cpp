/*
 * Splits, extends and trims the stored text of beta keys; removal splits it and joins the
 * remaining entries again through append.
 */
#include "settings/BetaKeyList.h"

namespace settings {

juce::StringArray BetaKeyList::split(const juce::String& stored) {
    juce::StringArray entries;
    juce::String rest = stored;
    while (rest.isNotEmpty()) {
        const int at = rest.indexOf(kSeparator);
        if (at < 0) {
            entries.add(rest);
            break;
        }
        entries.add(rest.substring(0, at));
        // "A~|~B~|~" gives A and leaves "B~|~", then gives B and leaves nothing, which ends the
        // loop.
        rest = rest.substring(at + juce::String(kSeparator).length());
    }
    return entries;
}

juce::String BetaKeyList::append(const juce::String& stored, const juce::String& key) {
    return stored + key + kSeparator;
}

juce::String BetaKeyList::remove(const juce::String& stored, const juce::String& key) {
    juce::StringArray entries = split(stored);
    const int at = entries.indexOf(key);
    if (at < 0)
        return stored;
    entries.remove(at);
    // Rebuilding closes each entry with a separator: "A~|~B" without A becomes "B~|~".
    juce::String result;
    for (const auto& entry : entries)
        result = append(result, entry);
    return result;
}

}  // namespace settings
