#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace ui {

// The longest name a SonoCraft or a board may have, in code points.
constexpr int kMaximumNameLength = 255;

// True when the text holds a control character (C0, DEL or C1): a pasted tab
// or line break would reach the database and the pedal's display unseen.
bool containsControlCharacter(const juce::String& text);

// The messages of a refused name.
namespace nameMessages {
constexpr const char* kEmptySonocraftName =
    "You cannot give a SonoCraft an empty name.\nUse your imagination and enter a brilliant new name.";
constexpr const char* kSonocraftNameTaken =
    "A SonoCraft with that name already exists.\nPlease enter a unique name for your SonoCraft.";
constexpr const char* kControlCharacters =
    "Names cannot contain control characters such as tabs or line breaks.\nPlease type the name again.";
juce::String tooManyCharacters();
}  // namespace nameMessages

// The outcome of the name check of the save, copy and rename dialogs.
struct NameCheck {
    enum class Result { accepted, empty, controlCharacters, notUnique, tooLong };
    Result result = Result::accepted;
    juce::String message;  // empty when accepted
    juce::String name;     // the text as checked: without leading and trailing white space

    bool isAccepted() const { return result == Result::accepted; }
};

// Checks the text without its leading and trailing white space, so a name of
// spaces counts as empty and a stray space never makes a second name: empty,
// control characters, unique (asked only when the earlier steps pass), then
// length: uniqueness is tested before length.
NameCheck nameValidation(const juce::String& text, const std::function<bool(const juce::String&)>& isUnique);

// The name a copy starts with: the original followed by " copy", or by
// " copy 2", " copy 3" and on where the names before are taken, the original
// shortened so that the whole stays within the longest name. Where every
// number up to kMostCopyNumbers is taken, " copy", which the check then refuses.
constexpr int kMostCopyNumbers = 999;
juce::String proposeCopyName(const juce::String& original, const std::function<bool(const juce::String&)>& isUnique);

}  // namespace ui
