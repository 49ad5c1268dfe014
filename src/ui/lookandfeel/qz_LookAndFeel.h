#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// The application's one look-and-feel: the palette for JUCE's standard
// components and flat, dark blue-grey drawing of buttons, tabs, the window
// title bar, progress bars, menus, combo boxes, labels and sliders.
class qz_LookAndFeel : public juce::LookAndFeel_V3 {
public:
    // An application colour id the pages share (a grey-blue accent).
    static constexpr int kAccentColourId = 0x2000003;

    qz_LookAndFeel();

    void drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& colour, bool highlighted,
                              bool down) override;
    void drawButtonText(juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down) override;
    // The mark of the button that Return presses: a ring inside its edge in
    // the colour of its caption.
    virtual void drawDefaultButtonMark(juce::Graphics& g, juce::Button& button, juce::Colour ink);
    static constexpr float kDefaultMarkInset = 3.5f;

    // Every system typeface draws the characters it lacks with a symbol
    // typeface that has them.
    juce::Typeface::Ptr getTypefaceForFont(const juce::Font& font) override;

    void drawPopupMenuBackground(juce::Graphics& g, int width, int height) override;
    juce::Font getPopupMenuFont() override;

    void drawComboBox(juce::Graphics& g, int width, int height, bool buttonDown, int buttonX, int buttonY, int buttonW,
                      int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont(juce::ComboBox& box) override;

    void drawLabel(juce::Graphics& g, juce::Label& label) override;

    // A caret that blinks only while its field has the keyboard focus.
    juce::CaretComponent* createCaretComponent(juce::Component* keyFocusOwner) override;

    // The ring around the part that has the keyboard, just outside it: sky
    // blue with a dark inner line, so it shows on dark pages and on white.
    std::unique_ptr<juce::FocusOutline> createFocusOutlineForComponent(juce::Component& component) override;
    static constexpr int kFocusRingGap = 4;
    static void drawFocusRing(juce::Graphics& g, juce::Rectangle<float> area);

    void drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float pos, float minPos, float maxPos,
                          juce::Slider::SliderStyle style, juce::Slider& slider) override;
    void drawLinearSliderBackground(juce::Graphics& g, int x, int y, int width, int height, float pos, float minPos,
                                    float maxPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;
    void drawLinearSliderThumb(juce::Graphics& g, int x, int y, int width, int height, float pos, float minPos,
                               float maxPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;
    void drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height, float pos, float startAngle,
                          float endAngle, juce::Slider& slider) override;

    void drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int w, int h, int titleSpaceX,
                                    int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton(int buttonType) override;

    void drawTabButton(juce::TabBarButton& tab, juce::Graphics& g, bool mouseOver, bool mouseDown) override;
    void drawTabAreaBehindFrontButton(juce::TabbedButtonBar& bar, juce::Graphics& g, int w, int h) override;

    void drawProgressBar(juce::Graphics& g, juce::ProgressBar& bar, int width, int height, double progress,
                         const juce::String& text) override;

    // A message box whose words each fit the widest text it can show: a word
    // too wide for it (a long path) is shortened in its middle, where the
    // toolkit would let it run out of the box and hide what follows.
    juce::AlertWindow* createAlertWindow(const juce::String& title, const juce::String& message,
                                         const juce::String& button1, const juce::String& button2,
                                         const juce::String& button3, juce::MessageBoxIconType iconType, int numButtons,
                                         juce::Component* associatedComponent) override;

    // A message box's icon in a column of its own left of the heading and
    // text, instead of the toolkit's oversized icon behind them.
    void drawAlertBox(juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                      juce::TextLayout& textLayout) override;

    // The caption layout of a tab: the interface typeface at 12, centred,
    // wrapped to maxWidth.
    void createTabTextLayout(const juce::TabBarButton& tab, float maxWidth, juce::Colour colour,
                             juce::TextLayout& layout);

    // Geometry the drawing uses, exposed for checking.
    static juce::Path getButtonBackgroundPath(const juce::Button& button);
    static juce::Rectangle<int> getButtonTextArea(const juce::TextButton& button, const juce::Font& font);
    static juce::Point<float> getTabCornerRadii(juce::Rectangle<int> activeArea);
    // Where a message box draws its icon: inside the column the box keeps
    // free for it left of the text area.
    static juce::Rectangle<int> getAlertIconArea(juce::Rectangle<int> textArea);
    // The width of that column, as the toolkit's message box lays it out.
    static constexpr int kAlertIconColumnWidth = 80;

    // A round title-bar button with a glyph, grey glass under a black mark.
    class GlassWindowButton : public juce::Button {
    public:
        GlassWindowButton(const juce::String& name, juce::Path normalShape, juce::Path toggledShape);

        void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

    private:
        juce::Path normalShape;
        juce::Path toggledShape;
    };
};

}  // namespace ui
