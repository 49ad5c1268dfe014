/*
 * Builds the version texts and compares a stored version with this one, using only the fields of
 * the struct.
 */
#include "model/AppVersion.h"

#include <tuple>

namespace model {

juce::String AppVersion::getApplicationVersionString() const {
    // Only the revision is padded, so revision 5 gives "4.6.05".
    juce::String text =
        juce::String(major) + "." + juce::String(minor) + "." + juce::String(revision).paddedLeft('0', 2);
    if (!isPublicBuild())
        text << "-" << flavour;
    return text;
}

juce::String AppVersion::makeBuildIdentifier() const {
    juce::String text = juce::String(build).paddedLeft('0', 4);
    if (text != "0000")
        text << " - " << sourceRevision;
    return text;
}

juce::String AppVersion::makeReleaseNotes() const {
    const juce::String version = getApplicationVersionString();
    return "Welcome to version " + version + " of the SonoCraft App.\n\n New in version " + version +
           "\n - Added Perennial sustainer to the Palisades.\n (requires firmware update of Palisades)";
}

bool AppVersion::isNewerThan(int storedMajor, int storedMinor, int storedRevision, int storedBuild) const {
    // The first differing part decides: 4.5.99 is older than 4.6.18 because 5 < 6. An identical
    // version gives false.
    return std::tie(storedMajor, storedMinor, storedRevision, storedBuild) < std::tie(major, minor, revision, build);
}

}  // namespace model
