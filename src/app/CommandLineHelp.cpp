/*
 * Builds the text printed for the help option and tells whether that option was given. The option
 * names, the environment variables and several numbers come from the constants of the classes that
 * own them, so a renamed option shows up here by itself. The list of simulated products is worked
 * out from the catalogue on each call and set into the middle of the text.
 */
#include "app/CommandLineHelp.h"

#include "app/MainContentComponent.h"
#include "app/PedalPorts.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/CatalogueLookups.h"
#include "cloud/CloudUserAccount.h"
#include "settings/DataFolder.h"

#include <algorithm>

namespace app {

namespace {

// The legacy products a simulated pedal can play, "id name" each in the
// order of their ids, a few to a line.
juce::String simulatedProducts() {
    // Sorting comes first because std::unique drops only neighbouring duplicates: 7, 3, 7 becomes
    // 3, 7, 7 and then 3, 7.
    auto ids = catalogue::products::getSupportedProductIds();
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    juce::StringArray lines;
    juce::String line;
    for (const auto id : ids) {
        // An id can be listed as supported and still have no model, so the pointer is tested
        // before the protocol flag is read.
        const auto* product = catalogue::effects::findProductModel(id);
        if (product == nullptr || !product->speaksLegacyProtocol)
            continue;
        const juce::String entry = juce::String(id) + " " + juce::String(product->productName);
        // The 2 stands for the ", " that would join the entry. With 60 characters in the line, an
        // entry of 8 still fits (70), while one of 9 makes 71 and starts a new line. The comma
        // that closes a full line is not counted, so such a line can reach 71. An entry too long
        // for any line still gets one of its own, because an empty line is never broken.
        if (line.isNotEmpty() && line.length() + entry.length() + 2 > 70) {
            lines.add(line + ",");
            line.clear();
        }
        line << (line.isEmpty() ? "" : ", ") << entry;
    }
    // The loop stores a line only when the next entry overflows it, so the last one is still
    // pending here. Without this step the highest ids would be missing from the list.
    if (line.isNotEmpty())
        lines.add(line);
    // The indent is put before the first line and, through the separator, before each later one.
    // The closing line feed lets the caller go straight on with the next option.
    return "                          " + lines.joinIntoString("\n                          ") + "\n";
}

}  // namespace

// Compares whole arguments and respects case, so "--HELP" or "--help=all" does not count. The
// position among the arguments does not matter.
bool CommandLineHelp::isAsked(const juce::StringArray& arguments) {
    return arguments.contains(kOption) || arguments.contains(kShortOption);
}

// The descriptions are laid out by hand in the literals. A longer option constant shifts whatever
// follows it on the same line, so check the columns after changing one. The delay of the late
// answer is divided by 1000 to be shown in seconds.
juce::String CommandLineHelp::text() {
    juce::String help;
    help << "Usage: SonoCraft [options]\n"
         << "\n"
         << "The editor and librarian for SonoCraft pedals and pedalboards.\n"
         << "\n"
         << "Options:\n"
         << "  " << PedalPorts::kOption << " legacy|pedalboard\n"
         << "                        play against a simulated pedal instead of the MIDI ports:\n"
         << "                        a single-effect pedal of the older protocol, or a\n"
         << "                        multi-slot pedalboard\n"
         << "  " << PedalPorts::kProductOption << " N\n"
         << "                        the product the simulated legacy pedal plays (with\n"
         << "                        " << PedalPorts::kOption << " legacy; " << PedalPorts::kLegacyProductId
         << " unless given), one of:\n"
         << simulatedProducts() << "  " << PedalPorts::kFirmwareOption << " major.minor.patch\n"
         << "                        the firmware version the simulated pedal reports, to try\n"
         << "                        one that needs an update\n"
         << "  " << PedalPorts::kSyncHangsOption << "\n"
         << "                        the simulated pedalboard answers the version exchange and\n"
         << "                        then nothing more\n"
         << "  " << PedalPorts::kLateStoresOption << "\n"
         << "                        the simulated pedalboard answers the write of a preset\n"
         << "                        " << PedalPorts::kLateStoreAnswerMs / 1000 << " seconds late\n"
         << "  " << PedalPorts::kBoardHangsOption << "\n"
         << "                        the simulated pedalboard answers nothing more once asked\n"
         << "                        to play a board\n"
         << "  " << MainContentComponent::kDeveloperOption
         << "           developer mode for this run: the developer tools,\n"
         << "                        the editor's developer tabs and the XML export\n"
         << "  " << kOption << ", " << kShortOption << "            this text\n"
         << "\n"
         << "Environment:\n"
         << "  " << settings::DataFolder::kEnvironmentVariable
         << "    the folder that holds the data folder \"SonoCraft\"\n"
         << "                        (settings, library) instead of the user's application data\n"
         << "  " << cloud::CloudUserAccount::kServerUrlVariable << "\n"
         << "                        the cloud account's server, over the settings\n"
         << "  " << cloud::CloudUserAccount::kApplicationIdVariable << "\n"
         << "                        the application id the cloud server expects\n"
         << "  XDG_DATA_HOME, XDG_CONFIG_HOME\n"
         << "                        where the link handler for the preset address scheme is\n"
         << "                        registered (~/.local/share and ~/.config unless set)\n"
         << "\n"
         << "Signals to a run with a simulated pedal:\n"
         << "  SIGUSR1               pull the pedal's cable out\n"
         << "  SIGUSR2               plug it in again\n"
         << "  SIGRTMIN+n            turn the legacy pedal's preset selector to position n (1 to "
         << PedalPorts::kSlotSelectorPositions << ")\n";
    return help;
}

}  // namespace app
