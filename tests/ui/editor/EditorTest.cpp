/*
 * Drives the preset editor page through a fixture's fake host, parameter list and timers, and
 * checks geometry, tabs, title, save button and control values. Tests usually connect a product,
 * then rebuild and size the layout, size the editor, and create the page, in that order. From
 * there they change the width, the host's flags or a parameter, and read the page again. Many
 * cases turn on one width, 1280, where the page goes from one column to two. Save clicks are
 * observed through a command target that logs what it is asked to perform.
 */
#include "ui/editor/Editor.h"

#include "catalogue/effects/ModelRegistry.h"

#include "EditorFixture.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/pages/ApplicationCommandManager.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

using namespace ui::editor::testing;

// Plain panels for the tabs other parts of the editor fill.
class PanelTabFactory : public EditorTabFactoryIf {
public:
    std::unique_ptr<juce::Component> createSpecialTab(const juce::var& tab) override { return make(tab); }
    std::unique_ptr<juce::Component> createModifierView(const juce::var& tab) override { return make(tab); }
    std::unique_ptr<juce::Component> createProductSettings(const juce::var& tab) override { return make(tab); }
    std::unique_ptr<juce::Component> createDeveloperTab(const juce::var& tab) override { return make(tab); }

private:
    // The panel's component name is the tab's "Tab name" entry, so it can be told apart without
    // any content of its own.
    static std::unique_ptr<juce::Component> make(const juce::var& tab) {
        return std::make_unique<juce::Component>(tab["Tab name"].toString());
    }
};

// Records the commands the page invokes.
class CommandLog : public juce::ApplicationCommandTarget {
public:
    // The manager keeps a plain pointer to its first target, so the log has to outlive every click
    // that is to be recorded. The destructor drops the manager itself, which leaves the next test
    // to start without a target from this one.
    CommandLog() { getApplicationCommandManager().setFirstCommandTarget(this); }
    ~CommandLog() override { deleteApplicationCommandManager(); }
    // Null ends the chain of targets: a command not listed below finds no handler.
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    // JUCE looks a target up by the IDs it lists here, so a command missing from this array never
    // reaches perform() and would be absent from the log.
    void getAllCommands(juce::Array<juce::CommandID>& out) override {
        out.addArray({EditorContent::kShowUserSonocraftStoreDialog, EditorContent::kShowTemplateSaveDialog,
                      EditorContent::kShowSaveSchemeSelectorDialog});
    }
    // Flags of 0 leave the command enabled; JUCE does not invoke one that is marked disabled.
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override {
        info.setInfo(juce::String(id), {}, "test", 0);
    }
    bool perform(const InvocationInfo& info) override {
        // IDs are kept in the order of invocation, so tests can compare whole sequences. Returning
        // true tells JUCE that the command was handled.
        performed.push_back(info.commandID);
        return true;
    }
    std::vector<juce::CommandID> performed;
};

class EditorTest : public EditorFixture {
protected:
    // Use this to start with a product, and show() alone when the slot has been prepared after
    // connect() and should stay as it is.
    Editor& open(uint16_t product, int width, int height) {
        connect(product);
        return show(width, height);
    }
    // The page of the SonoCraft in the current slot.
    Editor& show(int width, int height) {
        // The layout is rebuilt and sized before the editor, so that recreateContent() builds its
        // page from the current description at the final width.
        layout.rebuild();
        layout.setSize(width, height);
        editor.setSize(width, height);
        editor.recreateContent();
        return editor;
    }
    // Valid only while a page exists: getContent() is null when the host has no editor or after
    // deleteContent(), and this dereferences it unchecked.
    EditorContent& page() { return *editor.getContent(); }
    juce::StringArray tabNames() { return page().getTabs().getTabNames(); }

    // Members are destroyed in reverse order, so the editor goes first, then the factory it points
    // to, and JUCE shuts down after both. Moving this line below the editor would create
    // components before JUCE is initialised.
    juce::ScopedJuceInitialiser_GUI juce;
    PanelTabFactory factory;
    Editor editor{model, layout, timers.factory(), &factory};
};

