#pragma once

#include "ui/librarian/GetStartedGuideBaseComponent.h"

namespace librarian {

// No user presets yet.
class UserGetStartedGuide : public GetStartedGuideBaseComponent {
public:
    UserGetStartedGuide();
};

// No favourites.
class FavoriteGetStartedGuide : public GetStartedGuideBaseComponent {
public:
    FavoriteGetStartedGuide();
};

// No pedalboard connected: names the pedalboards that keep boards.
class BoardsGetStartedGuide : public GetStartedGuideBaseComponent {
public:
    BoardsGetStartedGuide();
    // "A, B or C": commas between the names, "or" before the last.
    static juce::String joinNames(const juce::StringArray& names);
    void setProductNames(const juce::StringArray& names);
};

// The connected pedalboard needs a firmware update for its boards.
class BoardsFWUpdateGetStartedGuide : public GetStartedGuideBaseComponent {
public:
    BoardsFWUpdateGetStartedGuide();
    // Names the connected product, by its catalogue name.
    void setProductName(const juce::String& name);
};

}  // namespace librarian
