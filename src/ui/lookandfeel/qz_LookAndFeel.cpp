/*
 * Paints the application's buttons, combo boxes, labels, sliders, title bars, tabs, progress bars
 * and message boxes in the shared palette, on top of JUCE's LookAndFeel_V3. The constructor stores
 * default colours by id; some drawing methods look them up through the component, so a colour set
 * on a component wins, while others take palette colours directly and ignore the ids. JUCE calls
 * the draw methods while painting and the create methods when it needs a caret, a window button, a
 * focus outline or a message box. Shapes and text areas come from small geometry helpers kept
 * apart from the painting.
 */
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/FallbackTypeface.h"
#include "ui/lookandfeel/FocusedCaret.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/ShortenedText.h"

namespace ui {

namespace {

// Greys only the look-and-feel uses.
const juce::Colour kMidGrey{0xff808080};
const juce::Colour kCharcoal{0xff333333};

// Decides which way the slider's track runs: a style not named here, LinearBarVertical included,
// gets the upright track.
bool isHorizontal(juce::Slider::SliderStyle style) {
    return style == juce::Slider::LinearHorizontal || style == juce::Slider::LinearBar ||
           style == juce::Slider::TwoValueHorizontal || style == juce::Slider::ThreeValueHorizontal;
}

// A round cap of the rotary ring, centred on the ring's middle at angle.
void addRingCap(juce::Path& path, float cx, float cy, float ringRadius, float dot, float angle) {
    // Angles run clockwise from the top, as JUCE's pie segments measure them, hence sine for x and
    // minus cosine for y: a quarter turn gives x = cx + ringRadius and y = cy.
    const float x = cx + ringRadius * std::sin(angle);
    const float y = cy - ringRadius * std::cos(angle);
    path.addEllipse(x - dot / 2.0f, y - dot / 2.0f, dot, dot);
}

}  // namespace

// These are defaults for the whole look-and-feel. findColour asks the component first, so a widget
// that sets its own colour for an id overrides the one here without affecting the others.
qz_LookAndFeel::qz_LookAndFeel() {
    setColour(juce::Slider::thumbColourId, juce::Colours::white);
    setColour(juce::Slider::trackColourId, palette::lightGrey);
    setColour(juce::Slider::textBoxOutlineColourId, kMidGrey);
    setColour(juce::Slider::rotarySliderFillColourId, palette::lightGrey);
    setColour(kAccentColourId, palette::greyBlue);
    setColour(juce::ComboBox::backgroundColourId, palette::lightGrey);
    setColour(juce::ComboBox::outlineColourId, palette::grey);
    setColour(juce::ComboBox::textColourId, palette::lightGrey);
    setColour(juce::ComboBox::arrowColourId, palette::lightGrey);
    setColour(juce::HyperlinkButton::textColourId, palette::paleGrey);
    setColour(juce::PopupMenu::backgroundColourId, palette::darkest);
    setColour(juce::PopupMenu::textColourId, palette::lightGrey);
    setColour(juce::PopupMenu::highlightedBackgroundColourId, palette::greyBlue);
    setColour(juce::TextEditor::backgroundColourId, palette::grey);
    setColour(juce::TextEditor::textColourId, kCharcoal);
    setColour(juce::TextEditor::outlineColourId, palette::grey);
    // Fully transparent, so this colour adds no outline of its own to an editor that has the
    // keyboard.
    setColour(juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    setColour(juce::TextEditor::highlightColourId, palette::lightGrey);
    setColour(juce::TextEditor::highlightedTextColourId, palette::dark);
    setColour(juce::DrawableButton::textColourOnId, juce::Colours::white);
    setColour(juce::DrawableButton::textColourId, juce::Colours::black);
    // drawButtonBackground ignores the button colour passed to it, so this one does not reach the
    // button body. drawButtonText reads the two text colours just for buttons whose clicks toggle;
    // such a button shows cyan text unless it sets its own.
    setColour(juce::TextButton::buttonColourId, juce::Colours::cyan);
    setColour(juce::TextButton::textColourOffId, juce::Colours::cyan);
    setColour(juce::TextButton::textColourOnId, juce::Colours::cyan);
    setColour(juce::AlertWindow::backgroundColourId, palette::darkGrey);
    setColour(juce::AlertWindow::textColourId, palette::lightGrey);
    setColour(juce::Label::textColourId, palette::lightGrey);
    setColour(juce::Label::textWhenEditingColourId, palette::lightGrey);
    setColour(juce::Label::backgroundWhenEditingColourId, palette::dark);
    setColour(juce::ProgressBar::backgroundColourId, palette::nearWhite);
    setColour(juce::ProgressBar::foregroundColourId, palette::darkest);
    setColour(juce::ScrollBar::thumbColourId, palette::dark);
    setColour(juce::ListBox::backgroundColourId, palette::darkest);
    // The folder chooser's path and file list sit on the dark list colour:
    // the toolkit's black text would be unreadable there.
    setColour(juce::FileBrowserComponent::currentPathBoxBackgroundColourId, palette::dark);
    setColour(juce::FileBrowserComponent::currentPathBoxTextColourId, palette::lightGrey);
    setColour(juce::FileBrowserComponent::currentPathBoxArrowColourId, palette::lightGrey);
    setColour(juce::DirectoryContentsDisplayComponent::textColourId, palette::lightGrey);
    setColour(juce::DirectoryContentsDisplayComponent::highlightColourId, palette::greyBlue);
    setColour(juce::DirectoryContentsDisplayComponent::highlightedTextColourId, juce::Colours::white);
    // Tooltips in the palette rather than the toolkit's pale yellow.
    setColour(juce::TooltipWindow::backgroundColourId, palette::greyBlue);
    setColour(juce::TooltipWindow::textColourId, palette::nearWhite);
    setColour(juce::TooltipWindow::outlineColourId, palette::blueTeal);
}

// Wraps the typeface the base class picks together with the symbol typeface. The symbol typeface
// is looked up once, on the first call, and kept for the life of the process, while a new wrapper
// is made on each call that needs one and is owned by the returned reference-counted pointer.
juce::Typeface::Ptr qz_LookAndFeel::getTypefaceForFont(const juce::Font& font) {
    auto typeface = juce::LookAndFeel_V3::getTypefaceForFont(font);
    static const auto symbols = FallbackTypeface::findSymbolTypeface();
    // The name check keeps the symbol typeface from being wrapped with itself as its own fallback.
    // When either typeface is null the base class's answer goes back unchanged, null included.
    if (typeface == nullptr || symbols == nullptr || typeface->getName() == symbols->getName())
        return typeface;
    return new FallbackTypeface(typeface, symbols);
}

// ------------------------------------------------------------------ buttons

juce::Path qz_LookAndFeel::getButtonBackgroundPath(const juce::Button& button) {
    juce::Path path;
    // The body runs from 0.5 to the size less 0.5, so the centre line of the outline falls on
    // pixel centres. A button one pixel wide or high gets an empty path, which
    // drawButtonBackground takes as nothing to draw.
    const float bw = static_cast<float>(button.getWidth() - 1);
    const float bh = static_cast<float>(button.getHeight() - 1);
    if (bw <= 0.0f || bh <= 0.0f)
        return path;
    // The corner follows the shorter side: a button of 101 by 41 has a body of 100 by 40 and a
    // corner of 6.
    const float corner = juce::jmin(0.15f * bh, 0.15f * bw);
    const bool left = button.isConnectedOnLeft();
    const bool right = button.isConnectedOnRight();
    const bool top = button.isConnectedOnTop();
    const bool bottom = button.isConnectedOnBottom();
    // A corner is round just when neither of the two edges that meet in it is connected to a
    // neighbour. A button connected on its left has both left corners square, so a row of joined
    // buttons reads as one bar.
    path.addRoundedRectangle(0.5f, 0.5f, bw, bh, corner, corner, !(left || top), !(right || top), !(left || bottom),
                             !(right || bottom));
    return path;
}

// The look depends on the toggle state and on the pointer alone: the colour and the pressed flag
// passed in are not used. Buttons whose clicks toggle are grey when on and darker when off; the
// rest share one dark body.
void qz_LookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                          bool highlighted, bool) {
    const juce::Path path = getButtonBackgroundPath(button);
    if (path.isEmpty())
        return;
    juce::Colour outline = palette::blueTeal;
    if (button.getClickingTogglesState()) {
        g.setColour(button.getToggleState() ? palette::grey : palette::darkGrey);
        outline = palette::grey;
    } else {
        g.setColour(palette::dark);
    }
    g.fillPath(path);
    g.setColour(outline);
    // The pointer over the button shows in the thicker outline, not in the fill.
    g.strokePath(path, juce::PathStrokeType(highlighted ? 1.7f : 1.2f));
}

// The side indents grow with the button but stop at 0.6 of the font height, and a connected side
// gets a smaller one. For a button of 100 by 30 with a font 16 high, the indents are 9 at each
// side and 4 above and below, leaving 82 by 22; connected on the left, the left indent is 2 + 15 /
// 4 = 5.
juce::Rectangle<int> qz_LookAndFeel::getButtonTextArea(const juce::TextButton& button, const juce::Font& font) {
    const int w = button.getWidth();
    const int h = button.getHeight();
    const int yIndent = juce::jmin(4, juce::roundToInt(0.3f * static_cast<float>(h)));
    const int cornerSize = juce::jmin(w, h) / 2;
    const int fontHeight = juce::roundToInt(font.getHeight() * 0.6f);
    const int leftIndent = juce::jmin(fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const int rightIndent = juce::jmin(fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
    return {leftIndent, yIndent, w - leftIndent - rightIndent, h - 2 * yIndent};
}

void qz_LookAndFeel::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool) {
    const juce::Font font = getTextButtonFont(button, button.getHeight());
    g.setFont(font);
    if (button.getClickingTogglesState()) {
        // A toggling button takes its text colour from the ids, at half strength when disabled.
        // The other buttons use one palette colour in either state.
        const int id = button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
        g.setColour(button.findColour(id).withMultipliedAlpha(button.isEnabled() ? 1.0f : 0.5f));
    } else {
        g.setColour(palette::lightGrey);
    }
    // The text may break into two lines and be squeezed before it is cut short.
    g.drawFittedText(button.getButtonText(), getButtonTextArea(button, font), juce::Justification::centred, 2);
}

void qz_LookAndFeel::drawDefaultButtonMark(juce::Graphics& g, juce::Button& button, juce::Colour ink) {
    // A button no larger than twice the inset in either direction leaves an empty ring, and no
    // mark is drawn.
    const auto ring = button.getLocalBounds().toFloat().reduced(kDefaultMarkInset);
    if (ring.isEmpty())
        return;
    g.setColour(ink.withAlpha(0.85f));
    g.drawRoundedRectangle(ring, 3.0f, 1.5f);
}

// ------------------------------------------------------- menus and combos

void qz_LookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int width, int height) {
    g.setColour(palette::darkest);
    g.fillRect(0, 0, width, height);
}

juce::Font qz_LookAndFeel::getPopupMenuFont() {
    return makeSansFont16();
}

void qz_LookAndFeel::drawComboBox(juce::Graphics& g, int width, int height, bool, int buttonX, int, int buttonW,
                                  int buttonH, juce::ComboBox& box) {
    const bool enabled = box.isEnabled();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float corner = juce::jmin(0.15f * h, 0.15f * w);
    g.setColour(enabled ? palette::darkest : palette::greyBlue);
    g.fillRoundedRectangle(0.5f, 0.5f, w - 1.0f, h - 1.0f, corner);

    // The arrow is a small triangle in the lower right corner of the button area, measured from
    // the right and bottom with 3 pixels to spare. With buttonX 80, buttonW 20 and buttonH 24 its
    // corner is at (97, 21), and it reaches 7 pixels to the left and 7 up.
    const float x = static_cast<float>(buttonX + buttonW - 3);
    const float y = static_cast<float>(buttonH - 3);
    juce::Path arrow;
    arrow.startNewSubPath(x, y - 7.0f);
    arrow.lineTo(x, y - 3.5f);
    // Rounds the triangle's right-angled corner, from the arc's rightmost point to its lowest. The
    // final false joins the arc to the line before it; a new sub-path here would break the
    // triangle apart.
    arrow.addCentredArc(x - 3.5f, y - 3.5f, 3.5f, 3.5f, 0.0f, juce::MathConstants<float>::halfPi,
                        juce::MathConstants<float>::pi, false);
    arrow.lineTo(x - 7.0f, y);
    arrow.closeSubPath();
    g.setColour(enabled ? palette::lightGrey : palette::dark);
    g.fillPath(arrow);
}

juce::Font qz_LookAndFeel::getComboBoxFont(juce::ComboBox&) {
    return makeSansFont16();
}

// ------------------------------------------------------------------ labels

juce::CaretComponent* qz_LookAndFeel::createCaretComponent(juce::Component* keyFocusOwner) {
    // Ownership of the new caret passes to the caller.
    return new FocusedCaret(keyFocusOwner);
}

// ------------------------------------------------------------ focus ring

std::unique_ptr<juce::FocusOutline> qz_LookAndFeel::createFocusOutlineForComponent(juce::Component&) {
    // The toolkit shows the ring in a window of its own over the component: it asks
    // getOutlineBounds where to put that window and drawOutline to paint it.
    struct Ring : juce::FocusOutline::OutlineWindowProperties {
        // Kept inside the parent, which would cut a ring that stands out of it.
        juce::Rectangle<int> getOutlineBounds(juce::Component& component) override {
            // Screen coordinates, for both the component and its parent, as the outline window is
            // placed on the screen. A component flush with its parent's left edge loses the gap on
            // that side, so the ring there lies over the component itself.
            const auto ring = component.getScreenBounds().expanded(kFocusRingGap);
            auto* parent = component.getParentComponent();
            return parent != nullptr ? ring.getIntersection(parent->getScreenBounds()) : ring;
        }
        void drawOutline(juce::Graphics& g, int width, int height) override {
            drawFocusRing(g, juce::Rectangle<int>(width, height).toFloat());
        }
    };
    return std::make_unique<juce::FocusOutline>(std::make_unique<Ring>());
}

void qz_LookAndFeel::drawFocusRing(juce::Graphics& g, juce::Rectangle<float> area) {
    constexpr float kRing = 3.0f;
    constexpr float kCorner = 6.0f;
    g.setColour(palette::skyBlue);
    // A stroke is centred on its path, so pulling the path in by half the stroke keeps the whole
    // ring inside the area. The sky-blue band covers the outer 3 pixels, and the dark line drawn
    // next, pulled in by 3.5 and 1 wide, covers the fourth, which sets the ring off from a light
    // component.
    g.drawRoundedRectangle(area.reduced(kRing / 2.0f), kCorner, kRing);
    g.setColour(palette::darkest);
    g.drawRoundedRectangle(area.reduced(kRing + 0.5f), kCorner - kRing, 1.0f);
}

void qz_LookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label) {
    g.fillAll(label.findColour(juce::Label::backgroundColourId));
    // While the label is being edited its text is left out, since the editor on top shows it;
    // drawn here too, it would appear twice.
    if (!label.isBeingEdited()) {
        const float alpha = label.isEnabled() ? 1.0f : 0.248f;
        const juce::Font font = getLabelFont(label);
        g.setColour(label.findColour(juce::Label::textColourId).withMultipliedAlpha(alpha));
        g.setFont(font);
        const auto area = getLabelBorderSize(label).subtractedFrom(label.getLocalBounds());
        // The number of lines is what the height holds: 40 pixels with a font 16 high give 2. The
        // minimum of 1 keeps a label lower than its font from asking for none.
        g.drawFittedText(label.getText(), area, label.getJustificationType(),
                         juce::jmax(1, static_cast<int>(static_cast<float>(area.getHeight()) / font.getHeight())),
                         label.getMinimumHorizontalScale());
        // Must come after the text, as the drawRect at the end uses whatever colour was set last.
        g.setColour(label.findColour(juce::Label::outlineColourId).withMultipliedAlpha(alpha));
    } else if (label.isEnabled()) {
        g.setColour(label.findColour(juce::Label::outlineColourId));
    }
    g.drawRect(label.getLocalBounds());
}

