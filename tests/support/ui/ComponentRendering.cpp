/*
 * Paints components into memory images, compares or measures pixels, and writes PNG files, so that
 * looks can be tested without a window. The PNG writers delete an earlier file first, because
 * JUCE's output stream would otherwise append to it. `dispatchUntil` stands apart: it drives the
 * message loop in short turns until a condition holds, and so belongs on the message thread.
 */
#include "ui/ComponentRendering.h"

#include "ui/lookandfeel/QueuedWindowEvents.h"
#include "ui/WaitsCutShort.h"

#include <filesystem>

namespace uitest {

juce::Image render(juce::Component& component, juce::Colour background) {
    // A component without a size still gets an image of at least one pixel, since an empty image
    // cannot be painted on.
    juce::Image image(juce::Image::ARGB, juce::jmax(1, component.getWidth()), juce::jmax(1, component.getHeight()),
                      true);
    juce::Graphics g(image);
    g.fillAll(background);
    // The flag ignores the component's own alpha, so a faded component is painted at full
    // strength.
    component.paintEntireComponent(g, true);
    return image;
}

juce::File getArtifactsFolder() {
    const juce::File folder(SONOCRAFT_ARTIFACTS_DIR);
    folder.createDirectory();
    return folder;
}

juce::String writePicture(const juce::File& folder, const juce::String& name, juce::Colour colour, int width,
                          int height) {
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::Graphics(image).fillAll(colour);
    const auto file = folder.getChildFile(name + ".png");
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat().writeImageToStream(image, out);
    return file.getFullPathName();
}

juce::String replacePicture(const juce::File& folder, const juce::String& name, juce::Colour colour, int width,
                            int height, std::chrono::nanoseconds shift) {
    const std::filesystem::path path(folder.getChildFile(name + ".png").getFullPathName().toStdString());
    // Read before `writePicture` deletes the file. This overload throws when the picture does not
    // exist yet.
    const auto earlier = std::filesystem::last_write_time(path);
    const juce::String written = writePicture(folder, name, colour, width, height);
    std::filesystem::last_write_time(path, earlier + shift);
    return written;
}

bool writeArtifact(const juce::Image& image, const juce::String& fileName) {
    const juce::File file = getArtifactsFolder().getChildFile(fileName);
    file.deleteFile();
    juce::FileOutputStream out(file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream(image, out);
}

// With a tolerance of 3, channel values 100 and 103 match but 100 and 104 do not; alpha is
// compared as well.
bool isNear(juce::Colour actual, juce::Colour expected, int tolerance) {
    return std::abs(actual.getRed() - expected.getRed()) <= tolerance &&
           std::abs(actual.getGreen() - expected.getGreen()) <= tolerance &&
           std::abs(actual.getBlue() - expected.getBlue()) <= tolerance &&
           std::abs(actual.getAlpha() - expected.getAlpha()) <= tolerance;
}

int countLitLines(const juce::Image& image, juce::Rectangle<int> area, float brightness) {
    const auto rowLit = [&](int y) {
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt(x, y).getBrightness() > brightness)
                return true;
        return false;
    };
    // An empty area also answers -1. Once both edge rows are known to be dark, each counted band
    // lies wholly inside the area.
    if (area.isEmpty() || rowLit(area.getY()) || rowLit(area.getBottom() - 1))
        return -1;
    int lines = 0;
    bool inLine = false;
    for (int y = area.getY(); y < area.getBottom(); ++y) {
        const bool lit = rowLit(y);
        // A line is counted where a dark row turns lit: rows dark, lit, lit, dark, lit, dark give
        // 2.
        if (lit && !inLine)
            ++lines;
        inLine = lit;
    }
    return lines;
}

bool samePixels(const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area) {
    // Read through one view of each: a pixel read alone makes a view of its own.
    const juce::Image::BitmapData first(a, juce::Image::BitmapData::readOnly),
        second(b, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (first.getPixelColour(x, y) != second.getPixelColour(x, y))
                return false;
    return true;
}

bool samePixels(const juce::Image& a, const juce::Image& b) {
    // Sizes are compared first, so the pixel loop does not read outside the smaller image.
    return a.getBounds() == b.getBounds() && samePixels(a, b, a.getBounds());
}

bool dispatchUntil(const std::function<bool()>& condition, int timeoutMs) {
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    // Asked once a turn: a passing state (a quiet connection) may be over by a second asking.
    for (;;) {
        // An event the toolkit read while busy (a focus, a pointer's move)
        // would otherwise wait for a next one that may never come.
        ui::QueuedWindowEvents::handOut();
        // Asked before the time is checked, so the condition gets at least one try even with a
        // timeout of 0.
        if (condition())
            return true;
        if (juce::Time::getMillisecondCounter() >= until || waitsAreCutShort())
            return false;
        // Each turn lasts about 5 ms, which bounds how late a condition that no event announces is
        // noticed.
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }
}

}  // namespace uitest
