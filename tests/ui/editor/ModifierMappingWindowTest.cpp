#include "ui/editor/ModifierGeometry.h"
#include "ui/editor/PotentiometerMappingWindow.h"
#include "ui/editor/SqueezeMappingWindow.h"

#include "ModifierFixture.h"
#include "ui/ComponentRendering.h"

namespace ui::editor::testing {
namespace {

namespace geometry = modifiergeometry;

TEST(ModifierGeometryTest, PointTextsSplitIntoNumberAndUnit) {
    const struct {
        const char* text;
        const char* value;
        const char* unit;
    } cases[] = {
        {"12 dB", "12", "dB"}, {"-3.5 %", "-3.5", "%"},           {"50%", "50", ""}, {"Off", "Off", ""}, {"", "", ""},
        {"7", "7", ""},        {"Hall 2 long", "Hall 2", "long"},
    };
    for (const auto& c : cases) {
        const auto parts = geometry::splitPointText(c.text);
        EXPECT_EQ(parts.value, c.value) << c.text;
        EXPECT_EQ(parts.unit, c.unit) << c.text;
    }
}

TEST(ModifierGeometryTest, PanelPositionsAndPictureRow) {
    EXPECT_EQ(geometry::panelButtonPosition(100, 80), juce::Point<int>(142, 53));
    EXPECT_EQ(geometry::panelButtonPosition(0, 0), juce::Point<int>(7, -55));

    EXPECT_EQ(geometry::pointPictureSize(720), 50);
    // The end pictures keep half a margin from the panel's edges, under their labels.
    EXPECT_EQ(geometry::pointPictureX(0, 5, 720, 15), 7);
    EXPECT_EQ(geometry::pointPictureX(2, 5, 720, 15), 334);  // centred under its point at 360
    EXPECT_EQ(geometry::pointPictureX(4, 5, 720, 15), 662);
    EXPECT_EQ(geometry::pointPictureSize(300), 28);          // clamped to 400
    EXPECT_EQ(geometry::pointPictureX(4, 5, 300, 15), 364);  // 400 - 7.5 - 28, truncated
    // A single picture stays at the left margin instead of dividing by zero.
    EXPECT_EQ(geometry::pointPictureX(0, 1, 720, 15), 7);

    EXPECT_EQ(geometry::pointLabelX(0, 5, 690, 15), 7);
    EXPECT_EQ(geometry::pointLabelX(2, 5, 690, 15), 330);
    EXPECT_EQ(geometry::pointLabelX(4, 5, 690, 15), 652);
    EXPECT_EQ(geometry::pointLabelX(0, 1, 690, 15), 7);
}

TEST(ModifierGeometryTest, ColumnsAreNeverPickedFromShortOrDenseRows) {
    EXPECT_EQ(geometry::columnAt(150, 5, 200), 3);
    EXPECT_EQ(geometry::columnAt(0, 5, 200), 0);
    EXPECT_EQ(geometry::columnAt(199, 5, 200), 4);
    EXPECT_EQ(geometry::columnAt(10, 1, 200), -1);
    EXPECT_EQ(geometry::columnAt(10, 0, 200), -1);
    EXPECT_EQ(geometry::columnAt(10, 300, 200), -1);  // spacing below a pixel
}

TEST(ModifierGeometryTest, MarkerFollowsTheDrawnSegments) {
    const auto values = curveOf({0.0f, 1.0f, 0.5f});
    // On the points themselves the marker sits where the point is drawn.
    for (int i = 0; i < values.size(); ++i) {
        const auto point = geometry::curvePoint(i, 3, values[i], 201, 101);
        EXPECT_FLOAT_EQ(geometry::curveYAt(static_cast<float>(i) / 2.0f, values, 201, 101), point.y) << i;
    }
    EXPECT_NEAR(geometry::curveYAt(0.25f, values, 201, 101), 50.5f, 0.01f);
    EXPECT_FLOAT_EQ(geometry::curveYAt(0.5f, curveOf({0.5f}), 200, 100), 0.0f);
    EXPECT_FLOAT_EQ(geometry::curveYAt(0.5f, {}, 200, 100), 0.0f);

    EXPECT_FLOAT_EQ(geometry::snapSqueezePosition(0.01f), 0.0f);
    EXPECT_FLOAT_EQ(geometry::snapSqueezePosition(0.1f), 0.25f);
    EXPECT_FLOAT_EQ(geometry::snapSqueezePosition(0.6f), 0.6f);
}

class ModifierMappingWindowTest : public ::testing::Test {
protected:
    ModifierMappingWindowTest() {
        ModifierMapping mapping;
        mapping.id = "Knob 1";
        mapping.curveValues[0] = curveOf({0.0f, 0.25f, 0.5f, 0.75f, 1.0f});
        mapping.curveValues[1] = curveOf({-1.0f, -1.0f, -1.0f, -1.0f, -1.0f});
        mapping.curveValues[2] = curveOf({1.0f, 0.5f, 0.5f, 0.5f, 0.0f});
        mapping.curveSelected[0] = true;
        mappings.add(mapping);
        window.setSize(200 + 2 * kInset, 100 + 2 * kInset);  // a plot of 200 by 100
    }
    juce::Array<float>& row(int r) { return mappings.getReference(0).curveValues[r]; }
    // From and to in plot coordinates.
    void drag(juce::Point<float> from, juce::Point<float> to) {
        from += {kInset, kInset};
        to += {kInset, kInset};
        window.mouseDown(mouseAt(window, from, from));
        window.mouseDrag(mouseAt(window, from, to));
    }