TEST_F(EditorTest, PageGeometry) {
    // The vertical gaps are the same at each height. At 720 the title ends at 49 and the tabs
    // start at 54; the tabs are 591 high and end at 645, five pixels above the save button at 650,
    // which ends at 710.
    for (int height : {600, 720, 1000}) {
        const auto l = EditorContent::computeLayout(1280, height);
        EXPECT_EQ(l.saveButton.getHeight(), 60);
        EXPECT_EQ(l.saveButton.getY(), height - 70);
        EXPECT_EQ(l.tabs, juce::Rectangle<int>(0, 54, 635, height - 129));
        EXPECT_EQ(l.title, juce::Rectangle<int>(0, 0, 635, 49));
        // At 1280 there are two columns of 635: the first spans 0 to 635, the second 640 to 1275,
        // with five pixels between them and five at the right edge.
        EXPECT_EQ(l.optionalWindow, juce::Rectangle<int>(640, 90, 635, height - 95));
        EXPECT_EQ(l.mappingArea, juce::Rectangle<int>(0, 0, 635, height - 165));
    }
    // In one column the width is the page less five pixels, so 1279 gives 1274, and a single pixel
    // more halves the tabs to 635.
    EXPECT_EQ(EditorContent::computeLayout(500, 700).tabs.getWidth(), 495);
    // Below the wide limit the tabs take the whole page.
    EXPECT_EQ(EditorContent::computeLayout(900, 700).tabs.getWidth(), 895);
    EXPECT_EQ(EditorContent::computeLayout(1279, 700).tabs.getWidth(), 1274);
}

// The knobs grow with a page wider than their layout, up to twice their size.
TEST(ParameterViewScaleTest, TheScaleFollowsTheViewsWidth) {
    struct Case {
        int viewWidth, layoutWidth;
        float expected;
    };
    // Between the limits the scale is the plain quotient. 500/635 is about 0.79 and is raised to
    // 1, 1900/635 is about 2.99 and is cut to 2, and a layout width of 0 gives 1 rather than a
    // division by zero.
    const Case cases[] = {{635, 635, 1.0f},  {500, 635, 1.0f},  {800, 635, 800.0f / 635.0f},
                          {1270, 635, 2.0f}, {1900, 635, 2.0f}, {800, 0, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ui::editor::ParameterView::computeScale(c.viewWidth, c.layoutWidth), c.expected)
            << c.viewWidth << " for " << c.layoutWidth;
}

// A page wider than the first window's shows the same grid of knobs larger,
// filling its width: the controls keep their places in the layout, and the
// view scrolls the grid at its shown size.
TEST_F(EditorTest, AWiderPageShowsTheKnobsLarger) {
    connect(kMarlinDelay);
    // A page of 640 leaves 635 for the tabs, exactly the layout's width, so the scale starts at 1.
    show(640, 700);
    auto* view = page().getParameterViews().getViews().getFirst();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getScale(), 1.0f);
    // Copied by value, since the bounds are compared again after the resize.
    const auto cellsAtFirst = view->getControls().getFirst()->getBounds();

    layout.setSize(1000, 700);
    editor.setSize(1000, 700);
    // The tabs are 995 wide on a page of 1000, which gives a scale of about 1.57.
    EXPECT_NEAR(view->getScale(), 995.0f / 635.0f, 0.01f);
    EXPECT_EQ(view->getControls().getFirst()->getBounds(), cellsAtFirst);
    // getBounds() is in the unscaled coordinates of the grid, so the size on screen has to be
    // converted into the view's own coordinates, which takes the scale in.
    const auto shown =
        view->getLocalArea(view->getControls().getFirst(), view->getControls().getFirst()->getLocalBounds());
    // Both edges of the scaled cell round to whole pixels.
    EXPECT_NEAR(shown.getWidth(), cellsAtFirst.getWidth() * view->getScale(), 2.0);
    // The viewport scrolls by the size of this component. If it kept the unscaled height, the
    // lower rows of enlarged knobs could not be reached.
    auto* scrolled = view->getViewport().getViewedComponent();
    ASSERT_NE(scrolled, nullptr);
    EXPECT_NEAR(scrolled->getHeight(), view->getContent().getHeight() * view->getScale(), 1.0);
}