// ----------------------------------------------------------------- sliders

void qz_LookAndFeel::drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float pos, float minPos,
                                      float maxPos, juce::Slider::SliderStyle style, juce::Slider& slider) {
    // The track goes first so that the knob and pointers lie on top of it.
    drawLinearSliderBackground(g, x, y, width, height, pos, minPos, maxPos, style, slider);
    drawLinearSliderThumb(g, x, y, width, height, pos, minPos, maxPos, style, slider);
}

void qz_LookAndFeel::drawLinearSliderBackground(juce::Graphics& g, int x, int y, int width, int height, float, float,
                                                float, juce::Slider::SliderStyle style, juce::Slider& slider) {
    // The track is a quarter of the thumb radius thick and reaches half its thickness past both
    // ends, so its round ends are centred on the extreme positions. With a thumb radius of 12, x
    // at 10 and a width of 200, it is 3 thick and runs from 8.5 to 211.5.
    const float t = 0.25f * static_cast<float>(getSliderThumbRadius(slider));
    const float half = t / 2.0f;
    g.setColour(slider.findColour(juce::Slider::trackColourId));
    if (isHorizontal(style))
        g.fillRoundedRectangle(static_cast<float>(x) - half, static_cast<float>(y) + height / 2.0f - half,
                               static_cast<float>(width) + t, t, 2.0f);
    else
        g.fillRoundedRectangle(static_cast<float>(x) + width / 2.0f - half, static_cast<float>(y) - half, t,
                               static_cast<float>(height) + t, 5.0f);
}

