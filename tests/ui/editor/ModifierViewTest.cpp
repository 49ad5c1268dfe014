/*
 * Drives a ModifierView against a fake model and looks at what comes out: the view's own records,
 * the values written to the model, the commands sent and the pixels painted. Each test changes the
 * model or a child control, runs the handler and reads labels, buttons or bounds back. The fixture
 * records commands, so an exact comparison covers everything since the fixture was made or the
 * record was last cleared. The picture tests paint through a renderer that holds on to the images
 * it is given, and compare their storage to tell a kept picture from one made again.
 */
#include "ui/editor/ModifierView.h"

#include "catalogue/products/ProductModelTable.h"
#include "ui/editor/ModifierGeometry.h"

#include "ModifierFixture.h"
#include "ui/ComponentRendering.h"
#include "ui/PictureButtons.h"

namespace ui::editor::testing {
namespace {

using uitest::samePixels;

// A software renderer that keeps every image painted through it.
class ImageRecorder : public juce::LowLevelGraphicsSoftwareRenderer {
public:
    using juce::LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;
    void drawImage(const juce::Image& image, const juce::AffineTransform& transform) override {
        // A juce::Image is a counted handle to its pixels, so this keeps the storage itself alive
        // and makes no copy of it.
        painted.add(image);
        LowLevelGraphicsSoftwareRenderer::drawImage(image, transform);
    }
    // Pictures filled with the current colour arrive as an alpha clip.
    void clipToImageAlpha(const juce::Image& image, const juce::AffineTransform& transform) override {
        painted.add(image);
        // The base call has to follow, because the fill that comes next is limited by the clip set
        // here.
        LowLevelGraphicsSoftwareRenderer::clipToImageAlpha(image, transform);
    }
    // Held, so a picture made anew never reuses the storage of an earlier one.
    juce::Array<juce::Image> painted;
};

// The images the view's own paint draws, in order; with its children (the
// panel's buttons among them) when asked.
juce::Array<juce::Image> imagesPaintedBy(ModifierView& view, bool withChildren = false) {
    // The view needs a size before it comes here, since a juce::Image must be at least one pixel
    // wide and high. The canvas is thrown away afterwards; what counts is the recorder's list.
    juce::Image canvas(juce::Image::ARGB, view.getWidth(), view.getHeight(), true);
    ImageRecorder recorder(canvas);
    juce::Graphics g(recorder);
    // paint() leaves the child components out, while paintEntireComponent() goes through them too;
    // false keeps the view's own alpha in force.
    if (withChildren)
        view.paintEntireComponent(g, false);
    else
        view.paint(g);
    // The returned array has its own handles, so the images outlive the recorder and two results
    // can be compared later.
    return recorder.painted;
}

// Width alone decides, so a caller has to ask for a width that no other kind of picture in the
// list shares.
int countOfWidth(const juce::Array<juce::Image>& images, int width) {
    int count = 0;
    for (const auto& image : images)
        count += image.getWidth() == width ? 1 : 0;
    return count;
}

// Three curves of five points in one list: curve 0 rises from 0 to 1, curve 1 holds the -1 values
// of a cleared curve, and curve 2 falls from 1 to 0.1. They differ so that a mix-up of curves
// shows.
juce::Array<float> fiveThrice() {
    return curveOf({0.0f, 0.3f, 0.6f, 0.8f, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 1.0f, 0.5f, 0.4f, 0.2f, 0.1f});
}

// googletest makes a new fixture for each test, so changes to the model and recorded commands do
// not reach the next one. Within a test the views share this one model, and a second view sees
// what was set for the first.
class ModifierViewTest : public ::testing::Test {
protected:
    // A view as the editor page builds it.
    std::unique_ptr<ModifierView> build(const juce::String& name, const juce::StringArray& ids,
                                        const juce::String& type = "Potentiometer") {
        auto view = std::make_unique<ModifierView>(name, 1, model);
        view->setSize(720, 560);
        // Each id gets the same points and type, so the records built here differ by id alone.
        for (const auto& id : ids)
            view->addModifier(fiveThrice(), type, id);
        // The empty third name still counts as a place: "Delay - Level" is target 4 in the model,
        // although the box lists it as the third name.
        view->setParameterNames({"Delay - Time", "Delay - Mix", "", "Delay - Level"});
        // The panel is made here, so a test that wants controls on it fills model.layout before
        // calling build().
        view->buildControlPanel();
        return view;
    }
    // Entries are x, y and kind. Two of kind 0, one of kind 1 and one of kind 2 give three
    // modifier buttons and one fixed control.
    void frontPanel() {
        model.layout = {{20, 100, 0}, {90, 100, 0}, {160, 100, 1}, {230, 110, 2}};
        model.toggleNames = {"m1.2"};
    }
    // Sets the box silently and then calls the listener method itself, so the handler runs once
    // and before choose() returns. An item id is one above the model's target index: id 1 is "No
    // selection" and writes 0, id 5 writes 4.
    void choose(ModifierView& view, int box, int itemId) {
        view.getTargetBox(box).setSelectedId(itemId, juce::dontSendNotification);
        view.comboBoxChanged(&view.getTargetBox(box));
    }