    static constexpr float kInset = ModifierMappingWindow::kPointInset;

    juce::ScopedJuceInitialiser_GUI juce;
    InvokedCommands commands{{ModifierMappingWindow::kModifierValuesHasChanged,
                              ModifierMappingWindow::kRefreshUiForModifierControlledParameters}};
    juce::Array<ModifierMapping> mappings;
    PotentiometerMappingWindow window{&mappings};
};

TEST_F(ModifierMappingWindowTest, DraggingAPointClampsToTheWindowAndAnnouncesEachRow) {
    drag({100.0f, 50.0f}, {100.0f, -40.0f});
    EXPECT_EQ(window.getSelectedColumn(), 2);
    EXPECT_FLOAT_EQ(row(0)[2], 1.0f);
    EXPECT_EQ(commands.ids, (std::vector<juce::CommandID>{0x200000, 0x200020}));

    drag({150.0f, 50.0f}, {150.0f, 400.0f});
    EXPECT_FLOAT_EQ(row(0)[3], 0.0f);

    // No vertical movement: the value of the mouse-down height.
    drag({50.0f, 80.0f}, {60.0f, 80.0f});
    EXPECT_NEAR(row(0)[1], 0.2f, 1e-6f);

    // Two selected rows move together; the unassigned row never does.
    mappings.getReference(0).curveSelected[1] = true;
    mappings.getReference(0).curveSelected[2] = true;
    commands.ids.clear();
    drag({0.0f, 30.0f}, {0.0f, 30.0f});
    EXPECT_NEAR(row(0)[0], 0.7f, 1e-6f);
    EXPECT_FLOAT_EQ(row(1)[0], -1.0f);
    EXPECT_NEAR(row(2)[0], 0.7f, 1e-6f);
    EXPECT_EQ(commands.count(0x200000), 2);
    EXPECT_EQ(commands.count(0x200020), 2);
}

TEST_F(ModifierMappingWindowTest, DisabledWindowsAndShortRowsAreLeftAlone) {
    window.setEnabled(false);
    drag({100.0f, 50.0f}, {100.0f, 0.0f});
    EXPECT_FLOAT_EQ(row(0)[2], 0.5f);
    window.setEnabled(true);

    // One point, then none: no column, no change, no crash.
    for (auto values : {curveOf({0.3f}), curveOf({})}) {
        row(0) = values;
        drag({100.0f, 50.0f}, {100.0f, 0.0f});
        EXPECT_EQ(window.getSelectedColumn(), -1);
        EXPECT_EQ(row(0), values);
        EXPECT_TRUE(uitest::render(window, juce::Colours::white).isValid());
    }
    EXPECT_TRUE(commands.ids.empty());
}

TEST_F(ModifierMappingWindowTest, PositionsOutsideTheRangeAreDropped) {
    window.setPosition(0.4f);
    for (const float p : {1.2f, -0.1f})
        window.setPosition(p);
    EXPECT_FLOAT_EQ(window.getPosition(), 0.4f);
    window.setPosition(1.0f);
    EXPECT_FLOAT_EQ(window.getPosition(), 1.0f);
}

TEST_F(ModifierMappingWindowTest, SqueezeMarkerSnapsWhenDrawn) {
    SqueezeMappingWindow squeeze{&mappings};
    squeeze.setSize(200, 100);
    const struct { float given, drawn; } cases[] = {{0.01f, 0.0f}, {0.1f, 0.25f}, {0.6f, 0.6f}};
    for (const auto& c : cases) {
        squeeze.setPosition(c.given);
        uitest::render(squeeze, juce::Colours::white);
        EXPECT_FLOAT_EQ(squeeze.getPosition(), c.drawn) << c.given;
    }
}

TEST(SqueezeMappingWindowTest, TheDefaultCaptionStaysInsideTheWindow) {
    const struct {
        float y;
        float top;
    } cases[] = {{100.0f, 80.0f}, {20.0f, 0.0f}, {8.0f, 10.0f}, {0.0f, 2.0f}};
    for (const auto& c : cases) {
        const auto area = SqueezeMappingWindow::defaultLabelArea({8.0f, c.y});
        EXPECT_FLOAT_EQ(area.getY(), c.top) << c.y;
        EXPECT_FLOAT_EQ(area.getX(), 28.0f);
    }
}

TEST_F(ModifierMappingWindowTest, PaintsRowsWithTheSelectedOnTopAndStoresPointPositions) {
    window.setPosition(0.5f);
    const auto image = uitest::render(window, juce::Colours::white);
    const auto& mapping = mappings.getReference(0);
    const auto k = kInset;
    EXPECT_EQ(mapping.curvePointX[0], curveOf({k, k + 50.0f, k + 100.0f, k + 150.0f, k + 200.0f}));
    EXPECT_EQ(mapping.curvePointY[0], curveOf({k + 100.0f, k + 75.0f, k + 50.0f, k + 25.0f, k}));
    EXPECT_TRUE(mapping.curvePointX[1].isEmpty());  // unassigned: not drawn
    const int centreX = static_cast<int>(k) + 100, centreY = static_cast<int>(k) + 50;
    // Both curves cross at the marker; the selected one's colour is on top.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(centreX + 13, centreY), juce::Colour(0xffbe9f5c), 10));
    // Corners are rounded in the panel colour; the inside is black.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(0, 0), juce::Colour(0xff16323f)));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(30, 5), juce::Colour(0xff000000)));

    // Without a selected row only the background shows.
    mappings.getReference(0).curveSelected[0] = false;
    const auto empty = uitest::render(window, juce::Colours::white);
    EXPECT_TRUE(uitest::isNear(empty.getPixelAt(centreX, centreY), juce::Colour(0xff000000)));
    mappings.getReference(0).curveSelected[0] = true;

    // The points at the ends of the range are drawn whole: the point at value 1
    // in the top right corner shows its full disc above its centre.
    const auto top = mapping.curvePointY[0].getLast();
    const auto right = mapping.curvePointX[0].getLast();
    EXPECT_GE(top - 7.5f, 0.0f);
    EXPECT_LE(right + 7.5f, static_cast<float>(window.getWidth()));
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(juce::roundToInt(right - 3), juce::roundToInt(top - 6)),
                               juce::Colour(0xffbe9f5c), 10));