void qz_LookAndFeel::drawLinearSliderThumb(juce::Graphics& g, int xi, int yi, int wi, int hi, float pos, float minPos,
                                           float maxPos, juce::Slider::SliderStyle style, juce::Slider& slider) {
    const float x = static_cast<float>(xi), y = static_cast<float>(yi);
    const float w = static_cast<float>(wi), h = static_cast<float>(hi);
    const float r = static_cast<float>(getSliderThumbRadius(slider) - 1);
    // The knob is white whatever thumbColourId a slider sets; a disabled slider shows in its
    // thinner outline.
    const juce::Colour knob = juce::Colours::white;
    const float outline = slider.isEnabled() ? 0.8f : 0.3f;

    // One-value and three-value styles get a sphere centred on the current value. The bar styles
    // match none of the branches here and get no thumb.
    if (style == juce::Slider::LinearHorizontal || style == juce::Slider::ThreeValueHorizontal)
        drawGlassSphere(g, pos - r, y + h / 2.0f - r, 2.0f * r, knob, outline);
    else if (style == juce::Slider::LinearVertical || style == juce::Slider::ThreeValueVertical)
        drawGlassSphere(g, x + w / 2.0f - r, pos - r, 2.0f * r, knob, outline);

    // The range ends are pointers that meet on the track's centre line, the minimum above it and
    // the maximum below, each held inside the slider. With y 0, h 40 and r 9 they cover 2 to 20
    // and 20 to 38; with h 30 the limits move them to 0 to 18 and 12 to 30, where they overlap.
    if (style == juce::Slider::TwoValueHorizontal || style == juce::Slider::ThreeValueHorizontal) {
        drawGlassPointer(g, minPos - juce::jmin(r, 0.4f * h), juce::jmax(0.0f, y + h / 2.0f - 2.0f * r), 2.0f * r, knob,
                         outline, 2);
        drawGlassPointer(g, maxPos - r, juce::jmin(y + h - 2.0f * r, y + h / 2.0f), 2.0f * r, knob, outline, 4);
    } else if (style == juce::Slider::TwoValueVertical || style == juce::Slider::ThreeValueVertical) {
        // The same turned upright: the minimum sits left of the centre line and the maximum right
        // of it.
        drawGlassPointer(g, juce::jmax(0.0f, x + w / 2.0f - 2.0f * r), minPos - r, 2.0f * r, knob, outline, 1);
        drawGlassPointer(g, juce::jmin(x + w - 2.0f * r, x + w / 2.0f), maxPos - juce::jmin(r, 0.4f * w), 2.0f * r,
                         knob, outline, 3);
    }
}

