/*
 * Shrinks a picture through a chain of sizes and reads a display's scale as a whole number.
 * getDownscaleSteps works out the sizes by arithmetic alone; createDownscaledImage feeds them in
 * order to the rescaler, the result of one step being the source of the next.
 */
#include "ui/lookandfeel/DownscaledImage.h"

#include <cmath>

namespace ui {

std::vector<juce::Point<int>> getDownscaleSteps(int w0, int h0, int size, int scale) {
    std::vector<juce::Point<int>> steps;
    // A display scale below 1 truncates to 0; no number of halvings reaches 0.
    if (size <= 0 || scale <= 0 || w0 <= 0 || h0 <= 0)
        return steps;
    const float ratio = static_cast<float>(size * scale) / static_cast<float>(w0);
    if (!(ratio < 1.0f))
        return steps;
    int count = 1;
    // Finds the smallest count for which 0.5^count is not above the ratio. From 1024 wide to 320
    // the ratio is 0.3125: 0.5 is above it, 0.25 is not, so count is 2 and the widths are 640 and
    // 320.
    while (std::pow(0.5f, static_cast<float>(count)) > ratio)
        ++count;
    for (int j = 0; j < count; ++j) {
        const float factor = ratio * std::pow(2.0f, static_cast<float>(count - 1 - j));
        // Never below one pixel: a very flat picture would otherwise vanish.
        steps.emplace_back(juce::jmax(1, static_cast<int>(static_cast<float>(w0) * factor)),
                           juce::jmax(1, static_cast<int>(static_cast<float>(h0) * factor)));
    }
    return steps;
}

juce::Image createDownscaledImage(const juce::Image& image, int size, int scale) {
    if (!image.isValid())
        return image;
    juce::Image current = image;
    for (const auto& step : getDownscaleSteps(image.getWidth(), image.getHeight(), size, scale))
        current = current.rescaled(step.x, step.y, juce::Graphics::highResamplingQuality);
    return current;
}

}  // namespace ui

namespace ui {

int getWholeDisplayScale(const juce::Component& component) {
    const auto* display =
        juce::Desktop::getInstance().getDisplays().getDisplayForPoint(component.getScreenBounds().getCentre());
    if (display == nullptr)
        return 1;
    return juce::jmax(1, static_cast<int>(display->scale));
}

}  // namespace ui