    // Stands first so that JUCE is up before the members below are built and goes down after them,
    // as members are destroyed in reverse order.
    juce::ScopedJuceInitialiser_GUI juce;
    // In the tests below 0x200000 goes with changed curve values or a newly picked modifier, and
    // 0x200010 with a changed target.
    InvokedCommands commands{{ModifierView::kModifierValuesHasChanged,
                              ModifierView::kModifierControlledParameterHasChanged,
                              ModifierMappingWindow::kRefreshUiForModifierControlledParameters}};
    FakeModifierModel model;
};

TEST_F(ModifierViewTest, NewViewHasNoPointsAndNoSelection) {
    ModifierView view("MAPPING", 0, model);
    view.setSize(720, 560);
    EXPECT_EQ(view.getPointLabelCount(), 0);
    EXPECT_EQ(view.getActiveCurve(), -1);
    EXPECT_EQ(view.getSelectedModifierId(), "");
    // JUCE reserves item id 0 for nothing selected, so the words on the next line are the box's
    // placeholder and not an entry of its list.
    EXPECT_EQ(view.getTargetBox(0).getSelectedId(), 0);
    EXPECT_EQ(view.getTargetBox(0).getTextWhenNothingSelected(), "No selection");
    EXPECT_NE(view.getCurveEditor(), nullptr);
    EXPECT_EQ(view.getMappingTitle().getText(), "KNOB MAPPING");
    EXPECT_EQ(view.getMinLabel().getText(), "Min");
    EXPECT_EQ(view.getMaxLabel().getText(), "Max");
    view.setCurvePointTexts({"1", "2"}, "a", "b");  // no records: nothing to fill
    EXPECT_EQ(view.getMinLabel().getText(), "a");
}

// A record's values are divided by three, rounded down, to get the points per curve: 15 and 16
// values both give 5, and the sixteenth is dropped.
TEST_F(ModifierViewTest, CurvePointsSplitIntoThreeEqualCurves) {
    ModifierView view("MAPPING", 0, model);
    auto sixteen = fiveThrice();
    sixteen.add(0.9f);
    view.addModifier(fiveThrice(), "Potentiometer", "a");
    view.addModifier(sixteen, "ToggleSwitch", "b");
    for (const auto& mapping : view.getMappings())
        for (const auto& curve : mapping.curveValues)
            EXPECT_EQ(curve.size(), 5) << mapping.id;
    // Record 1 was given sixteen values, and its curves joined give back the fifteen that were
    // kept. There is no record 2, which yields an empty array and no failure.
    EXPECT_EQ(view.getCurvePoints(1), fiveThrice());
    EXPECT_TRUE(view.getCurvePoints(2).isEmpty());
    EXPECT_EQ(view.getPointLabelCount(), 5);
    // Only the first record starts with a selected curve.
    EXPECT_TRUE(view.getMappings()[0].curveSelected[0]);
    EXPECT_FALSE(view.getMappings()[1].hasSelectedCurve());

    // Seven values make two points per curve, so curve 1 gets the third and fourth values and 0.7
    // is dropped. The number of points may thus change after a record is made.
    view.setCurvePoints("b", curveOf({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}));
    EXPECT_EQ(view.getMappings()[1].curveValues[1], curveOf({0.3f, 0.4f}));
}

TEST_F(ModifierViewTest, NoSelectionClearsTheCurveAndNamesTheNewTarget) {
    auto view = build("MAPPING", {"a"});
    // Starts from a target other than 0, so that the 0 read back below must have been written by
    // the choice.
    model.targets[{"a", 1}] = 3;
    choose(*view, 1, 1);
    EXPECT_EQ(view->getMappings()[0].curveValues[1], curveOf({-1.0f, -1.0f, -1.0f, -1.0f, -1.0f}));
    EXPECT_EQ(model.getModifierTargetIndex("a", 1), 0);
    // Using a box also moves the selection to its curve; before this choice curve 0 was the
    // selected one.
    EXPECT_EQ(view->getActiveCurve(), 1);
    EXPECT_EQ(view->getSelectedCurve(), 1);
    // Comparing the whole list checks the order too: the curve values are announced before the
    // target.
    EXPECT_EQ(commands.ids, (std::vector<juce::CommandID>{0x200000, 0x200010}));
}

TEST_F(ModifierViewTest, ChoosingATargetStraightensTheCurve) {
    auto view = build("MAPPING", {"a"});
    choose(*view, 2, 5);  // "Delay - Level", the fourth name
    EXPECT_EQ(model.getModifierTargetIndex("a", 2), 4);
    // Five points are spread evenly from 0 to 1, so point i gets i / 4. The falling curve that
    // build() gave this target is replaced.
    EXPECT_EQ(view->getMappings()[0].curveValues[2], curveOf({0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(commands.ids, (std::vector<juce::CommandID>{0x200000, 0x200010}));

    // Two points: the curve keeps its values, only the target change is told.
    ModifierView two("MAPPING", 0, model);
    // Six values make three curves of two points each.
    two.addModifier(curveOf({0.2f, 0.9f, 0.2f, 0.9f, 0.2f, 0.9f}), "Potentiometer", "t");
    two.setParameterNames({"x"});
    // The record is shared with the first view, whose two commands would otherwise be counted
    // here.
    commands.ids.clear();
    choose(two, 0, 2);
    EXPECT_EQ(two.getMappings()[0].curveValues[0], curveOf({0.2f, 0.9f}));
    EXPECT_EQ(commands.ids, (std::vector<juce::CommandID>{0x200010}));
}

TEST_F(ModifierViewTest, TargetBoxesListNamesByModelIndex) {
    auto view = build("MAPPING", {"a"});
    auto& box = view->getTargetBox(0);
    EXPECT_EQ(box.getNumItems(), 4);  // the empty name is left out
    EXPECT_EQ(box.getItemText(0), "No selection");
    // Position 3 in the box is the fourth name. Its id counts the empty name that was skipped: 1
    // for "No selection" plus 4.
    EXPECT_EQ(box.getItemId(3), 5);
    // This sets what the boxes show and sends no command, so showing the model's state is not
    // mistaken for a choice by the user.
    view->setSelectedTargets(0, 2, 4);
    EXPECT_EQ(view->getSelectedTarget(0), 0);
    EXPECT_EQ(view->getSelectedTarget(1), 2);
    EXPECT_EQ(view->getSelectedTarget(2), 4);
    EXPECT_TRUE(commands.ids.empty());
    // Refilling the names while a target is shown writes nothing to the model.
    view->setParameterNames({"other"});
    // A combo box may queue its change notice, so the message loop runs for a moment to let a
    // stray one arrive before the model is checked.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    EXPECT_TRUE(model.targets.empty());
}

TEST_F(ModifierViewTest, PointTextsShowNumberOverUnitOrClearOnMismatch) {
    auto view = build("MAPPING", {"a"});
    view->setCurvePointTexts({"12 dB", "-3.5 %", "50%", "Off", "1"}, "0 ms", "100 ms");
    // A text with a space is split into number and unit. "50%" has none: its number is shown and
    // the unit stays empty. "Off" holds no number and goes whole into the value label.
    const char* expected[][2] = {{"12", "dB"}, {"-3.5", "%"}, {"50", ""}, {"Off", ""}, {"1", ""}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(view->getPointValueLabel(i).getText(), expected[i][0]);
        EXPECT_EQ(view->getPointUnitLabel(i).getText(), expected[i][1]);
    }
    // Four texts for five points fill none of them, since a partial row would leave old texts
    // beside new ones. The range labels do not depend on the count and are still set.
    view->setCurvePointTexts({"1", "2", "3", "4"}, "lo", "hi");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view->getPointValueLabel(i).getText() + view->getPointUnitLabel(i).getText(), "");
    EXPECT_EQ(view->getMinLabel().getText(), "lo");
    EXPECT_EQ(view->getMaxLabel().getText(), "hi");
}

TEST_F(ModifierViewTest, TypedPointValueGoesThroughTheModel) {
    auto view = build("MAPPING", {"a"});
    // Label 3 is the fourth point of the active curve, here curve 0 of "a", which starts at 0.8.
    auto& label = view->getPointValueLabel(3);
    label.setText("40", juce::dontSendNotification);
    view->labelTextChanged(&label);
    EXPECT_FLOAT_EQ(view->getMappings()[0].curveValues[0][3], 0.4f);
    EXPECT_EQ(commands.ids, (std::vector<juce::CommandID>{0x200000}));
    // A text the model cannot read: the point takes the model's value again.
    model.points[std::make_tuple(juce::String("a"), 0, 3)] = 0.8f;
    label.setText("loud", juce::dontSendNotification);
    view->labelTextChanged(&label);
    EXPECT_FLOAT_EQ(view->getMappings()[0].curveValues[0][3], 0.8f);
}

TEST_F(ModifierViewTest, LayoutFollowsWidthAndHeight) {
    ModifierView view("MAPPING", 0, model);
    view.addModifier(fiveThrice(), "Potentiometer", "a");
    view.setSize(1000, 300);
    // The view is 1000 wide, but this part of the layout stops growing at 720: the editor's 690 is
    // that less 15 on each side.
    EXPECT_EQ(view.getTargetBox(0).getRight(), 660);
    EXPECT_EQ(view.getTargetBox(2).getBounds(), juce::Rectangle<int>(60, 171, 600, 34));
    // The curve buttons do follow the full width: 955 + 30 leaves 15 to the right edge.
    EXPECT_EQ(view.getCurveButton(1).getBounds(), juce::Rectangle<int>(955, 129, 30, 30));
    EXPECT_EQ(view.getCurveEditor()->getBounds(), juce::Rectangle<int>(15, 277, 690, 39));
    view.setSize(1000, 500);
    EXPECT_EQ(view.getCurveEditor()->getHeight(), 129);
    EXPECT_EQ(view.getMaxLabel().getBounds(), juce::Rectangle<int>(589, 278, 80, 20));
    EXPECT_EQ(view.getMinLabel().getPosition(), juce::Point<int>(589, 385));
    // The range labels leave the corner handles of the last column free, the marker too.
    const float handleLeft =
        static_cast<float>(view.getCurveEditor()->getRight() - ModifierMappingWindow::kPointInset) -
        ModifierMappingWindow::kMarkerDiameter / 2.0f;
    EXPECT_LT(static_cast<float>(view.getMaxLabel().getRight()), handleLeft);
    EXPECT_EQ(view.getPointValueLabel(0).getPosition(), juce::Point<int>(7, 465));
    EXPECT_EQ(view.getPointValueLabel(4).getX(), 652);
}

// The point pictures under the curve window and the label pairs under them
// stay inside the view and apart, at the sizes the editor gives the view.
TEST_F(ModifierViewTest, BottomRowsFitTheView) {
    ModifierView view("MAPPING", 0, model);
    view.addModifier(fiveThrice(), "Potentiometer", "a");
    struct Size {
        int w, h;
    };
    // A 900 px page in a tab and in the side panel, smaller pages, a wide view.
    for (const auto& size : {Size{630, 735}, Size{635, 735}, Size{630, 591}, Size{720, 600}, Size{1000, 410}}) {
        // One view goes through all the sizes, so a position kept from the size before would show
        // up here.
        view.setSize(size.w, size.h);
        // The pictures start 3 px under the curve window, so with 9 the labels have to stay 6 px
        // clear of them.
        const int pictureBottom = view.getCurveEditor()->getBottom() + 9 + modifiergeometry::pointPictureSize(size.w);
        // With no labels the loop below would check nothing and pass, hence the stop here.
        ASSERT_EQ(view.getPointLabelCount(), 5);
        for (int i = 0; i < view.getPointLabelCount(); ++i) {
            EXPECT_GE(view.getPointValueLabel(i).getY(), pictureBottom) << size.w << "x" << size.h;
            EXPECT_LE(view.getPointUnitLabel(i).getBottom(), size.h) << size.w << "x" << size.h;
            EXPECT_GT(view.getPointUnitLabel(i).getY(), view.getPointValueLabel(i).getY());
        }
    }
}

TEST_F(ModifierViewTest, FrontPanelMakesButtonsForModifiersAndGreysTheRest) {
    frontPanel();
    // Replaces the layout from frontPanel(). Kinds 0 and 2 become modifier buttons in layout
    // order, kind 1 a fixed control that cannot be mapped, and kind 7 nothing, so four entries
    // give two buttons and one fixed control.
    model.layout = {{100, 80, 0}, {0, 0, 1}, {40, 80, 2}, {10, 10, 7}};
    auto view = build("MAPPING", {"a", "b"});
    ASSERT_EQ(view->getModifierButtonCount(), 2);
    EXPECT_EQ(view->getFixedControlCount(), 1);
    // The positions checked here fit x * 1.35 + 7 and y * 1.35 - 55: the entry at 100, 80 lands at
    // 142, 53 and the one at 0, 0 at 7, -55.
    EXPECT_EQ(view->getModifierButton(0).getBounds(), juce::Rectangle<int>(142, 53, 54, 54));
    EXPECT_TRUE(view->getModifierButton(0).getToggleState());
    EXPECT_FALSE(view->getModifierButton(1).getToggleState());
    EXPECT_EQ(view->getFixedControl(0).getPosition(), juce::Point<int>(7, -55));
    EXPECT_EQ(view->getControlCaption(0).getText(), "KNOB 1");
    // Over the middle of its knob, ending above the ring round it.
    const auto caption = view->getControlCaption(0).getBounds();
    const auto knob = view->getModifierButton(0).getBounds();
    EXPECT_EQ(caption.getBottom(), knob.getY() - modifiergeometry::kControlRingReach);
    EXPECT_NEAR(caption.getCentreX(), knob.getCentreX(), 1);
    EXPECT_GE(caption.getWidth(), knob.getWidth());
    // Caption 1 belongs to the fixed control. Buttons and captions are numbered differently:
    // modifier button 1 carries caption 2.
    EXPECT_EQ(view->getControlCaption(1).getText(), "KNOB 2");
    EXPECT_EQ(view->getControlCaption(1).findColour(juce::Label::textColourId), juce::Colour(0xff445b65));
    EXPECT_EQ(view->getControlCaption(2).getText(), "KNOB 3");  // captions by layout entry
    EXPECT_EQ(view->getSelectedModifierId(), "a");
}

// On every product's front panel each caption stays clear of every control
// and of the ring round it, the one below its own row included.
TEST_F(ModifierViewTest, NoCaptionReachesAControlOnAnyProductsPanel) {
    // Counts the panels really looked at, so that a table without layouts cannot pass unnoticed.
    int panels = 0;
    for (const auto& product : catalogue::products::productModelTable()) {
        if (product.knobLayout.empty())
            continue;
        // The model lives through the whole loop, so the product before has to be cleared out of
        // it.
        model.layout.clear();
        model.toggleNames.clear();
        model.knobNames.clear();
        juce::StringArray ids;
        for (const auto& entry : product.knobLayout) {
            model.layout.push_back({entry.x, entry.y, entry.kind});
            model.knobNames.add(entry.name);
            // The same two kinds that get a modifier button get an id, which keeps ids and buttons
            // in step.
            if (entry.kind != 0 && entry.kind != 2)
                continue;
            // The panel's switches are its small controls.
            if (entry.kind == 2)
                model.toggleNames.add(model.getModifierName(1, ids.size()));
            ids.add("m" + juce::String(ids.size()));
        }
        auto view = build("MAPPING", ids);
        std::vector<juce::Rectangle<int>> controls;
        for (int i = 0; i < view->getModifierButtonCount(); ++i)
            controls.push_back(view->getModifierButton(i).getBounds());
        for (int i = 0; i < view->getFixedControlCount(); ++i)
            controls.push_back(view->getFixedControl(i).getBounds());
        // Here i just picks a caption. The controls are listed buttons first and the captions by
        // layout entry, but the pairing does not matter because each caption is held against all
        // controls.
        for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
            const auto caption = view->getControlCaption(i).getBounds();
            // The ring is taken one pixel short, so a caption may touch its outermost pixel.
            for (const auto& control : controls)
                EXPECT_FALSE(caption.intersects(control.expanded(modifiergeometry::kControlRingReach - 1)))
                    << product.modelName << ": caption " << view->getControlCaption(i).getText() << " at "
                    << caption.toString() << ", control at " << control.toString();
        }
        ++panels;
    }
    EXPECT_GT(panels, 10);
}

// Each control picture, curve button and pedal picture of the three kinds
// of view tells in a tooltip what a click on it does.
TEST_F(ModifierViewTest, EveryPictureButtonTellsWhatItDoesInATooltip) {
    frontPanel();
    // With the panel from frontPanel() the mapping view has three modifier buttons and one fixed
    // control. The other two views have a single picture of their own whatever the layout says.
    const struct {
        const char* name;
        const char* type;
        int pictureButtons;  // the three curve buttons and the panel's pictures
    } cases[] = {{"MAPPING", "Potentiometer", 3 + 4},
                 {"SQUEEZE", "SqueezeSwitch", 3 + 1},
                 {"EXPRESSION PEDAL", "ExpressionPedal", 3 + 1}};
    for (const auto& c : cases) {
        auto view = build(c.name, {"a", "b"}, c.type);
        uitest::PictureButtons buttons;
        buttons.collect(*view);
        EXPECT_EQ(buttons.count, c.pictureButtons) << c.name;
        EXPECT_TRUE(buttons.withoutTooltip.isEmpty()) << c.name << ": " << buttons.withoutTooltip.joinIntoString(", ");
    }
    auto view = build("MAPPING", {"a", "b"});
    EXPECT_EQ(view->getModifierButton(0).getTooltip(), "Map the KNOB 1 knob");
    EXPECT_EQ(view->getCurveButton(1).getTooltip(), "Edit curve 2 of this control");
}

TEST_F(ModifierViewTest, PickingAnotherModifierMovesTheSelection) {
    frontPanel();
    auto view = build("MAPPING", {"a", "b", "c"});
    // Set after the view was built, so the box can show 2 only if picking "c" reads its targets
    // from the model at that time.
    model.targets[{"c", 1}] = 2;
    // The synchronous notice runs the click handler before the call returns, so the lines below
    // need no message loop.
    view->getModifierButton(2).setToggleState(true, juce::sendNotificationSync);
    EXPECT_FALSE(view->getModifierButton(0).getToggleState());
    EXPECT_EQ(view->getSelectedModifierId(), "c");
    EXPECT_EQ(view->getActiveModifierId(), "c");
    EXPECT_EQ(view->getSelectedTarget(1), 2);
    EXPECT_EQ(commands.count(0x200000), 1);
    // Curve 0 follows once the queued click arrives.
    view->getCurveButton(2).setToggleState(true, juce::dontSendNotification);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_EQ(view->getSelectedCurve(), 0);
    EXPECT_EQ(view->getActiveCurve(), 0);
}

TEST_F(ModifierViewTest, SqueezeAndPedalPicturesFollowTheModel) {
    model.squeezeModeOn = true;
    auto squeeze = build("SQUEEZE", {"s"}, "SqueezeSwitch");
    // The title is the view's name followed by MAPPING, except that a view named "MAPPING" is
    // headed "KNOB MAPPING".
    EXPECT_EQ(squeeze->getMappingTitle().getText(), "SQUEEZE MAPPING");
    EXPECT_EQ(squeeze->getRangeTitle().getText(), "SQUEEZE RANGE");
    auto& button = dynamic_cast<juce::ImageButton&>(squeeze->getModifierButton(0));
    const auto on = button.getNormalImage();
    model.squeezeModeOn = false;
    squeeze->updateSqueezeImage();
    EXPECT_FALSE(samePixels(button.getNormalImage(), on));
    model.squeezeModeOn = true;
    squeeze->updateSqueezeImage();
    EXPECT_TRUE(samePixels(button.getNormalImage(), on));

    auto pedal = build("EXPRESSION PEDAL", {"p"}, "ExpressionPedal");
    auto& pedalButton = pedal->getModifierButton(0);
    EXPECT_EQ(pedalButton.getBounds(), juce::Rectangle<int>(0, 100, 152, 50));
    squeeze->updateExpressionPedalImage();  // not its group: nothing happens
    pedal->updateSqueezeImage();
    EXPECT_EQ(pedalButton.getBounds(), juce::Rectangle<int>(0, 100, 152, 50));
    // The update swaps the picture and also resizes the button, from 152 by 50 to 180 by 59; the
    // two calls for the wrong group above must leave it alone.
    pedal->updateExpressionPedalImage();
    EXPECT_EQ(pedalButton.getBounds(), juce::Rectangle<int>(0, 100, 180, 59));
    const auto inactive = dynamic_cast<juce::ImageButton&>(pedalButton).getNormalImage();
    model.expressionPedalSense = 1;
    pedal->updateExpressionPedalImage();
    EXPECT_FALSE(samePixels(dynamic_cast<juce::ImageButton&>(pedalButton).getNormalImage(), inactive));

    // Without squeeze support the view makes no curve editor at all, so code that asks for one has
    // to expect a null pointer.
    model.supportsSqueeze = false;
    ModifierView without("SQUEEZE", 2, model);
    EXPECT_EQ(without.getCurveEditor(), nullptr);
}

TEST_F(ModifierViewTest, APanelWithMoreControlsThanModifiersPaintsWithoutPictures) {
    frontPanel();
    auto view = build("MAPPING", {"a"});
    ASSERT_EQ(view->getModifierButtonCount(), 3);
    // Button 2 has no record behind it, as just one modifier was added. The selection becomes the
    // empty id, and painting has to cope with that.
    view->getModifierButton(2).setToggleState(true, juce::sendNotificationSync);
    EXPECT_EQ(view->getSelectedModifierId(), "");
    EXPECT_TRUE(uitest::render(*view, juce::Colour(0xff0e222c)).isValid());
}

TEST_F(ModifierViewTest, PaintsNothingOfItsOwnWithoutSelection) {
    ModifierView view("MAPPING", 0, model);
    view.setSize(720, 560);
    const auto image = uitest::render(view, juce::Colour(0xff0e222c));
    // Inside the curve editor's black: only the window itself, no pictures.
    EXPECT_TRUE(uitest::isNear(image.getPixelAt(100, 520), juce::Colour(0xff0e222c)));
}

// Repainting at one size draws the very pictures reduced before (an Image
// compares by its pixel storage); a new width reduces them once more.
TEST_F(ModifierViewTest, PicturesAreReducedOncePerSizeNotOnEveryPaint) {
    struct Case {
        const char* tab;
        const char* type;
        int pictures;  // a switch has three positions to picture
    };
    for (const auto& c : {Case{"MAPPING", "Potentiometer", 5}, Case{"MAPPING", "ToggleSwitch", 3},
                          Case{"SQUEEZE", "SqueezeSwitch", 5}, Case{"EXPRESSION PEDAL", "ExpressionPedal", 5}}) {
        SCOPED_TRACE(juce::String(c.tab) + " " + c.type);
        frontPanel();
        model.squeezeModeOn = true;
        auto view = build(c.tab, {"a"}, c.type);
        for (int width : {720, 500}) {
            view->setSize(width, 600);
            const auto first = imagesPaintedBy(*view);
            // The point pictures come at the size for this width.
            EXPECT_EQ(countOfWidth(first, modifiergeometry::pointPictureSize(width)), c.pictures) << width;
            // The arrays are equal if they hold the same number of images, in the same order and
            // with the same storage. Pictures that look alike but were reduced anew would differ.
            EXPECT_TRUE(imagesPaintedBy(*view) == first) << "pictures reduced again at width " << width;
        }
    }
}

// Under the curve, one picture per point shows the control at that point:
// its light pointer turns from the first picture to the last, and the row
// keeps inside the panel, clear of its edges.
TEST_F(ModifierViewTest, PointPicturesShowTheControlsPositionInsideThePanel) {
    frontPanel();
    auto view = build("MAPPING", {"a"}, "Potentiometer");
    for (int width : {720, 500}) {
        view->setSize(width, 600);
        const auto image = uitest::render(*view, juce::Colour(0xff0e222c));
        const int size = modifiergeometry::pointPictureSize(width);
        const int top = view->getCurveEditor()->getBottom() + 3;
        // Bright pixels are noted relative to the area's corner, so pictures in different columns
        // can be compared directly.
        const auto lightIn = [&](juce::Rectangle<int> area) {
            juce::Array<juce::Point<int>> light;
            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                    if (image.getPixelAt(x, y).getBrightness() > 0.75f)
                        light.add({x - area.getX(), y - area.getY()});
            return light;
        };
        const auto first = lightIn({modifiergeometry::pointPictureX(0, 5, width, 15), top, size, size});
        const auto last = lightIn({modifiergeometry::pointPictureX(4, 5, width, 15), top, size, size});
        // A few bright pixels must be found in both pictures; otherwise a blank one would count as
        // a turned pointer.
        EXPECT_GT(first.size(), 3) << width;
        EXPECT_GT(last.size(), 3) << width;
        EXPECT_NE(first, last) << width;
        // The panel is at least 400 and at most 720 wide, so both widths tried here are taken as
        // they are.
        const int right = juce::jlimit(400, 720, width);
        for (int y = top; y < top + size; ++y)
            for (int x : {0, 1, 2, right - 3, right - 2, right - 1})
                EXPECT_TRUE(uitest::isNear(image.getPixelAt(x, y), juce::Colour(0xff0e222c)))
                    << width << ": " << x << "," << y;
    }
}

// A model refresh sets the panel's button picture again, and a rebuild makes
// the buttons anew: at one size they show the very pictures reduced before,
// whichever state they picture.
TEST_F(ModifierViewTest, ButtonPicturesAreReducedOncePerPictureNotOnEveryRefresh) {
    struct Case {
        const char* tab;
        const char* type;
    };
    for (const auto& c : {Case{"MAPPING", "Potentiometer"}, Case{"MAPPING", "ToggleSwitch"},
                          Case{"SQUEEZE", "SqueezeSwitch"}, Case{"EXPRESSION PEDAL", "ExpressionPedal"}}) {
        SCOPED_TRACE(juce::String(c.tab) + " " + c.type);
        frontPanel();
        auto view = build(c.tab, {"a"}, c.type);
        view->setSize(720, 600);
        // Both updates are called for all views: the one for another group does nothing, so a
        // single helper serves the four cases.
        const auto refresh = [&](bool on) {
            model.squeezeModeOn = on;
            model.expressionPedalSense = on ? 1 : 0;
            view->updateSqueezeImage();
            view->updateExpressionPedalImage();
            // The button pictures are painted by the view's children, so those have to be painted
            // too.
            return imagesPaintedBy(*view, true);
        };
        const auto on = refresh(true);
        const auto off = refresh(false);
        ASSERT_FALSE(on.isEmpty());
        // The off picture was shown in between, so a store that kept just the latest picture would
        // fail here.
        EXPECT_TRUE(refresh(true) == on) << "reduced again on a refresh";
        EXPECT_TRUE(refresh(false) == off) << "reduced again on a refresh";
        view->buildControlPanel();
        EXPECT_TRUE(refresh(true) == on) << "reduced again on a rebuild";
    }
}

TEST_F(ModifierViewTest, Screenshots) {
    frontPanel();
    model.pointTexts = {"0 ms", "250 ms", "500 ms", "750 ms", "1000 ms"};
    model.minimumText = "0 ms";
    model.maximumText = "1000 ms";
    model.potPosition = 0.4f;
    auto view = build("MAPPING", {"a", "b", "c"});
    view->setSize(720, 600);
    view->setSelectedTargets(1, 0, 4);
    view->setCurvePointTexts(model.pointTexts, model.minimumText, model.maximumText);
    const auto image = uitest::render(*view, juce::Colour(0xff0e222c));
    // No reference picture is compared. Apart from the wire's colour below, the test checks that
    // writeArtifact() reports success and leaves the look to a person.
    EXPECT_TRUE(uitest::writeArtifact(image, "modifier-view-mapping.png"));
    // The wire runs in the frame colour left of the first target box.
    const auto& box = view->getTargetBox(1);
    EXPECT_TRUE(
        uitest::isNear(image.getPixelAt(box.getX() - 5, box.getBounds().getCentreY()), juce::Colour(0xff445b65), 12));

    model.squeezeModeOn = true;
    auto squeeze = build("SQUEEZE", {"s"}, "SqueezeSwitch");
    squeeze->setSize(720, 600);
    squeeze->updateSqueezeImage();
    squeeze->setCurvePointTexts({"Default", "25 %", "50 %", "75 %", "100 %"}, "0 %", "100 %");
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*squeeze, juce::Colour(0xff0e222c)), "modifier-view-squeeze.png"));

    auto pedal = build("EXPRESSION PEDAL", {"p"}, "ExpressionPedal");
    pedal->setSize(720, 600);
    pedal->updateExpressionPedalImage();
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*pedal, juce::Colour(0xff0e222c)), "modifier-view-pedal.png"));
}

}  // namespace
}  // namespace ui::editor::testing