void qz_LookAndFeel::drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height, float pos,
                                      float startAngle, float endAngle, juce::Slider& slider) {
    const float cx = static_cast<float>(x) + width / 2.0f;
    const float cy = static_cast<float>(y) + height / 2.0f;
    // Halving in whole pixels and taking off 4 leaves 26 for a square of 60; a slider less than 10
    // pixels wide or high ends at zero or below and draws nothing.
    const float radius = static_cast<float>(juce::jmin(width / 2, height / 2) - 4);
    if (radius <= 0.0f)
        return;
    const float angle = startAngle + pos * (endAngle - startAngle);
    // The segments below are hollow up to 0.77 of the radius, so the band is 0.23 of it thick with
    // its middle at 0.885. The caps use these two numbers to round the band's ends exactly; change
    // 0.77 and both must follow.
    const float dot = 0.23f * radius;
    const float ring = 0.885f * radius;
    const bool enabled = slider.isEnabled();

    juce::Path track;
    track.addPieSegment(cx - radius, cy - radius, 2.0f * radius, 2.0f * radius, startAngle, endAngle, 0.77f);
    addRingCap(track, cx, cy, ring, dot, startAngle);
    addRingCap(track, cx, cy, ring, dot, endAngle);
    g.setColour(enabled ? palette::darkest : palette::dark);
    g.fillPath(track);

    // Forced opaque: the arc and its end cap are filled separately and overlap, and a translucent
    // colour would show darker there.
    const juce::Colour value =
        enabled ? slider.findColour(juce::Slider::rotarySliderFillColourId).withAlpha(1.0f) : palette::greyBlue;
    juce::Path arc;
    // At pos 0 the segment has no length and the two caps coincide, so a knob at its minimum still
    // shows a dot.
    addRingCap(arc, cx, cy, ring, dot, startAngle);
    arc.addPieSegment(cx - radius, cy - radius, 2.0f * radius, 2.0f * radius, startAngle, angle, 0.77f);
    g.setColour(value);
    g.fillPath(arc);
    juce::Path cap;
    addRingCap(cap, cx, cy, ring, dot, angle);
    g.fillPath(cap);
}

