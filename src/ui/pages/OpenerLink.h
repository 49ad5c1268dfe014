#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ui {

// A link whose click hands its address to the given opener, not to the
// toolkit's launch, which counts a shell started as the address opened. The
// application's opener waits for the desktop's answer and, when no browser
// takes the address, shows it in the window to copy. An empty or broken
// address opens nothing.
class OpenerLink : public juce::HyperlinkButton {
public:
    using Opener = std::function<void(const juce::URL&)>;

    explicit OpenerLink(Opener opener);

    void clicked() override;

private:
    Opener opener;
};

}  // namespace ui
