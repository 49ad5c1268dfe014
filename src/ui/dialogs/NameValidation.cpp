/*
 * Checks a typed name and proposes one for a copy. Both functions take the uniqueness test as a
 * callback, so the caller decides which names count as taken. The check stops at the first rule
 * that fails, and its result carries the trimmed name even when refused.
 */
#include "ui/dialogs/NameValidation.h"

#include "model/AppModel.h"

namespace ui {

bool containsControlCharacter(const juce::String& text) {
    for (auto p = text.getCharPointer(); !p.isEmpty();) {
        const juce::juce_wchar c = p.getAndAdvance();
        // A tab (0x09) and 0x85 are caught, while a space (0x20) and an accented letter such as
        // 0xe9 pass.
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
            return true;
    }
    return false;
}

juce::String nameMessages::tooManyCharacters() {
    return "You have too many characters. You may only use " + juce::String(kMaximumNameLength) + " characters.";
}

NameCheck nameValidation(const juce::String& text, const std::function<bool(const juce::String&)>& isUnique) {
    NameCheck check;
    check.name = text.trim();
    const juce::String& name = check.name;
    if (name.isEmpty()) {
        check.result = NameCheck::Result::empty;
        check.message = nameMessages::kEmptySonocraftName;
    } else if (containsControlCharacter(name)) {
        check.result = NameCheck::Result::controlCharacters;
        check.message = nameMessages::kControlCharacters;
    } else if (!isUnique(name)) {
        check.result = NameCheck::Result::notUnique;
        check.message = nameMessages::kSonocraftNameTaken;
    } else if (!model::AppModel::isNameLengthValid(name)) {
        check.result = NameCheck::Result::tooLong;
        check.message = nameMessages::tooManyCharacters();
    }
    return check;
}

juce::String proposeCopyName(const juce::String& original, const std::function<bool(const juce::String&)>& isUnique) {
    const juce::String trimmed = original.trim();
    const auto withSuffix = [&trimmed](const juce::String& suffix) {
        // The suffix is never cut: with " copy" (5) an original of 300 characters keeps 250, which
        // makes 255. Trimming the end again avoids a double space where the cut falls just after a
        // word.
        return trimmed.substring(0, kMaximumNameLength - suffix.length()).trimEnd() + suffix;
    };
    const juce::String first = withSuffix(" copy");
    if (isUnique(first))
        return first;
    for (int number = 2; number <= kMostCopyNumbers; ++number)
        if (const juce::String numbered = withSuffix(" copy " + juce::String(number)); isUnique(numbered))
            return numbered;
    return first;
}

}  // namespace ui