// --------------------------------------------------------- document window

void qz_LookAndFeel::drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int w, int h,
                                                int titleSpaceX, int titleSpaceW, const juce::Image* icon,
                                                bool drawTitleTextOnLeft) {
    if (w <= 0 || h <= 0)
        return;
    const bool active = window.isActiveWindow();
    g.setColour(palette::darkGrey);
    g.fillAll();

    const juce::Font font(juce::Font::getDefaultSansSerifFontName(), static_cast<float>(h) * 0.65f, juce::Font::bold);
    g.setFont(font);
    int textW = font.getStringWidth(window.getName());
    int iconW = 0;
    int iconH = 0;
    // The height check guards the division below. The icon is scaled to the font height, with 4
    // pixels added as a gap: 64 by 32 with a font 20 high gives 40 + 4 = 44.
    if (icon != nullptr && icon->getHeight() > 0) {
        iconH = static_cast<int>(font.getHeight());
        iconW = icon->getWidth() * iconH / icon->getHeight() + 4;
    }
    // Icon and title are placed as one block, centred on the whole window and then pushed back
    // into the title space. With w 400, a space of 300 from x 10 and a block of 240, centring
    // gives 80, but 320 passes the space's end at 310, so the block moves to 70.
    textW = juce::jmin(titleSpaceW, textW + iconW);
    int textX = drawTitleTextOnLeft ? titleSpaceX : juce::jmax(titleSpaceX, (w - textW) / 2);
    if (textX + textW > titleSpaceX + titleSpaceW)
        textX = titleSpaceX + titleSpaceW - textW;

    if (iconW > 0) {
        g.setOpacity(active ? 1.0f : 0.6f);
        g.drawImageWithin(*icon, textX, (h - iconH) / 2, iconW, iconH, juce::RectanglePlacement::centred, false);
        textX += iconW;
        textW -= iconW;
    }

    // A text colour set on the window or on this look-and-feel wins, active or not. Otherwise the
    // title contrasts with the window's background, more weakly while the window is inactive.
    if (window.isColourSpecified(juce::DocumentWindow::textColourId) ||
        isColourSpecified(juce::DocumentWindow::textColourId))
        g.setColour(window.findColour(juce::DocumentWindow::textColourId));
    else
        g.setColour(window.getBackgroundColour().contrasting(active ? 0.7f : 0.4f));
    g.drawText(window.getName(), textX, 0, textW, h, juce::Justification::centredLeft, true);
}