TEST_F(EditorTest, MappingMovesIntoTheOptionalWindowFrom1280Pixels) {
    open(kPalisadeV1, 1279, 800);
    auto& content = page();
    ASSERT_TRUE(tabNames().contains("MAPPING")) << tabNames().joinIntoString(", ");
    EXPECT_FALSE(content.getOptionalMappingWindow().isVisible());
    EXPECT_EQ(content.getSaveButton().getBounds(), juce::Rectangle<int>(5, 730, 1254, 60));

    // Only the editor is resized here, so the page must move the mapping view by itself. The
    // reference to the page stays in use, as resizing keeps the same page object.
    editor.setSize(1280, 800);
    EXPECT_FALSE(tabNames().contains("MAPPING"));
    ASSERT_TRUE(content.getOptionalMappingWindow().isVisible());
    auto* mapping = content.findMappingModifierView();
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping->getParentComponent(), &content.getOptionalMappingWindow().inner);
    // The view's own position is relative to the window's inner component; converted to the page
    // it must match the optional window's corner from the geometry test.
    EXPECT_EQ(content.getLocalArea(mapping, mapping->getLocalBounds()).getPosition(), juce::Point<int>(640, 90));
    EXPECT_EQ(mapping->getWidth(), 635);

    // One pixel less has to undo the move completely, or the mapping would show twice or not at
    // all.
    editor.setSize(1279, 800);
    EXPECT_TRUE(tabNames().contains("MAPPING"));
    EXPECT_FALSE(content.getOptionalMappingWindow().isVisible());
}

TEST_F(EditorTest, ResizingWithinOneLayoutKeepsTheTabsAndTheCurrentTab) {
    open(kMarlinDelay, 900, 700);
    auto& content = page();
    ASSERT_GE(content.getTabs().getNumTabs(), 2);
    // The count is only compared with later readings, so it does not matter how many builds
    // opening the page took.
    const int builds = content.getTabBuildCount();
    content.getTabs().setCurrentTabIndex(1);
    // Comparing the pointer shows that the very same component survived, which an equal tab name
    // could not. It is not used after the rebuild below, where the component may be a new one.
    const auto* current = content.getTabs().getCurrentContentComponent();
    editor.setSize(1100, 700);
    editor.setSize(1100, 760);
    EXPECT_EQ(content.getTabBuildCount(), builds);
    EXPECT_EQ(content.getTabs().getCurrentContentComponent(), current);
    EXPECT_EQ(content.getSaveButton().getY(), 760 - 70);

    // Crossing the wide limit rebuilds, and the current tab stays by name.
    const auto name = content.getTabs().getCurrentTabName();
    // Exactly one more build is expected: crossing the limit must not rebuild once for the tabs
    // and again for the size.
    editor.setSize(1300, 760);
    EXPECT_EQ(content.getTabBuildCount(), builds + 1);
    EXPECT_EQ(content.getTabs().getCurrentTabName(), name);
}

// The page and its parameter views take the layout as values: building the
// page, resizing it (across the wide limit too) and new modifier links parse
// no JSON text, and the controls still follow the layout of each size.
TEST_F(EditorTest, LayoutPassesReadTheLayoutWithoutParsingIt) {
    connect(kPalisadeV1);
    // Read after connect() but before show(), so parsing done while connecting does not count,
    // while the layout's rebuild and the page's creation do.
    const int reads = layout.getJsonReadCount();
    show(900, 700);
    ASSERT_FALSE(page().getParameterViews().getViews().isEmpty());
    // The widths cross 1280 upwards and then downwards, and end on a page narrower than the knobs'
    // layout. The layout is sized before the editor each time, so the page finds the placements of
    // the new width.
    for (int width : {1100, 1280, 1279, 500}) {
        layout.setSize(width, 700);
        editor.setSize(width, 700);
    }
    page().updateModifierLinks();
    EXPECT_EQ(layout.getJsonReadCount(), reads);

    for (auto* view : page().getParameterViews().getViews()) {
        // Looked up after the last resize, so the comparison is with the placements for a width of
        // 500. Control i belongs to placement i, which is why the sizes must agree before the
        // loop.
        const auto* group = layout.findControlGroup(view->getSection(), view->getSubsection());
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(view->getControls().size(), group->placements.size());
        for (int i = 0; i < view->getControls().size(); ++i)
            EXPECT_EQ(view->getControls()[i]->getBounds(), group->placements[i].cell) << group->name << " " << i;
        EXPECT_EQ(view->getContent().getHeight(), group->contentHeight) << group->name;
    }
}

