#include "ApplicationWindowFixture.h"

#include <csignal>

// The library column of the running application as a player uses it, against
// the simulated legacy pedal: what each flow shows is read from screenshots,
// what reached the pedal from the simulator's log.
namespace {

using namespace windowtest;
using LibraryWindowTest = ApplicationWindowFixture;

// Places in the first-start window: the library column is 380 pixels wide,
// its rows are 65 high from y 54, its tab bar sits at the bottom.
constexpr int kColumnWidth = 380;
constexpr int kRowTop = 54;
constexpr int kRowHeight = 65;
constexpr int kRowX = 190;
constexpr int kTabY = 735;
constexpr int kTemplatesTabX = 190;
constexpr int kSettingsButtonX = 350;
constexpr int kSettingsButtonY = 26;
constexpr int kBackButtonX = 30;
constexpr int kBackButtonY = 30;
// The simulated pedal's product in the product lists, ninth by name.
constexpr int kConnectedProductRow = 8;
constexpr int kScreenWaitMs = 5000;

int rowY(int row) {
    return kRowTop + row * kRowHeight + kRowHeight / 2;
}

bool near(juce::Colour colour, juce::uint32 argb, int tolerance = 6) {
    const juce::Colour other(argb);
    return std::abs(colour.getRed() - other.getRed()) <= tolerance &&
           std::abs(colour.getGreen() - other.getGreen()) <= tolerance &&
           std::abs(colour.getBlue() - other.getBlue()) <= tolerance;
}

// Rows shown in the library column: each row's card, right of its picture and texts.
int listedRows(const juce::Image& image) {
    int rows = 0;
    for (int y = kRowTop + 50; y < 690 && isPanelColour(image.getPixelAt(340, y)); y += kRowHeight)
        ++rows;
    return rows;
}

// The row carrying the selection's gold bar at its left edge; -1 when none does.
int markedRow(const juce::Image& image) {
    for (int row = 0; kRowTop + (row + 1) * kRowHeight < 690; ++row)
        if (near(image.getPixelAt(6, rowY(row)), 0xffbe9f5c))
            return row;
    return -1;
}

// Pixels of the connected product's outline in the library column.
int connectedOutlinePixels(const juce::Image& image) {
    int count = 0;
    for (int y = kRowTop; y < 690; ++y)
        for (int x = 0; x < kColumnWidth; x += 2)
            count += near(image.getPixelAt(x, y), 0xff67c7ea, 10) ? 1 : 0;
    return count;
}

// Frames the simulated pedal received, apart from the probe and the keep-alives
// that come on their own.
int framesToThePedal(const juce::File& log) {
    int count = 0;
    for (const auto& line : juce::StringArray::fromLines(log.loadFileAsString()))
        count += line.startsWith("command ") && !line.startsWith("command 03:") && !line.startsWith("command 05:") &&
                         !line.startsWith("command 09:")
                     ? 1
                     : 0;
    return count;
}

// The count once it has stayed the same for a second.
int settled(const std::function<int()>& count) {
    int last = count();
    for (int quiet = 0, tries = 0; quiet < 10 && tries < 100; ++tries) {
        juce::Thread::sleep(100);
        const int now = count();
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
    return last;
}

class LibraryWindow {
public:
    LibraryWindow(const juce::File& root, const juce::String& pedal, juce::File artifacts)
        : process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", pedal}), shots(std::move(artifacts)) {
        window = process.waitForWindow(kWindowWaitMs);
        if (window.isNotEmpty() &&
            process.waitForPaintedWindow(window, shots.getChildFile("library_start.png"), kWindowWaitMs))
            click(window, 512, 583);  // closes the notes a first start may show
    }

    bool isUp() const { return window.isNotEmpty(); }
    // Waits for the column to show what `shows` wants; the screenshot stays in artifacts.
    bool waitFor(const juce::String& shot, const std::function<bool(const juce::Image&)>& shows) const {
        return waitForScreen(window, shots.getChildFile(shot + ".png"), shows, kScreenWaitMs);
    }
    void clickRow(int row) const { click(window, kRowX, rowY(row)); }
    void rightClickRow(int row) const { support::shell::rightClick(window, kRowX, rowY(row)); }

    support::shell::ApplicationProcess process;
    juce::String window;

private:
    const juce::File shots;
};

// Opened on Templates, the library lists every product and, inside the
// connected pedal's product, its templates; opening one sends it to the pedal.
TEST_F(LibraryWindowTest, TheTemplatesListPresetsForEveryProductAndTheConnectedOne) {
    LibraryWindow app(root, "legacy", artifacts);
    ASSERT_TRUE(app.isUp());
    ASSERT_TRUE(app.waitFor("templates_products", [](const auto& image) { return listedRows(image) >= 9; }));

    app.clickRow(0);
    EXPECT_TRUE(clickFirstRowsUntilDetail(app.window, artifacts.getChildFile("templates_first_product.png")));

    click(app.window, kTemplatesTabX, kTabY);
    click(app.window, kBackButtonX, kBackButtonY);
    ASSERT_TRUE(app.waitFor("templates_products", [](const auto& image) { return listedRows(image) >= 9; }));
    const int sentBefore = settled([this] { return framesToThePedal(simulatorLog()); });
    app.clickRow(kConnectedProductRow);
    ASSERT_TRUE(app.waitFor("templates_connected_product",
                            [](const auto& image) { return listedRows(image) >= 1 && listedRows(image) < 9; }));
    app.clickRow(0);
    EXPECT_TRUE(app.waitFor("templates_connected_detail", showsDetail));
    EXPECT_GT(settled([this] { return framesToThePedal(simulatorLog()); }), sentBefore);
    EXPECT_EQ(app.process.terminateAndWait(kShutdownLimitMs), 0);
}

}  // namespace