// Ownership of the new button passes to the caller; an unknown type gives null. Close and minimise
// use one shape for both states, while maximise has a plus and a second shape for restoring.
juce::Button* qz_LookAndFeel::createDocumentWindowButton(int buttonType) {
    juce::Path shape;
    switch (buttonType) {
        case juce::DocumentWindow::closeButton:
            shape.addLineSegment({0.0f, 0.0f, 1.0f, 1.0f}, 0.35f);
            shape.addLineSegment({1.0f, 0.0f, 0.0f, 1.0f}, 0.35f);
            return new GlassWindowButton("close", shape, shape);
        case juce::DocumentWindow::minimiseButton:
            shape.addLineSegment({0.0f, 0.5f, 1.0f, 0.5f}, 0.25f);
            return new GlassWindowButton("minimise", shape, shape);
        case juce::DocumentWindow::maximiseButton: {
            shape.addLineSegment({0.5f, 0.0f, 0.5f, 1.0f}, 0.25f);
            shape.addLineSegment({0.0f, 0.5f, 1.0f, 0.5f}, 0.25f);
            juce::Path restore;
            // Two overlapping windows: an open line for the one behind, broken off at 45 where the
            // front square covers it, and that square from 45 to 145.
            restore.startNewSubPath(45.0f, 100.0f);
            restore.lineTo(0.0f, 100.0f);
            restore.lineTo(0.0f, 0.0f);
            restore.lineTo(100.0f, 0.0f);
            restore.lineTo(100.0f, 45.0f);
            restore.addRectangle(45.0f, 45.0f, 100.0f, 100.0f);
            // Replaces the thin lines with the outline of a stroke 30 units thick, as the shape is
            // to be filled.
            juce::PathStrokeType(30.0f).createStrokedPath(restore, restore);
            return new GlassWindowButton("maximise", shape, restore);
        }
        default:
            return nullptr;
    }
}

// -------------------------------------------------------------------- tabs