TEST_F(EditorTest, TitleShowsTheEditedNameAndNoPlaceholder) {
    host.editedName = "Tape Echo";
    open(kMarlinDelay, 900, 700);
    EXPECT_EQ(page().getTitleText(), "Tape Echo");
    // The text given here replaces the name the host reported when the page was made.
    editor.setPresetNameText("Renamed");
    EXPECT_EQ(page().getTitleText(), "Renamed");

    EditorLayoutModel empty(model);  // never built: no description
    // The page is made directly, without the editor, so that it can be given a layout that has no
    // description. It must cope with being sized in that state and simply show no tabs.
    EditorContent content(model, empty, timers.factory(), &factory);
    EXPECT_EQ(content.getTitleText(), "");
    content.setSize(900, 700);
    EXPECT_EQ(content.getTabs().getNumTabs(), 0);
}

// A change the editor makes marks the title, so the user sees the edit is not
// saved before leaving it; a value written unchanged is no edit, and loading
// the SonoCraft again takes the mark away.
TEST_F(EditorTest, AnEditMarksTheTitleUntilTheSonocraftIsLoadedAgain) {
    host.editedName = "Tape Echo";
    open(kMarlinDelay, 900, 700);
    ASSERT_FALSE(page().getParameterViews().getViews().isEmpty());
    ASSERT_FALSE(page().getParameterViews().getViews()[0]->getControls().isEmpty());
    const auto& binding = page().getParameterViews().getViews()[0]->getControls()[0]->getBinding();
    const int value = model.getParameterValue(binding.section, binding.parameter);
    // Picks a value sure to differ as long as the range has more than one value: in a range of 0
    // to 10, a value of 10 gives 0 and a value of 4 gives 10.
    const int other = value == model.getParameterMaximum(binding.section, binding.parameter)
                          ? model.getParameterMinimum(binding.section, binding.parameter)
                          : model.getParameterMaximum(binding.section, binding.parameter);

    // The return value tells whether anything changed, so writing the current value gives false
    // and leaves the title unmarked.
    EXPECT_FALSE(model.setParameterValue(binding.section, binding.parameter, value));
    EXPECT_EQ(page().getTitleText(), "Tape Echo");
    ASSERT_TRUE(model.setParameterValue(binding.section, binding.parameter, other));
    EXPECT_EQ(page().getTitleText(), juce::String("Tape Echo") + EditorContent::kUnsavedMark);
    // The mark is not part of the name: a new name is shown with the mark still behind it.
    editor.setPresetNameText("Renamed");
    EXPECT_EQ(page().getTitleText(), juce::String("Renamed") + EditorContent::kUnsavedMark);

    // The load clears the edit, and the name is then set again, so the title is read as it is
    // composed after loading.
    model.getProductStates().getCurrentSlotPresetModel()->setLoadedSonocraft("id", true, false, false);
    editor.setPresetNameText("Tape Echo");
    EXPECT_EQ(page().getTitleText(), "Tape Echo");
}

// The title keeps to one line of its width, marks included: a name as long
// as a name may be is shortened, never the marks after it, at every width.
TEST_F(EditorTest, ALongNameIsShortenedSoThatTheTitleShowsItsMarksWhole) {
    // 24 repeats of 11 characters make 264, cut to 255.
    const auto longName = juce::String::repeatedString("Shimmering ", 24).substring(0, 255);
    host.editedName = longName;
    open(kMarlinDelay, 900, 700);
    const auto& binding = page().getParameterViews().getViews()[0]->getControls()[0]->getBinding();
    // If the parameter already stands at its maximum the first call returns false and the minimum
    // is tried, so one of the two makes the edit that the unsaved mark needs.
    ASSERT_TRUE(model.setParameterValue(binding.section, binding.parameter,
                                        model.getParameterMaximum(binding.section, binding.parameter)) ||
                model.setParameterValue(binding.section, binding.parameter,
                                        model.getParameterMinimum(binding.section, binding.parameter)));
    const auto font = makeSansFont16();
    for (const bool unplugged : {false, true}) {
        page().setPedalUnplugged(unplugged);
        // The unsaved mark comes first and the unplugged mark last, and endsWith() below checks
        // that order as well as their presence.
        const juce::String marks =
            juce::String(EditorContent::kUnsavedMark) + (unplugged ? EditorContent::kUnpluggedMark : "");
        for (const int width : {500, 900, 1300}) {
            SCOPED_TRACE(juce::String(width) + (unplugged ? " unplugged" : ""));
            // The same page is resized each time, so the name must be fitted afresh from its full
            // length and not from the text shortened for the previous width.
            editor.setSize(width, 700);
            const auto title = page().getTitleText();
            EXPECT_TRUE(title.endsWith(marks)) << title;
            EXPECT_TRUE(title.startsWith("Shimmering")) << title;
            EXPECT_LT(title.length(), longName.length());
            // The label's text area: its bounds less its border of five pixels each side.
            EXPECT_LE(font.getStringWidthFloat(title), EditorContent::computeLayout(width, 700).title.getWidth() - 10);
        }
    }
    // The loop ends with the pedal unplugged, so both marks are expected, and a name that fits
    // must appear in full after the long one.
    editor.setPresetNameText("Tape Echo");
    EXPECT_EQ(page().getTitleText(),
              juce::String("Tape Echo") + EditorContent::kUnsavedMark + EditorContent::kUnpluggedMark);
}