    window.setSize(289, 195);
    window.setPosition(0.3f);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(window, juce::Colour(0xff16323f)), "modifier-mapping-window.png"));
}

// The knob at its minimum on a curve at its minimum, and at its maximum on a
// curve at its maximum: the marker, the largest handle, sits in a corner of
// the plot and is drawn whole, its ring reaching round to every side.
TEST_F(ModifierMappingWindowTest, HandlesAtTheEndsOfTheRangeAreDrawnWhole) {
    const juce::Colour gold(0xffbe9f5c);
    const float radius = ModifierMappingWindow::kMarkerDiameter / 2.0f - 1.0f;  // inside the ring's edge
    const struct {
        float position;
        const char* artifact;
    } cases[] = {{0.0f, "modifier-mapping-window-minimum.png"}, {1.0f, "modifier-mapping-window-maximum.png"}};
    for (const auto& c : cases) {
        window.setPosition(c.position);
        const auto image = uitest::render(window, juce::Colour(0xff16323f));
        EXPECT_TRUE(uitest::writeArtifact(image, c.artifact));
        const auto& mapping = mappings.getReference(0);
        const int point = c.position == 0.0f ? 0 : 4;
        const juce::Point<float> centre(mapping.curvePointX[0][point], mapping.curvePointY[0][point]);
        const juce::Rectangle<float> marker(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
        EXPECT_TRUE(image.getBounds().toFloat().contains(marker)) << c.position;
        const juce::Point<float> edges[] = {{centre.x, marker.getY()},
                                            {centre.x, marker.getBottom()},
                                            {marker.getX(), centre.y},
                                            {marker.getRight(), centre.y}};
        for (const auto& edge : edges)
            EXPECT_TRUE(uitest::isNear(image.getPixelAt(juce::roundToInt(edge.x), juce::roundToInt(edge.y)), gold, 24))
                << c.position << " at " << edge.toString();
    }
}

}  // namespace
}  // namespace ui::editor::testing