juce::Point<float> qz_LookAndFeel::getTabCornerRadii(juce::Rectangle<int> activeArea) {
    // The radii stop at 6 pixels and shrink on small tabs so that the two top curves cannot cross.
    // An active area 9 wide has a path 8 wide and a radius of 4, so the curves just meet in the
    // middle.
    return {juce::jmin((static_cast<float>(activeArea.getWidth()) - 1.0f) / 2.0f, 6.0f),
            juce::jmin(static_cast<float>(activeArea.getHeight()) / 2.0f, 6.0f)};
}

void qz_LookAndFeel::drawTabButton(juce::TabBarButton& tab, juce::Graphics& g, bool, bool) {
    const auto area = tab.getActiveArea();
    const auto radii = getTabCornerRadii(area);
    const float rx = radii.x, ry = radii.y;
    const float left = static_cast<float>(area.getX()) + 0.5f;
    const float top = static_cast<float>(area.getY()) + 0.5f;
    const float right = left + static_cast<float>(area.getWidth()) - 1.0f;
    // The sides and top lie half a pixel inside the area, but the bottom lies half a pixel below
    // it, which puts the bottom stroke outside the tab's area.
    const float bottom = top + static_cast<float>(area.getHeight());

    juce::Path path;
    path.startNewSubPath(left, top + ry);
    // With control points at 0.45 of the radius from the corner, the curve comes close to a
    // quarter of an ellipse.
    path.cubicTo(left, top + 0.45f * ry, left + 0.45f * rx, top, left + rx, top);
    path.lineTo(right - rx, top);
    path.cubicTo(right - 0.45f * rx, top, right, top + 0.45f * ry, right, top + ry);
    path.lineTo(right, bottom);
    path.lineTo(left, bottom);
    path.closeSubPath();

    // The front tab is filled in the outline's own colour, so the outline shows just on the tabs
    // behind it.
    g.setColour(tab.getToggleState() ? palette::dark : palette::darkest);
    g.fillPath(path);
    g.setColour(palette::dark);
    g.strokePath(path, juce::PathStrokeType(1.0f));

    const auto textArea = tab.getTextArea();
    juce::TextLayout layout;
    createTabTextLayout(tab, static_cast<float>(textArea.getWidth()), palette::lightGrey, layout);
    layout.draw(g, textArea.toFloat());
}

// Empty, so that the base class's shading behind the front tab is not drawn.
void qz_LookAndFeel::drawTabAreaBehindFrontButton(juce::TabbedButtonBar&, juce::Graphics&, int, int) {}

void qz_LookAndFeel::createTabTextLayout(const juce::TabBarButton& tab, float maxWidth, juce::Colour colour,
                                         juce::TextLayout& layout) {
    // The result goes into the caller's layout; text wider than maxWidth wraps onto further lines.
    juce::AttributedString text;
    text.setJustification(juce::Justification::centred);
    text.append(tab.getButtonText(), makeSansFont12(), colour);
    layout.createLayout(text, maxWidth);
}

// ------------------------------------------------------------ progress bar

void qz_LookAndFeel::drawProgressBar(juce::Graphics& g, juce::ProgressBar& bar, int width, int height, double progress,
                                     const juce::String& text) {
    if (width <= 0 || height <= 0)
        return;
    const juce::Colour background = bar.findColour(juce::ProgressBar::backgroundColourId);
    const juce::Colour foreground = bar.findColour(juce::ProgressBar::foregroundColourId);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);

    // A value from 0 to 1 fills that share of the bar; anything else, such as -1, means the
    // progress is unknown and shows moving stripes.
    if (progress >= 0.0 && progress <= 1.0) {
        juce::Path shape;
        shape.addRoundedRectangle(0.0f, 0.0f, w, h, h / 2.0f);
        g.setColour(background);
        g.fillPath(shape);
        juce::Graphics::ScopedSaveState state(g);
        // Clipping to the rounded shape lets a plain rectangle serve as the fill: at 0.25 a bar
        // 200 wide is filled to 50, round on the left and straight on the right. The saved state
        // lifts the clip before the text is drawn.
        g.reduceClipRegion(shape);
        g.setColour(foreground);
        g.fillRect(0.0f, 0.0f, w * static_cast<float>(progress), h);
    } else {
        const int stripeWidth = 2 * height;
        // The stripes repeat every two bar heights and move left one pixel each 15 milliseconds. A
        // bar 20 high has a period of 40 and looks the same again after 600 milliseconds. The
        // motion comes from the clock, so it needs repeated repaints.
        const int position = static_cast<int>(juce::Time::getMillisecondCounter() / 15) % stripeWidth;
        juce::Path stripes;
        // Each stripe leans left by the bar's height towards the bottom, so the loop runs a period
        // past the right edge to cover the lower corner too.
        for (float x = static_cast<float>(-position); x < w + static_cast<float>(stripeWidth);
             x += static_cast<float>(stripeWidth))
            stripes.addQuadrilateral(x, 0.0f, x + h, 0.0f, x, h, x - h, h);
        // A picture of the full rounded bar serves as the paint for the stripes, which keeps them
        // within the round ends without a clip.
        juce::Image tile(juce::Image::ARGB, width, height, true);
        {
            juce::Graphics tileGraphics(tile);
            tileGraphics.setColour(foreground);
            tileGraphics.fillRoundedRectangle(0.0f, 0.0f, w, h, h / 2.0f);
        }
        g.setTiledImageFill(tile, 0, 0, 0.85f);
        g.fillPath(stripes);
    }

    if (text.isNotEmpty()) {
        // The text is centred, so the colour switches at half, where the fill reaches its middle.
        // Negative progress counts as below half.
        g.setColour(progress < 0.5 ? foreground : background);
        g.setFont(makeSansFont16());
        g.drawFittedText(text, 0, 0, width, height, juce::Justification::centred, 1);
    }
}