TEST_F(EditorTest, TabsFollowTheDescription) {
    // At 900 the page is in its narrow form, so no tab has moved to the optional window and the
    // names can be compared with the description one for one, in order.
    open(kTrellis, 900, 700);
    const auto description = parsedDescription();
    juce::StringArray expected;
    for (const auto& tab : tabs())
        expected.add(tab["Tab name"].toString());
    EXPECT_EQ(tabNames(), expected);
    // Every parameter tab holds a view with the controls of its group.
    EXPECT_GT(page().getParameterViews().getViews().size(), 0);
    for (auto* view : page().getParameterViews().getViews())
        EXPECT_FALSE(view->getControls().isEmpty());
}

TEST_F(EditorTest, WithoutAnEditorFlagThePageStaysAsItIs) {
    host.hasEditor = false;
    open(kMarlinDelay, 900, 700);
    EXPECT_EQ(editor.getContent(), nullptr);
    editor.refreshFromModel();  // no page: nothing happens
    host.hasEditor = true;
    editor.recreateContent();
    auto* first = editor.getContent();
    ASSERT_NE(first, nullptr);
    // Turning the flag off does not take an existing page away: recreateContent() leaves the same
    // object in place, and it goes when deleteContent() is called.
    host.hasEditor = false;
    editor.recreateContent();
    EXPECT_EQ(editor.getContent(), first);
    editor.deleteContent();
    EXPECT_EQ(editor.getContent(), nullptr);
}

TEST_F(EditorTest, SaveOpensTheDialogThatFitsTheSelection) {
    // Registered before the first click. As a local it is destroyed at the end of the test, ahead
    // of the fixture's editor.
    CommandLog log;
    open(kMarlinDelay, 900, 700);
    // The selection is neither a factory nor a user SonoCraft here, so there is no dialog to open
    // and no command is sent.
    page().saveButtonClicked();
    EXPECT_TRUE(log.performed.empty());
    host.editedIsFactory = true;
    page().saveButtonClicked();
    host.editedIsUser = true;  // a user SonoCraft wins even when its id looks like a factory one
    page().saveButtonClicked();
    // The first click sent nothing, so two entries remain: the factory case, then the user case.
    // Written as numbers, they also fail the test if the constants change value.
    EXPECT_EQ(log.performed, (std::vector<juce::CommandID>{0x201060, 0x201020}));
}

// Developer mode adds the developer tabs after the others (the trace only on
// the narrow page), and its save asks how to save whatever is selected.
TEST_F(EditorTest, DeveloperModeAddsTheDeveloperTabsAndTheSaveSchemeChoice) {
    const juce::StringArray developerTabs{"HARDWARE STATUS", "LOG", "USAGE LOG", "OPTIONS", "TRACE"};
    open(kMarlinDelay, 900, 700);
    for (const auto& name : developerTabs)
        EXPECT_FALSE(tabNames().contains(name)) << name;

    // Takes effect on the page through show(), which rebuilds the layout and creates the page
    // anew.
    layout.setDeveloperMode(true);
    const struct {
        int width;
        bool traceTab;
    } cases[] = {{900, true}, {1300, false}};
    for (const auto& c : cases) {
        show(c.width, 700);
        auto names = tabNames();
        ASSERT_GE(names.size(), 5) << c.width;
        // Keeps just the tail of the list: of eight tabs on the narrow page the first three are
        // removed. The size check above keeps the count from going negative.
        names.removeRange(0, names.size() - (c.traceTab ? 5 : 4));
        const auto expected =
            c.traceTab ? developerTabs : juce::StringArray{"HARDWARE STATUS", "LOG", "USAGE LOG", "OPTIONS"};
        EXPECT_EQ(names, expected) << c.width;
    }

    CommandLog log;
    // Without developer mode, a click with this same selection sends no command.
    page().saveButtonClicked();
    EXPECT_EQ(log.performed, (std::vector<juce::CommandID>{EditorContent::kShowSaveSchemeSelectorDialog}));
}

