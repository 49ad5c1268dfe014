/*
 * Draws the card shared by the dialogs and supplies the default way to close one. The header
 * height is the component height times the header proportion, and the body takes the rest: at the
 * initial 290 and 0.7 that is about 203 for the header and 87 for the body.
 */
#include "ui/dialogs/DialogBase.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"
#include "ui/pages/CommandIds.h"

namespace ui {

namespace {

constexpr float kCornerRadius = 6.0f;

}  // namespace

DialogBase::DialogBase() {
    setDialogSize(510, 290);
}

void DialogBase::dismiss() {
    invokeApplicationCommand(commands::dialogShouldGoInvisible);
}

void DialogBase::paint(juce::Graphics& g) {
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const float hh = getHeaderHeight();

    juce::Path header;
    header.addRoundedRectangle(0.0f, 0.0f, w, hh, kCornerRadius, kCornerRadius, true, true, false, false);
    g.setColour(palette::dark);
    g.fillPath(header);
    {
        // The saved state ends with this block and lifts the clip; otherwise the body below the
        // header would not be painted.
        const juce::Graphics::ScopedSaveState saved(g);
        // The triangle reaches the square top right corner, so it is clipped to the header's
        // rounded outline.
        g.reduceClipRegion(header);
        juce::Path shade;
        shade.addTriangle(0.0f, hh, w, 0.0f, w, hh);
        g.setColour(palette::darkest);
        g.fillPath(shade);
    }

    juce::Path body;
    body.addRoundedRectangle(0.0f, hh, w, h - hh, kCornerRadius, kCornerRadius, false, false, true, true);
    g.setColour(juce::Colours::white);
    g.fillPath(body);
}

void DialogBase::paintHeaderTitle(juce::Graphics& g, const juce::String& title) const {
    g.setColour(juce::Colours::white);
    g.setFont(makeSansFont28());
    g.drawFittedText(title, 0, 0, getWidth(), static_cast<int>(getHeaderHeight()), juce::Justification::centred, 4);
}

}  // namespace ui