// ------------------------------------------------------------------ message boxes

juce::AlertWindow* qz_LookAndFeel::createAlertWindow(const juce::String& title, const juce::String& message,
                                                     const juce::String& button1, const juce::String& button2,
                                                     const juce::String& button3, juce::MessageBoxIconType iconType,
                                                     int numButtons, juce::Component* associatedComponent) {
    // The toolkit widens a box for its text up to seven tenths of the
    // display, less its margins and the icon's column.
    constexpr int kMargins = 40;
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    const int displayWidth = display != nullptr ? display->userArea.getWidth() : 0;
    const int icon = iconType != juce::MessageBoxIconType::NoIcon ? kAlertIconColumnWidth : 0;
    // On a display 1920 wide and without an icon this is 1344 - 40 = 1304 pixels. A longer
    // unbroken word, such as a file path, has no place to wrap, so it is shortened before the base
    // class lays the message out.
    const float widest = static_cast<float>(displayWidth) * 0.7f - static_cast<float>(kMargins + icon);
    return LookAndFeel_V3::createAlertWindow(title, shortenLongWords(message, getAlertWindowMessageFont(), widest),
                                             button1, button2, button3, iconType, numButtons, associatedComponent);
}

juce::Rectangle<int> qz_LookAndFeel::getAlertIconArea(juce::Rectangle<int> textArea) {
    // The icon is square and no taller than the text area: an area 20 high allows at most 20, and
    // a negative height counts as 0.
    const int side = juce::jmin(kAlertIconColumnWidth - 24, juce::jmax(0, textArea.getHeight()));
    return {textArea.getX() + 4, textArea.getY() + 2, side, side};
}

void qz_LookAndFeel::drawAlertBox(juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                  juce::TextLayout& textLayout) {
    g.fillAll(alert.findColour(juce::AlertWindow::backgroundColourId));
    auto text = textArea;
    if (const auto type = alert.getAlertType(); type != juce::MessageBoxIconType::NoIcon) {
        const auto area = getAlertIconArea(textArea);
        const auto warning = getImageResource("warningdialogicon_png");
        // Needs both the warning type and a valid image; without the image a warning falls to the
        // disc below and shows "?".
        if (type == juce::MessageBoxIconType::WarningIcon && warning.isValid()) {
            g.drawImageWithin(warning, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                              juce::RectanglePlacement::centred);
        } else {
            // The same disc with "i" or "?" for the other kinds.
            g.setColour(palette::greyBlue);
            g.fillEllipse(area.toFloat());
            g.setColour(palette::nearWhite);
            g.setFont(makeSansFont28().boldened());
            g.drawText(type == juce::MessageBoxIconType::InfoIcon ? "i" : "?", area, juce::Justification::centred,
                       false);
        }
        // Moves the text clear of the icon by the same column width that createAlertWindow takes
        // off when it shortens the message; the two must stay equal.
        text.removeFromLeft(kAlertIconColumnWidth);
    }
    g.setColour(alert.findColour(juce::AlertWindow::textColourId));
    textLayout.draw(g, text.toFloat());
    // Drawn last, so the outline lies over the background, icon and text at the edges.
    g.setColour(alert.findColour(juce::AlertWindow::outlineColourId));
    g.drawRect(alert.getLocalBounds());
}

}  // namespace ui