TEST_F(EditorTest, TheSaveButtonTellsWhatTheLibraryAnsweredThenRests) {
    open(kMarlinDelay, 900, 700);
    auto& content = page();
    // Both rounds run on one page, so the second also shows that the button can report again after
    // it has returned to rest.
    for (const auto& [show, caption] :
         {std::pair{&ui::editor::Editor::showSavingSucceeded, "SonoCraft saved successfully"},
          std::pair{&ui::editor::Editor::showSavingFailed, "SonoCraft not saved"}}) {
        (editor.*show)();
        EXPECT_EQ(content.getSaveCaption(), caption);
        EXPECT_TRUE(content.getSaveButton().getToggleState());
        // Long enough to be read, then the plain button again.
        timers.advanceBy(2500);
        EXPECT_EQ(content.getSaveCaption(), caption);
        // The caption still stands at 2500 and is gone at 3000, so the reset may fall anywhere
        // after the first and up to the second.
        timers.advanceBy(500);
        EXPECT_EQ(content.getSaveCaption(), "Save SonoCraft");
        EXPECT_FALSE(content.getSaveButton().getToggleState());
    }
}

TEST_F(EditorTest, RefreshFromModelUpdatesChangedControls) {
    open(kMarlinDelay, 900, 700);
    auto* view = page().getParameterViews().getViews()[0];
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->getControls().isEmpty());
    // A reference, so the last check reads the value the control holds after the refresh.
    auto& binding = view->getControls()[0]->getBinding();
    const int other = binding.cachedValue == binding.minimum ? binding.maximum : binding.minimum;
    // Written straight to the list, not through the control, so the view's cached value has to be
    // brought up to date by refreshFromModel().
    list.setParameterValue(binding.section, binding.parameter, other);
    editor.refreshFromModel();
    EXPECT_EQ(binding.cachedValue, other);
}

void writeScreenshot(Editor& editor, const char* fileName) {
    // Without an installed typeface the text would be missing from the image. A failed assertion
    // leaves only this helper, and the calling test goes on.
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
    const auto image = uitest::render(editor, juce::Colour(0xff0e222c));
    EXPECT_TRUE(uitest::writeArtifact(image, fileName));
}

TEST_F(EditorTest, Screenshots) {
    host.editedName = "Golden Hour Echo";
    open(kMarlinDelay, 900, 720);
    writeScreenshot(editor, "editor-delay.png");

    host.editedName = "Board Slot Lead";
    auto& slot = connect(kPalisade);
    // Takes the first effect with "Delay" in its name that the slot accepts; names without it are
    // never tried, as the second operand is then skipped. If none fits, the loop just ends, which
    // the assertion after it catches.
    for (const auto& name : catalogue::effects::getProductEffectTypeNames(kPalisade))
        if (juce::String(name).contains("Delay") && slot.selectEffect(juce::String(name)))
            break;
    ASSERT_TRUE(slot.getCurrentEffectName().contains("Delay"));
    // The router switches the board slot's sections on.
    for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s) {
        const auto [section, parameter] = slot.getCurrentEffectSection(s)->getSwitch();
        // A negative section means there is no switch to set, and the section is left as it is.
        if (section >= 0)
            list.setParameterValueInSection(section, parameter, 1);
    }
    // show() and not open(), so the effect chosen above is not followed by another connect(). The
    // layout is rebuilt now, after the choice, to describe that effect.
    show(1280, 720);
    EXPECT_GT(page().getParameterViews().getViews().size(), 1);
    writeScreenshot(editor, "editor-pedalboard-slot.png");

    host.editedName = "Squash";
    open(kMonolith, 900, 720);
    writeScreenshot(editor, "editor-compressor.png");
}

}  // namespace
}  // namespace ui::editor
