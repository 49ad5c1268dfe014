// The picture side of the modifier view: its control panel, the wire to the
// target boxes, the rings and the row of curve-point pictures.
#include "ui/editor/ModifierGeometry.h"
#include "ui/editor/ModifierView.h"
#include "ui/lookandfeel/DownscaledImage.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

#include <cmath>

namespace ui::editor {

namespace {

// Shared by the wire and by the rings of unselected controls, so the selected ring stands out by
// its lighter grey alone.
const juce::Colour kWireColour = palette::greyBlue;

// These two groups have one large picture button instead of a panel of controls: paint gives them
// no rings, and their row of pictures takes its count from the model.
bool isPedalGroup(const juce::String& name) {
    return name == "SQUEEZE" || name == "EXPRESSION PEDAL";
}

// A quarter-circle helper of radius 4. Angles run clockwise from twelve o'clock, so pi * 1.5 is
// the left point and pi the bottom one; from may be larger than to, which draws the arc backwards.
// The arc starts its own sub-path, and a lineTo after adding it goes on from the arc's end.
juce::Path arc(float cx, float cy, float from, float to) {
    juce::Path path;
    path.addCentredArc(cx, cy, 4.0f, 4.0f, 0.0f, from, to, true);
    return path;
}

}  // namespace

// The size is part of the key because a set holds one reduction at a time. The pedal picture is
// wanted at 152 when the panel is built and at 180 when it is updated; in one shared set each
// request would throw the other's reduction away.
const juce::Image& ModifierView::buttonPicture(const char* resource, int size) {
    PictureSet& set = buttonPictures[{resource, size}];
    if (set.originals.isEmpty())
        set.originals.add(getImageResource(resource));
    return reduced(set, size).getReference(0);
}

// Rebuilds the reductions only when the wanted size or the display scale differs from the last
// call, such as after a move to a display with another scale. Order is kept, so index i means the
// same picture in originals and scaled. The returned reference shows new contents after a rebuild.
const juce::Array<juce::Image>& ModifierView::reduced(PictureSet& set, int size) {
    const int scale = getWholeDisplayScale(*this);
    if (set.size != size || set.scale != scale) {
        set.scaled.clearQuick();
        for (const auto& picture : set.originals)
            set.scaled.add(createDownscaledImage(picture, size, scale));
        set.size = size;
        set.scale = scale;
    }
    return set.scaled;
}

const juce::Image& ModifierView::getLinkPicture() {
    const int scale = getWholeDisplayScale(*this);
    if (linkPictureScale != scale) {
        const auto light = createDownscaledImage(mappedParameterLight, 18, scale);
        // Brought to exactly 18 by 11 because drawImageAt maps one image pixel to one logical
        // unit, so a picture reduced for a scale of 2 would otherwise come out too large.
        linkPicture = light.isValid() ? light.rescaled(18, 11, juce::Graphics::mediumResamplingQuality) : juce::Image();
        // Recorded even when the picture is invalid, so a failed load is not tried again at each
        // paint.
        linkPictureScale = scale;
    }
    return linkPicture;
}

// Swaps the picture of an existing button and leaves its bounds, toggle state and onClick alone.
// The same picture serves the normal, hover and down states, and the transparent overlay means no
// tint.
void ModifierView::setButtonPicture(juce::ImageButton& button, const juce::Image& picture) const {
    button.setImages(false, true, true, picture, 1.0f, juce::Colours::transparentBlack, picture, 1.0f,
                     juce::Colours::transparentBlack, picture, 1.0f, juce::Colours::transparentBlack);
}

std::unique_ptr<juce::ImageButton> ModifierView::makePictureButton(const juce::Image& picture,
                                                                   juce::Colour overlay) const {
    auto button = std::make_unique<juce::ImageButton>();
    button->setImages(false, true, true, picture, 1.0f, overlay, picture, 1.0f, overlay, picture, 1.0f, overlay);
    return button;
}

// Discards the controls of the previous build and makes new ones for the current group. A name
// that is neither MAPPING nor a pedal group leaves the panel empty, and paint then draws nothing.
void ModifierView::buildControlPanel() {
    const auto layout = model.getFrontPanelLayout();
    modifierButtons.clear();
    fixedControlPictures.clear();
    controlCaptions.clear();

    // Places the caption from the control's bounds, so the control must have its bounds before
    // this is called. The entry is a layout index, not a modifier index.
    const auto addCaption = [this](const juce::Component& control, int entry, float fontSize, juce::Colour colour) {
        const auto text = model.getModifierKnobName(entry).toUpperCase();
        const juce::Font font(getUiTypefaceName(), fontSize, juce::Font::plain);
        auto* caption = controlCaptions.add(new juce::Label({}, text));
        caption->setFont(font);
        caption->setJustificationType(juce::Justification::centredBottom);
        // No border, so the whole measured width is left for the text.
        caption->setBorderSize({});
        caption->setColour(juce::Label::textColourId, colour);
        caption->setEditable(false);
        // The width is rounded up, as a text of 41.2 units in a label of 41 would not fit.
        caption->setBounds(modifiergeometry::controlCaptionBounds(
            control.getBounds(), fontSize, static_cast<int>(std::ceil(font.getStringWidthFloat(text)))));
    };

    if (name == "MAPPING") {
        // Two indices run here: j counts every layout entry and picks the knob name, while made
        // counts mappable controls only and picks the modifier name. With kinds 1, 0, 2 the entry
        // at j = 1 is modifier 0 and the one at j = 2 is modifier 1. Mixing them up would map the
        // wrong modifier as soon as a fixed control comes first.
        int made = 0;
        for (int j = 0; j < static_cast<int>(layout.size()); ++j) {
            const auto& entry = layout[static_cast<size_t>(j)];
            const auto at = modifiergeometry::panelButtonPosition(entry.x, entry.y);
            if (entry.kind == 0 || entry.kind == 2) {
                // The style flag, not the kind, decides between a switch of 17 and a knob of 54.
                const bool toggle = model.getModifierStyleFlag(model.getModifierName(groupIndex, made));
                const int size = toggle ? 17 : 54;
                auto button = makePictureButton(
                    buttonPicture(toggle ? "modifiertoggledown_png" : "modifierknobenabled_png", size));
                button->setClickingTogglesState(true);
                button->setRadioGroupId(kModifierRadioGroup);
                // The raw pointer is good for as long as the callback is, since the button owns
                // the callback.
                button->onClick = [this, b = button.get()] { onModifierButtonClicked(*b); };
                button->setBounds(at.x, at.y, size, size);
                button->setTooltip("Map the " + model.getModifierKnobName(j).toUpperCase() +
                                   (toggle ? " switch" : " knob"));
                // The first mappable control starts selected, without a notification, so no click
                // handling runs while the panel is half built.
                if (made == 0)
                    button->setToggleState(true, juce::dontSendNotification);
                addCaption(*button, j, toggle ? 10.0f : 14.0f, juce::Colours::white);
                // release() empties the local pointer, so the caption, which reads the button's
                // bounds, has to be made before this.
                modifierButtons.add(button.release());
                ++made;
            } else if (entry.kind == 1) {
                // A control that cannot be mapped stays out of modifierButtons and does not
                // advance made, so it gets no ring and cannot be the selected one.
                auto picture = makePictureButton(buttonPicture("modifierknobdisabled_png", 54), palette::greyBlue);
                picture->setBounds(at.x, at.y, 54, 54);
                picture->setTooltip(model.getModifierKnobName(j).toUpperCase() + " cannot be mapped");
                addCaption(*picture, j, 14.0f, palette::greyBlue);
                fixedControlPictures.add(picture.release());
            }
        }
        for (auto* button : modifierButtons)
            addAndMakeVisible(button);
        for (auto* caption : controlCaptions)
            addAndMakeVisible(caption);
        for (auto* picture : fixedControlPictures)
            addAndMakeVisible(picture);
    } else if (isPedalGroup(name)) {
        const bool squeeze = name == "SQUEEZE";
        // Both titles must exist before a pedal group is built.
        mappingTitle->setText(squeeze ? "SQUEEZE MAPPING" : "EXPRESSION PEDAL MAPPING", juce::dontSendNotification);
        rangeTitle->setText(squeeze ? "SQUEEZE RANGE" : "EXPRESSION PEDAL RANGE", juce::dontSendNotification);
        auto button = makePictureButton(squeeze ? buttonPicture("squeezemodifierswitchswitch_png", 180)
                                                : buttonPicture("expressionpedalactivepedal_png", 152));
        button->setBounds(squeeze ? juce::Rectangle<int>(0, 100, 180, 59) : juce::Rectangle<int>(0, 100, 152, 50));
        button->setRadioGroupId(kModifierRadioGroup);
        button->onClick = [this, b = button.get()] { onModifierButtonClicked(*b); };
        button->setTooltip(squeeze ? "Map the squeeze switch" : "Map the expression pedal");
        // Clicking does not toggle this button, so as the only one of its group it stays selected.
        button->setToggleState(true, juce::dontSendNotification);
        addAndMakeVisible(*button);
        modifierButtons.add(button.release());
    }
    // Adding children does not trigger a layout, so it is asked for here.
    resized();
    repaint();
}

// Does nothing unless the group has exactly one mapping, that of the squeeze switch, and one
// button; otherwise button 0 could be an ordinary knob and would get the wrong picture.
void ModifierView::updateSqueezeImage() {
    if (!model.currentEffectSupportsSqueezeSwitch() || mappings.size() != 1 || modifierButtons.size() != 1 ||
        !mappings.getReference(0).isSqueezeSwitch)
        return;
    auto* button = dynamic_cast<juce::ImageButton*>(modifierButtons[0]);
    if (button == nullptr)
        return;
    const auto* picture =
        model.isSqueezeModeOn() ? "squeezemodifierswitchswitch_png" : "squeezemodifierswitchdisabled_png";
    setButtonPicture(*button, buttonPicture(picture, 180));
    button->setBounds(0, 100, 180, 59);
}

// Unlike the squeeze update this accepts several mappings, as long as the first is the pedal's. It
// also widens the button from the 152 by 50 of the build to 180 by 59, the area the outline is
// painted in.
void ModifierView::updateExpressionPedalImage() {
    if (!model.currentProductHasExpressionPedal() || mappings.isEmpty() || modifierButtons.isEmpty() ||
        !mappings.getReference(0).isExpressionPedal)
        return;
    auto* button = dynamic_cast<juce::ImageButton*>(modifierButtons[0]);
    if (button == nullptr)
        return;
    const auto* picture =
        model.getExpressionPedalSense() < 1 ? "expressionpedalinactivedesktop_png" : "expressionpedalactivepedal_png";
    setButtonPicture(*button, buttonPicture(picture, 180));
    button->setBounds(0, 100, 180, 59);
}

void ModifierView::paint(juce::Graphics& g) {
    int record = -1;
    int curve = -1;
    findActiveCurve(record, curve);
    if (record < 0 || modifierButtons.isEmpty())
        return;

    // Nothing to wire the controls to, and no range to show: only the rings.
    if (targetsOffered)
        paintWire(g);

    const int selected = getSelectedModifierIndex();
    if (!isPedalGroup(name))
        for (int i = 0; i < modifierButtons.size(); ++i) {
            const auto& b = *modifierButtons[i];
            g.setColour(i == selected ? palette::lightGrey : kWireColour);
            // The ring lies 3.5 outside the control: a knob of 54 at x = 10 gets an ellipse from
            // 6.5 to 67.5. The width serves for both axes because the controls are square.
            g.drawEllipse(static_cast<float>(b.getX()) - 3.5f, static_cast<float>(b.getY()) - 3.5f,
                          static_cast<float>(b.getWidth() + 7), static_cast<float>(b.getWidth() + 7), 2.4f);
        }
    if (!targetsOffered)
        return;

    paintPointPictures(g, mappings.getReference(record).curveValues[curve].size());
}

// Draws one line from the selected control to a vertical trunk 24 left of the target boxes, with a
// branch to each box. The first box's half height is used for all three, so they are taken to be
// equally high.
void ModifierView::paintWire(juce::Graphics& g) {
    using juce::MathConstants;
    const int selected = getSelectedModifierIndex();
    if (!juce::isPositiveAndBelow(selected, modifierButtons.size()))
        return;
    const auto& s = *modifierButtons[selected];
    const auto cx = static_cast<float>(s.getX() + s.getWidth() / 2);
    const auto bx = static_cast<float>(targetBoxes[0]->getX());
    const int h = targetBoxes[0]->getHeight() / 2;
    const auto c0 = static_cast<float>(targetBoxes[0]->getY() + h);
    const auto c1 = static_cast<float>(targetBoxes[1]->getY() + h);
    const auto c2 = static_cast<float>(targetBoxes[2]->getY() + h);
    const float pi = MathConstants<float>::pi;

    const auto& link = getLinkPicture();
    // Paints at once, while the wire is only collected and stroked at the end; that is why the
    // wire's colour is set after the last call of this.
    const auto drawLink = [&](float x, float y) {
        if (!link.isValid())
            return;
        g.setColour(palette::nearWhite);
        g.drawImageAt(link, static_cast<int>(x), static_cast<int>(y), true);
    };

    juce::Path wire;
    // Controls whose top lies in the upper 40 percent are wired over the top, the others
    // underneath. With panelTop 100, panelBottom 300 and controlHeight 50 the limit is 200: a
    // control at 150 goes up, one at 200 goes down.
    const bool upper = panelTop + 0.4 * (panelBottom + controlHeight - panelTop) > s.getY();
    if (upper) {
        const bool toggle = model.getModifierStyleFlag(model.getModifierName(groupIndex, selected));
        const float a = toggle ? 10.0f : 7.0f;
        const float b = toggle ? 33.0f : 6.0f;
        // A knob at y = 200 gives y0 = 172.5 and y1 = 166.5, a switch there 169.5 and 136.5.
        const float y0 = static_cast<float>(s.getY()) - 3.5f - a - 17.0f;
        const float y1 = y0 - b;
        wire.startNewSubPath(cx, y0);
        wire.lineTo(cx, y1);
        wire.addCentredArc(cx + 4.0f, y1, 4.0f, 4.0f, 0.0f, pi * 1.5f, pi * 2.0f);
        // The wire breaks from bx - 62 to bx - 34; the link picture, 18 wide from bx - 57, sits in
        // that gap with 5 free on either side.
        wire.lineTo(bx - 62.0f, y1 - 4.0f);
        drawLink(bx - 57.0f, y1 - 10.0f);
        wire.startNewSubPath(bx - 34.0f, y1 - 4.0f);
        wire.addCentredArc(bx - 28.0f, y1, 4.0f, 4.0f, 0.0f, 0.0f, pi * 0.5f);
        // Runs 1.5 past the start of the corner, which is a separate sub-path, so no seam shows
        // between them.
        wire.lineTo(bx - 24.0f, c2 - 2.5f);
        wire.addPath(arc(bx - 20.0f, c2 - 4.0f, pi, pi * 1.5f));
        // Segments of zero thickness; the stroke below gives them the same width as the rest.
        wire.addLineSegment({bx - 24.0f, c0, bx, c0}, 0.0f);
        wire.addLineSegment({bx - 24.0f, c1, bx, c1}, 0.0f);
        wire.addLineSegment({bx - 20.0f, c2, bx, c2}, 0.0f);
    } else {
        // Measured from panelBottom instead of the control's own top, so controls of equal width
        // leave at the same height wherever they stand. The trunk then climbs from below, and its
        // rounded end is at the first box instead of the third.
        const float y0 = static_cast<float>(panelBottom + s.getWidth()) + 3.5f + 7.0f;
        const float y1 = y0 + 6.0f;
        wire.startNewSubPath(cx, y0);
        wire.lineTo(cx, y1);
        wire.addPath(arc(cx + 4.0f, y1, pi * 1.5f, pi));
        wire.lineTo(bx - 62.0f, y1 + 4.0f);
        drawLink(bx - 57.0f, y1 - 2.0f);
        wire.startNewSubPath(bx - 34.0f, y1 + 4.0f);
        wire.lineTo(bx - 28.0f, y1 + 4.0f);
        wire.addPath(arc(bx - 28.0f, y1, pi, pi * 0.5f));
        wire.lineTo(bx - 24.0f, c0 + 4.0f);
        wire.addPath(arc(bx - 20.0f, c0 + 4.0f, pi * 1.5f, pi * 2.0f));
        wire.addLineSegment({bx - 20.0f, c0, bx, c0}, 0.0f);
        wire.addLineSegment({bx - 24.0f, c1, bx, c1}, 0.0f);
        wire.addLineSegment({bx - 24.0f, c2, bx, c2}, 0.0f);
    }
    g.setColour(kWireColour);
    g.strokePath(wire, juce::PathStrokeType(3.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void ModifierView::paintPointPictures(juce::Graphics& g, int pointCount) {
    if (curveEditor == nullptr)
        return;
    const int bottom = curveEditor->getBottom();
    PictureSet* pictures = nullptr;
    int y = 0;
    int count = pointCount;

    if (!isPedalGroup(name)) {
        const int selected = getSelectedModifierIndex();
        // A panel with more controls than records: the extra ones have no curve.
        const auto type =
            juce::isPositiveAndBelow(selected, mappings.size()) ? mappings.getReference(selected).type : juce::String();
        if (type == "ToggleSwitch") {
            pictures = &togglePictures;
            y = bottom;
        } else if (type == "Potentiometer") {
            pictures = &knobPictures;
            y = bottom + 40 - 37;
        }
    } else {
        const bool squeeze = name == "SQUEEZE";
        // Loaded at the first paint and kept, so the choice between the two outlines is made once.
        if (outlinePicture.originals.isEmpty())
            outlinePicture.originals.add(
                getImageResource(squeeze ? "squeezemodifierswitchoutline_png" : "expressionpedalactiveoutline_png"));
        const auto& outline = reduced(outlinePicture, 180).getReference(0);
        g.setColour(palette::lightGrey);
        if (outline.isValid())
            g.drawImageWithin(outline, 0, 100, 180, 59,
                              juce::RectanglePlacement::xLeft | juce::RectanglePlacement::yMid |
                                  juce::RectanglePlacement::onlyReduceInSize,
                              true);
        pictures = squeeze ? &squeezePictures : &pedalPictures;
        // Replaces the count passed in by the model's count for the selected modifier.
        count = model.getModifierCurvePointCount(getSelectedModifierId());
        y = bottom + 46 - 37;
    }
    if (pictures == nullptr)
        return;

    // Points beyond the pictures there are get none. Each is drawn in its
    // own colours: the control's position for that point is the picture.
    const int size = modifiergeometry::pointPictureSize(getWidth());
    const auto& scaled = reduced(*pictures, size);
    // Image drawing uses the opacity of the current colour, so it is reset after the drawing
    // above.
    g.setOpacity(1.0f);
    for (int i = 0; i < juce::jmin(count, scaled.size()); ++i) {
        const auto& picture = scaled.getReference(i);
        if (!picture.isValid())
            continue;
        // Spaced by the full point count, not the number of pictures: with 5 points and 3
        // pictures, the three take the first three of five places and stay under their points.
        const int x = modifiergeometry::pointPictureX(i, count, getWidth(), margin);
        g.drawImageWithin(picture, x, y, size, size, juce::RectanglePlacement::centred, false);
    }
}

}  // namespace ui::editor
