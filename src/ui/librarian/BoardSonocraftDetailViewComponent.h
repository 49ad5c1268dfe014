#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace librarian {

// A slot tile of the board page: a black card with the effect type's two
// names, its two colours as a small chequered block with rounded corners,
// and the slot's SonoCraft name and artist. An empty id draws the empty-slot
// form (only the second effect name).
class BoardSonocraftDetailViewComponent : public juce::Component {
public:
    // The seven values of a detail-form board slot object, in its order.
    struct Slot {
        juce::String sonocraftId;
        juce::String sonocraftName;
        juce::String artistName;
        juce::String effectDisplayName1;
        juce::String effectDisplayName2;
        juce::uint32 colour1 = 0xffffffff;
        juce::uint32 colour2 = 0xffffffff;
    };

    explicit BoardSonocraftDetailViewComponent(Slot slot);
    // From a board slot object of the browse descriptions.
    static Slot slotFromVar(const juce::var& slotObject);

    const Slot& getSlot() const { return slot; }
    // The corner pieces that round the colour block of a tile of width w.
    static juce::Path colourBlockCorners(int w);

    void paint(juce::Graphics& g) override;
    void resized() override {}

private:
    const Slot slot;
};

}  // namespace librarian
