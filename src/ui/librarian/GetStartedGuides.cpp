/*
 * Supplies the wording and pictures of the guides; where a text names products, it is rebuilt from
 * a fixed prefix and suffix around the new names, so each setter replaces the whole text.
 */
#include "ui/librarian/GetStartedGuides.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace librarian {
namespace {

const char* const kBoardsPrefix = "To load your boards please connect ";
const char* const kBoardsSuffix = " to your PC or Mac using Bluetooth (if available) or a USB cable.";
const char* const kFirmwarePrefix = "Your ";
const char* const kFirmwareSuffix = " needs a firmware update in order to use this feature.";

}  // namespace

UserGetStartedGuide::UserGetStartedGuide()
    : GetStartedGuideBaseComponent(
          "Connect your SonoCraft product to your Mac or PC using Bluetooth (if available) "
          "or USB.\n\nThen select a template to start making your own sonocrafts.",
          ui::getImageResource("userguidedesktop_png")) {}

FavoriteGetStartedGuide::FavoriteGetStartedGuide() : GetStartedGuideBaseComponent("You have no favorites") {}

// The product named here stands until setProductNames is called. The prefix is wrapped in a
// juce::String because + cannot join two char pointers.
BoardsGetStartedGuide::BoardsGetStartedGuide()
    : GetStartedGuideBaseComponent(juce::String(kBoardsPrefix) + "Palisade V5" + kBoardsSuffix,
                                   ui::getImageResource("boardsguidedesktop_png")) {}

juce::String BoardsGetStartedGuide::joinNames(const juce::StringArray& names) {
    juce::String list;
    for (int i = 0; i < names.size(); ++i) {
        list += names[i];
        // With three names, i = 0 appends a comma, i = 1 appends "or" and i = 2 nothing. A single
        // name gets no separator, as size - 2 is then -1, and an empty array gives an empty
        // string.
        if (i < names.size() - 2)
            list += ", ";
        else if (i == names.size() - 2)
            list += " or ";
    }
    return list;
}

void BoardsGetStartedGuide::setProductNames(const juce::StringArray& names) {
    setText(kBoardsPrefix + joinNames(names) + kBoardsSuffix);
}

BoardsFWUpdateGetStartedGuide::BoardsFWUpdateGetStartedGuide()
    : GetStartedGuideBaseComponent(juce::String(kFirmwarePrefix) + "Palisade V5" + kFirmwareSuffix) {}

void BoardsFWUpdateGetStartedGuide::setProductName(const juce::String& name) {
    setText(kFirmwarePrefix + name + kFirmwareSuffix);
}

}  // namespace librarian
