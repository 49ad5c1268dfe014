#pragma once

#include <juce_core/juce_core.h>

namespace model {

// The version of this build and the texts made from it.
struct AppVersion {
    int major = 4;
    int minor = 6;
    int revision = 18;
    int build = 3;
    juce::String sourceRevision = "1854fc48";
    juce::String flavour = "public";

    bool isPublicBuild() const { return flavour.contains("public"); }
    // "4.6.18"; revision padded to two digits; "-" and the flavour unless public.
    juce::String getApplicationVersionString() const;
    // "0003 - 1854fc48"; the four digits alone when the build number is 0.
    juce::String makeBuildIdentifier() const;
    // What is new in this version, shown once after an update.
    juce::String makeReleaseNotes() const;
    // True when the stored version, compared part by part from the major
    // number on, is older than this one.
    bool isNewerThan(int storedMajor, int storedMinor, int storedRevision, int storedBuild) const;
};

}  // namespace model
