/*
 * Tests the knob, on/off and list controls of a parameter page, and the views that hold them,
 * against the editor's model with timers moved by hand. Values go both ways: a test writes one
 * through list and asks the control or view to update, or it acts on the control and reads the
 * model back. Animations and the pending pulse advance when a test advances the timers, so their
 * steps can be checked exactly. A change made in the model does not reach a control by itself;
 * updateFromModel() or refreshFromModel() has to follow. The last tests go through the product
 * table to check that texts fit their labels.
 */
#include "ui/editor/ParameterControlComponentComboBox.h"
#include "ui/editor/ParameterControlComponentOnOff.h"
#include "ui/editor/ParameterControlComponentSlider.h"
#include "ui/editor/ParameterView.h"
#include "ui/editor/ParameterViews.h"

#include "EditorFixture.h"

#include "catalogue/products/ProductModelTable.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>

#include <functional>

namespace ui::editor {
namespace {

using namespace ui::editor::testing;

// Section 1 of the delay: parameter 14 runs from 0 to 100.
constexpr int kDelaySection = 1;
constexpr int kAmount = 14;

class ParameterControlsTest : public EditorFixture {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on the range 0
    // to 100 when they write fixed values. The maximum may be higher, which is why some tests read
    // it from the model.
    void SetUp() override {
        connect(kMarlinDelay);
        ASSERT_EQ(model.getParameterMinimum(kDelaySection, kAmount), 0);
        ASSERT_GE(model.getParameterMaximum(kDelaySection, kAmount), 100);
    }
    // The knob takes the model's present value as its start, so a test sets that value first. The
    // factory provides the knob with its timers.
    std::unique_ptr<ParameterControlComponentSlider> makeKnob(int parameter = kAmount) {
        return std::make_unique<ParameterControlComponentSlider>(model, timers.factory(), kDelaySection, parameter,
                                                                 "Amount");
    }
    // Slider positions after each 25 ms tick until the animation stops.
    std::vector<int> animate(ParameterControlComponentSlider& knob) {
        std::vector<int> steps;
        // The limit keeps a knob that never settles from hanging the test; the longest run
        // expected below is six steps.
        for (int i = 0; i < 20; ++i) {
            timers.advanceBy(ParameterControlComponentSlider::kAnimationPeriodMs);
            const int value = (int)knob.getSlider().getValue();
            // A tick that moves nothing ends the run, and the repeated value is not recorded.
            if (!steps.empty() && steps.back() == value)
                break;
            steps.push_back(value);
        }
        return steps;
    }

    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_F(ParameterControlsTest, ControlTypeSelectsTheControl) {
    struct Case {
        int type;
        const char* kind;
    };
    // Types 3 to 5 give the same controls as 0 to 2, and the two negative types fall back to a
    // knob.
    for (const auto& c : {Case{0, "knob"}, Case{1, "on/off"}, Case{2, "combo"}, Case{3, "knob"}, Case{4, "on/off"},
                          Case{5, "combo"}, Case{-1, "knob"}, Case{-2, "knob"}}) {
        auto control = ParameterView::makeControl(model, timers.factory(), c.type, kDelaySection, kAmount, "x");
        // makeControl() hands back the common base type, so the casts find out which class was
        // made; "?" stands for none of the three.
        const char* kind = dynamic_cast<ParameterControlComponentSlider*>(control.get()) != nullptr     ? "knob"
                           : dynamic_cast<ParameterControlComponentOnOff*>(control.get()) != nullptr    ? "on/off"
                           : dynamic_cast<ParameterControlComponentComboBox*>(control.get()) != nullptr ? "combo"
                                                                                                        : "?";
        EXPECT_STREQ(kind, c.kind) << "type " << c.type;
    }
}

TEST_F(ParameterControlsTest, KnobAnimatesToTheModelValueInFiveSteps) {
    list.setParameterValue(kDelaySection, kAmount, 0);
    auto knob = makeKnob();
    // The model changes after the knob was built, so the knob still shows 0 when the update comes.
    list.setParameterValue(kDelaySection, kAmount, 100);
    knob->updateFromModel();
    // The cached value jumps to the target at once, while the slider is still at the start of its
    // way.
    EXPECT_EQ(knob->getBinding().cachedValue, 100);
    // One step is a fifth of the jump, rounded down but at least 1: 100 / 5 gives 20.
    EXPECT_EQ(animate(*knob), (std::vector<int>{20, 40, 60, 80, 100}));

    list.setParameterValue(kDelaySection, kAmount, 97);
    knob->updateFromModel();
    EXPECT_EQ(animate(*knob), (std::vector<int>{99, 98, 97}));  // a jump of 3 moves by 1

    // From 97 to 50 the jump is 47 and a step is 9. Five steps reach 52, and a sixth, shortened to
    // 2, ends on the value without running past it.
    list.setParameterValue(kDelaySection, kAmount, 50);
    knob->updateFromModel();
    EXPECT_EQ(animate(*knob), (std::vector<int>{88, 79, 70, 61, 52, 50}));  // lands exactly
    juce::String value, unit;
    model.formatParameterValue(kDelaySection, kAmount, 50, value, unit);
    EXPECT_EQ(knob->getValueLabel().getText(), value);
}

TEST_F(ParameterControlsTest, AUserTurnWritesTheModelButNotTheCachedValue) {
    list.setParameterValue(kDelaySection, kAmount, 10);
    auto knob = makeKnob();
    // The synchronous notice makes this count as a turn by the user, which is what writes to the
    // model.
    knob->getSlider().setValue(30, juce::sendNotificationSync);
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 30);
    // The cached value is the last one taken from the model by an update. A turn leaves it alone,
    // so it stays at 10 while the model already holds 30.
    EXPECT_EQ(knob->getBinding().cachedValue, 10);
    EXPECT_TRUE(knob->isPendingChange());
    juce::String value, unit;
    model.formatParameterValue(kDelaySection, kAmount, 30, value, unit);
    EXPECT_EQ(knob->getValueLabel().getText(), value);  // shown while dragging

    // The pending indicator fades and comes back while it waits.
    timers.advanceBy(ParameterControlComponentBase::kPendingPeriodMs * 3);
    EXPECT_LT(knob->getPendingAlpha(), 1.0f);

    // The slider already stands at 30 and has nowhere to move, yet the update must still end the
    // pending state.
    knob->updateFromModel();  // the pedal confirmed: same value
    EXPECT_FALSE(knob->isPendingChange());
}

// However a knob's pending change ends, its 30 ms timer stops with it: the
// pedal's value coming back, word that the edit went to a pedal that never
// answers one, or neither within a whole pulse (a disabled knob, which shows
// no pulse, within the hold); a pedal that answers has by then.
TEST_F(ParameterControlsTest, APendingChangeEndsWithItsTimer) {
    constexpr int kTimer = ParameterControlComponentBase::kPendingTimer;
    constexpr int kTick = ParameterControlComponentBase::kPendingPeriodMs;
    constexpr int kPulseTicks = 9 + 9 + ParameterControlComponentBase::kPendingHoldTicks;  // fading, back, held
    using Knob = ParameterControlComponentSlider;
    using Timer = support::loopback::ManualTimerService;
    struct Case {
        const char* how;
        bool enabled;
        // The last two cases stop one tick short of the limit, and their end function supplies the
        // tick that reaches it. This checks both that the change is not dropped early and that it
        // is not held a tick too long.
        int ticksBefore;  // still pending after as many ticks
        std::function<void(Knob&, Timer&)> end;
    };
    const Case cases[] = {
        {"the pedal's value back", true, 5, [](Knob& knob, Timer&) { knob.updateFromModel(); }},
        {"sent to a pedal that never answers", true, 5, [this](Knob&, Timer&) { model.noteEditsDelivered(); }},
        {"a whole pulse without an answer", true, kPulseTicks - 1, [](Knob&, Timer& timer) { timer.advanceBy(kTick); }},
        {"the hold of a disabled knob", false, ParameterControlComponentBase::kPendingHoldTicks - 1,
         [](Knob&, Timer& timer) { timer.advanceBy(kTick); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The case before left the model at 20. A knob built on that would see no change in the
        // turn to 20 below, and nothing would be pending.
        list.setParameterValue(kDelaySection, kAmount, 10);
        auto knob = makeKnob();
        // The knob's own timers: those of the knobs before have gone with them.
        auto& timer = *timers.made.back();
        knob->getSlider().setValue(20, juce::sendNotificationSync);
        // Disabled after the turn, so the change is already pending when the knob loses its pulse.
        knob->setEnabled(c.enabled);
        timer.advanceBy(kTick * c.ticksBefore);
        // These two stop the case if the change ended too early; the checks after the end function
        // would then pass without proving anything.
        ASSERT_TRUE(knob->isPendingChange());
        ASSERT_TRUE(timer.isRunning(kTimer));
        c.end(*knob, timer);
        EXPECT_FALSE(knob->isPendingChange());
        EXPECT_FALSE(timer.isRunning(kTimer));
    }
}

// Word that the edits went to a pedal that never answers ends every pending
// change of the page, and a knob gone hears no more of it.
TEST_F(ParameterControlsTest, WordThatTheEditsWentOutEndsEveryPendingChange) {
    list.setParameterValue(kDelaySection, kAmount, 10);
    auto first = makeKnob();
    auto second = makeKnob();
    auto gone = makeKnob();
    first->getSlider().setValue(20, juce::sendNotificationSync);
    second->getSlider().setValue(30, juce::sendNotificationSync);
    // Destroyed before the word goes out: a knob still registered with the model would be called
    // here after its end.
    gone.reset();
    ASSERT_TRUE(first->isPendingChange() && second->isPendingChange());
    model.noteEditsDelivered();
    EXPECT_FALSE(first->isPendingChange());
    EXPECT_FALSE(second->isPendingChange());
}

TEST_F(ParameterControlsTest, TypedValuesAreClampedAndBadTextKeepsTheValue) {
    list.setParameterValue(kDelaySection, kAmount, 10);
    auto knob = makeKnob();
    // Read from the model because the fixture promises just that it is 100 or more.
    const int maximum = model.getParameterMaximum(kDelaySection, kAmount);
    // Setting the label's text with a notice takes the same path as typing it. The number is
    // brought down to the maximum, and both model and slider follow.
    knob->getValueLabel().setText("100000", juce::sendNotificationSync);
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), maximum);
    EXPECT_EQ((int)knob->getSlider().getValue(), maximum);

    // Text without a number writes nothing, and the label is filled again from the model so that
    // "plenty" does not stay on show.
    knob->getValueLabel().setText("plenty", juce::sendNotificationSync);
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), maximum);
    juce::String value, unit;
    model.formatParameterValue(kDelaySection, kAmount, maximum, value, unit);
    EXPECT_EQ(knob->getValueLabel().getText(), value);
}

TEST_F(ParameterControlsTest, ArrowAndPageKeysStepTheKnob) {
    list.setParameterValue(kDelaySection, kAmount, 10);
    auto knob = makeKnob();
    // A page step is a tenth of the maximum and at least 1, so a short range still moves. With a
    // maximum of 100, page up goes from 9 to 19.
    const int page = juce::jmax(1, model.getParameterMaximum(kDelaySection, kAmount) / 10);
    EXPECT_TRUE(knob->keyPressed(juce::KeyPress(juce::KeyPress::upKey)));
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 11);
    knob->keyPressed(juce::KeyPress(juce::KeyPress::leftKey));
    knob->keyPressed(juce::KeyPress(juce::KeyPress::leftKey));
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 9);
    knob->keyPressed(juce::KeyPress(juce::KeyPress::pageUpKey));
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 9 + page);
    knob->keyPressed(juce::KeyPress(juce::KeyPress::homeKey));
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 0);
    // The knob is at its minimum, so the step is held at 0 and does not go negative.
    knob->keyPressed(juce::KeyPress(juce::KeyPress::downKey));  // cannot go below
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 0);
    // False tells JUCE that the key was not used, which lets a parent component have it.
    EXPECT_FALSE(knob->keyPressed(juce::KeyPress('a')));
}

TEST_F(ParameterControlsTest, ADoubleClickOnAnyPartOfTheKnobOpensTheValueEditor) {
    auto knob = makeKnob();
    knob->setBounds(0, 0, 124, 124);
    for (juce::Component* part : {(juce::Component*)&knob->getSlider(), (juce::Component*)&knob->getNameLabel(),
                                  (juce::Component*)knob.get()}) {
        // Closes the editor that the part before opened, so each pass has to open it again by
        // itself.
        knob->getValueLabel().hideEditor(true);
        // An event made by hand, with a click count of 2, at 5, 5 within the part.
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {5.0f, 5.0f}, {}, 0.0f, 0.0f,
                                     0.0f, 0.0f, 0.0f, part, part, juce::Time::getCurrentTime(), {5.0f, 5.0f},
                                     juce::Time::getCurrentTime(), 2, false);
        // Calling the handler directly goes round JUCE's passing of mouse events to listeners, so
        // the call below does that by hand, with the position converted to the knob's own
        // coordinates.
        part->mouseDoubleClick(event);
        if (part != knob.get())  // the control listens to its children
            knob->mouseDoubleClick(event.getEventRelativeTo(knob.get()));
        EXPECT_TRUE(knob->getValueLabel().isBeingEdited());
    }
}

// Reading and writing are not symmetric: a model value of 2 shows as on, but switching off and on
// again writes 0 and then 1, so the 2 is not restored.
TEST_F(ParameterControlsTest, OnOffShowsAnyNonZeroAsOnAndWritesZeroOrOne) {
    list.setParameterValue(kDelaySection, kAmount, 2);
    ParameterControlComponentOnOff onOff(model, timers.factory(), kDelaySection, kAmount, "Amount");
    EXPECT_TRUE(onOff.getSwitch().isOn);
    list.setParameterValue(kDelaySection, kAmount, 0);
    onOff.updateFromModel();
    EXPECT_FALSE(onOff.getSwitch().isOn);
    list.setParameterValue(kDelaySection, kAmount, 2);
    onOff.updateFromModel();
    EXPECT_TRUE(onOff.getSwitch().isOn);

    // Handing over the switch's command id stands in for a click, without running the message
    // loop.
    onOff.handleCommandMessage(onOff.getSwitch().commandId);
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 0);
    onOff.handleCommandMessage(onOff.getSwitch().commandId);
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 1);
    onOff.handleCommandMessage(onOff.getSwitch().commandId + 1);  // not its switch
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 1);
    EXPECT_TRUE(onOff.keyPressed(juce::KeyPress(juce::KeyPress::spaceKey)));
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 0);
    // Once disabled, the control has to refuse both ways in itself, because the handlers are
    // called directly here. The value stays at 0, where a toggle would have made it 1.
    onOff.setEnabled(false);
    onOff.handleCommandMessage(onOff.getSwitch().commandId);
    onOff.keyPressed(juce::KeyPress(juce::KeyPress::spaceKey));
    EXPECT_EQ(model.getParameterValue(kDelaySection, kAmount), 0);
}

TEST_F(ParameterControlsTest, ComboListsEveryValueWithItsUnit) {
    const int s = 0;
    const int p = 3;  // the bypass mode: a list of options
    ParameterControlComponentComboBox combo(model, timers.factory(), s, p, "Bypass");
    auto& box = combo.getComboBox();
    const int minimum = model.getParameterMinimum(s, p);
    const int maximum = model.getParameterMaximum(s, p);
    // One item for each value, both ends included, hence the + 1.
    EXPECT_EQ(box.getNumItems(), maximum - minimum + 1);
    // An item id is the value plus one, since JUCE keeps id 0 for nothing selected. Value 0 is
    // therefore item 1.
    EXPECT_EQ(box.getSelectedId(), model.getParameterValue(s, p) + 1);
    box.setSelectedId(maximum + 1, juce::sendNotificationSync);
    EXPECT_EQ(model.getParameterValue(s, p), maximum);
    list.setParameterValue(s, p, minimum);
    combo.updateFromModel();
    EXPECT_EQ(box.getSelectedId(), minimum + 1);
}

TEST_F(ParameterControlsTest, ComboWithMinusOneHasNoItemForIt) {
    // The bypass-mode list, widened to start at -1.
    auto* entry = list.getCurrentSlotPresetModel()->getCurrentEffectSection(0)->getEntry(3);
    ASSERT_NE(entry, nullptr);
    // The definition is copied before its minimum is changed, so the original object stays as it
    // was. The entry then points at the copy, which therefore has to outlive the combo box below.
    auto widened = *entry->definition;
    widened.min = -1;
    entry->definition = &widened;
    list.setParameterValue(0, 3, -1);
    ASSERT_EQ(model.getParameterValue(0, 3), -1);

    ParameterControlComponentComboBox combo(model, timers.factory(), 0, 3, "Bypass");
    auto& box = combo.getComboBox();
    ASSERT_GT(box.getNumItems(), 0);
    for (int item = 0; item < box.getNumItems(); ++item)
        EXPECT_GT(box.getItemId(item), 0);
    // With the rule id = value + 1, the value -1 would need id 0, which JUCE does not allow for an
    // item. At most the values from 0 to the maximum can be listed, which is the maximum plus one.
    EXPECT_LE(box.getNumItems(), widened.max + 1);
    EXPECT_EQ(box.getSelectedId(), 0);  // -1 shows no selection
}

TEST_F(ParameterControlsTest, ViewBuildsItsGroupAndRefreshesOnlyChangedControls) {
    // The layout has to be rebuilt and given a size before the view is made, because the view
    // places its controls by the layout's groups.
    layout.rebuild();
    layout.setSize(800, 700);
    ParameterView view(model, layout, timers.factory(), kDelaySection, -1);
    view.setSize(640, 500);
    const EditorLayoutModel::ControlGroup* found = nullptr;
    // Takes the first group of the section, which is the one a view made with subsection -1 is
    // expected to show.
    for (const auto* candidate : layout.getControlGroups())
        if (candidate->section == kDelaySection && found == nullptr)
            found = candidate;
    ASSERT_NE(found, nullptr);
    const auto& group = *found;
    // Has to hold before the loop, which pairs control i with placement i.
    ASSERT_EQ(view.getControls().size(), group.placements.size());
    for (int i = 0; i < view.getControls().size(); ++i) {
        EXPECT_EQ(view.getControls()[i]->getBounds(), group.placements[i].cell);
        EXPECT_EQ(view.getControls()[i]->getBinding().parameter, group.placements[i].parameterId);
    }
    EXPECT_EQ(view.getContent().getHeight(), group.contentHeight);

    // One value changes in the model: only its control animates.
    auto* changed = view.getControls()[0];
    const auto& binding = changed->getBinding();
    // Goes to the other end of the range, so the new value differs from the old one wherever the
    // range has more than one value.
    const int newValue = binding.cachedValue == binding.minimum ? binding.maximum : binding.minimum;
    list.setParameterValue(binding.section, binding.parameter, newValue);
    // A control gets its timers when it is made, so an unchanged count after the refresh shows
    // that controls were updated in place and not built again.
    const auto runningBefore = timers.made.size();
    view.refreshFromModel();
    EXPECT_EQ(changed->getBinding().cachedValue, newValue);
    for (int i = 1; i < view.getControls().size(); ++i)
        EXPECT_EQ(view.getControls()[i]->getBinding().cachedValue,
                  model.getParameterValue(kDelaySection, view.getControls()[i]->getBinding().parameter));
    EXPECT_EQ(timers.made.size(), runningBefore);
    int animating = 0;
    for (auto* timer : timers.made)
        animating += timer->isRunning(ParameterControlComponentSlider::kAnimationTimer) ? 1 : 0;
    // At most one and not exactly one, because the first control need not be a knob and then has
    // no animation to run.
    EXPECT_LE(animating, 1);
}

// A knob the user turned, whose value the model then loses again (an edit
// dropped), turns back on the view's refresh, though the model holds the
// value the knob last took from it.
TEST_F(ParameterControlsTest, AKnobTurnedByTheUserTurnsBackWhenTheModelDropsTheTurn) {
    layout.rebuild();
    layout.setSize(800, 700);
    ParameterView view(model, layout, timers.factory(), kDelaySection, -1);
    ParameterControlComponentSlider* knob = nullptr;
    for (auto* control : view.getControls())
        if (knob == nullptr)
            knob = dynamic_cast<ParameterControlComponentSlider*>(control);
    ASSERT_NE(knob, nullptr);
    const auto& binding = knob->getBinding();
    // With a single possible value there would be nothing to turn to.
    ASSERT_GT(binding.maximum, binding.minimum);
    const int held = binding.cachedValue;
    const int turned = held == binding.minimum ? binding.maximum : binding.minimum;

    knob->getSlider().setValue(turned, juce::sendNotificationSync);
    ASSERT_EQ(model.getParameterValue(binding.section, binding.parameter), turned);
    // The model is back at the value the knob has cached. Comparing cached and model values would
    // find no difference, so the refresh has to ask what the knob shows.
    list.setParameterValue(binding.section, binding.parameter, held);
    EXPECT_FALSE(knob->showsValue(held));
    view.refreshFromModel();
    // The way back is animated like any other update, so the slider has to be let run before it is
    // read.
    animate(*knob);
    EXPECT_EQ((int)knob->getSlider().getValue(), held);
    EXPECT_TRUE(knob->showsValue(held));
    juce::String value, unit;
    model.formatParameterValue(binding.section, binding.parameter, held, value, unit);
    EXPECT_EQ(knob->getValueLabel().getText(), value);
}

// No group matches section 99. The view then has no controls and hides its viewport, and neither
// building nor sizing it may fail.
TEST_F(ParameterControlsTest, AnUnknownGroupGivesAnEmptyView) {
    layout.rebuild();
    ParameterView view(model, layout, timers.factory(), 99, -1);
    view.setSize(300, 300);
    EXPECT_TRUE(view.getControls().isEmpty());
    EXPECT_FALSE(view.getViewport().isVisible());
}

TEST_F(ParameterControlsTest, AKnobThatSwitchesOthersOffDisablesThemInEveryView) {
    auto& slot = *list.getCurrentSlotPresetModel();
    auto* section = slot.getCurrentEffectSection(kDelaySection);
    int p = 0;  // a shown parameter that can take the value 2, made a knob
    // The test sets p to 1 and then to 2, so both values have to lie within its range.
    while (p < model.getSectionParameterCount(kDelaySection) &&
           (!model.isParameterVisible(kDelaySection, p) || model.getParameterMaximum(kDelaySection, p) < 2 ||
            model.getParameterMinimum(kDelaySection, p) > 1))
        ++p;
    int q = 0;  // another shown parameter
    while (q < model.getSectionParameterCount(kDelaySection) && (q == p || !model.isParameterVisible(kDelaySection, q)))
        ++q;
    // Either search stops at the parameter count if nothing fits, and that number is no valid
    // parameter.
    ASSERT_LT(p, model.getSectionParameterCount(kDelaySection));
    ASSERT_LT(q, model.getSectionParameterCount(kDelaySection));
    // Value 2 of parameter p switches parameter q off.
    section->dependencies = {{p, {q}, {2}}};
    // Type 0 is the one that makes a knob. The pair goes in front, ahead of one that p may already
    // have.
    section->parameterPairs.insert(section->parameterPairs.begin(), {p, 0});
    // Starts at 1, a value that leaves q switched on, so that the change to 2 is what disables it.
    list.setParameterValue(kDelaySection, p, 1);
    // Comes after the changes to the section, so that the layout is built with them.
    layout.rebuild();
    layout.setSize(800, 700);
    ParameterViews views(model, layout, timers.factory());
    auto* first = views.createView(kDelaySection, -1);
    auto* second = views.createView(kDelaySection, -1);
    // Returns null if the view has no control for the parameter, which the asserts below check
    // before the results are used.
    auto find = [](ParameterView* view, int parameter) -> ParameterControlComponentBase* {
        for (auto* control : view->getControls())
            if (control->getBinding().parameter == parameter)
                return control;
        return nullptr;
    };
    auto* trigger = dynamic_cast<ParameterControlComponentSlider*>(find(first, p));
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(find(second, q), nullptr);
    EXPECT_TRUE(find(second, q)->isEnabled());

    // The model knows at once that q is off; the controls follow later, by messages.
    trigger->getSlider().setValue(2, juce::sendNotificationSync);
    ASSERT_EQ(model.getParameterValue(kDelaySection, p), 2);
    ASSERT_TRUE(model.isParameterSwitchedOff(kDelaySection, q));
    // Two messages are needed. The trigger's reaches its view but leaves q enabled, and the first
    // view's then updates both views, though nothing is dispatched for the second one here.
    trigger->dispatchPendingMessages();
    EXPECT_TRUE(find(second, q)->isEnabled());  // the views' pass runs on the next message
    first->dispatchPendingMessages();
    EXPECT_FALSE(find(first, q)->isEnabled());
    EXPECT_FALSE(find(second, q)->isEnabled());
}

// The room a label has for its text, inside its border.
int textRoom(const juce::Label& label) {
    // Depends on the label's present bounds, so the view must have been given its size before this
    // is called.
    return label.getBorderSize().subtractedFrom(label.getLocalBounds()).getWidth();
}

// Every text a control of any effect's page shows in its place, a list's
// names and a knob's values, shows whole at its font's own width: a text
// wider than its field is squeezed and then cut short with an ellipsis.
TEST_F(ParameterControlsTest, EveryValueShowsWholeInItsControl) {
    // Counted so that a table or layout that yields no controls cannot pass as a success; the
    // totals are checked at the end.
    int lists = 0, knobs = 0;
    for (const auto& product : catalogue::products::productModelTable()) {
        if (!product.hasEditor)
            continue;
        connect(static_cast<uint16_t>(product.productId));
        for (const auto& effect : product.effectTypeNames) {
            auto* slot = list.getCurrentSlotPresetModel();
            // An effect that cannot be selected in the current slot is passed over and not counted
            // as a failure.
            if (slot == nullptr || !slot->selectEffect(effect))
                continue;
            // Each effect brings its own groups. The views made from them end within the loop
            // body, before the next rebuild.
            layout.rebuild();
            layout.setSize(640, 700);
            for (const auto* group : layout.getControlGroups()) {
                ParameterView view(model, layout, timers.factory(), group->section, group->subsection);
                view.setSize(640, 700);
                for (auto* control : view.getControls()) {
                    const auto& b = control->getBinding();
                    const auto where = juce::String(product.productId) + " " + effect + " / " +
                                       model.getParameterName(b.section, b.parameter) + ": ";
                    // The font's natural width is compared with the room inside the border, so
                    // squeezing by the label does not hide a text that is too wide.
                    const auto fits = [&](const juce::Label& label, const juce::String& text) {
                        EXPECT_LE(label.getFont().getStringWidthFloat(text), static_cast<float>(textRoom(label)))
                            << where << text;
                    };
                    if (auto* combo = dynamic_cast<ParameterControlComponentComboBox*>(control)) {
                        auto& box = combo->getComboBox();
                        // The box shows its choice in a label of its own.
                        const juce::Label* shown = nullptr;
                        for (auto* child : box.getChildren())
                            if (auto* label = dynamic_cast<const juce::Label*>(child))
                                shown = label;
                        ASSERT_NE(shown, nullptr) << where;
                        for (int item = 0; item < box.getNumItems(); ++item)
                            fits(*shown, box.getItemText(item));
                        ++lists;
                    } else if (auto* knob = dynamic_cast<ParameterControlComponentSlider*>(control)) {
                        // Taken in 64 bits because the difference of two int limits can overflow,
                        // and so can v when the last step goes past the maximum.
                        const int64_t span = static_cast<int64_t>(b.maximum) - b.minimum;
                        // Keeps a wide range to a sample: a span of 100 is tried value by value,
                        // while a span of 2500 goes in steps of 2 and tries 1251 values.
                        const int64_t step = juce::jmax<int64_t>(1, span / 1000);
                        for (int64_t v = b.minimum; v <= b.maximum; v += step) {
                            juce::String value, unit;
                            model.formatParameterValue(b.section, b.parameter, static_cast<int>(v), value, unit);
                            fits(knob->getValueLabel(), value);
                            fits(knob->getUnitLabel(), unit);
                        }
                        ++knobs;
                    }
                }
            }
        }
    }
    EXPECT_GT(lists, 100);
    EXPECT_GT(knobs, 500);
}

// A knob's value is drawn at the full size while the widest text it shows
// fits, and smaller, never squeezed, when it does not.
TEST_F(ParameterControlsTest, AKnobsValueFontFitsItsWidestText) {
    // The arguments are the full height, the room and the text's width at full height. A text that
    // just fills the room keeps the full size; one twice as wide, 118 in 59, gets half the height,
    // 14.
    EXPECT_FLOAT_EQ(ParameterControlComponentSlider::valueFontHeight(28.0f, 59.0f, 40.0f), 28.0f);
    EXPECT_FLOAT_EQ(ParameterControlComponentSlider::valueFontHeight(28.0f, 59.0f, 59.0f), 28.0f);
    EXPECT_FLOAT_EQ(ParameterControlComponentSlider::valueFontHeight(28.0f, 59.0f, 118.0f), 14.0f);

    // A pedalboard's doubler: its mode is a list shown on a knob.
    connect(kPalisadeV1);
    ASSERT_TRUE(list.getCurrentSlotPresetModel()->selectEffect("Lantern Tandem 2 Doubler"));
    layout.rebuild();
    layout.setSize(640, 700);
    const EditorLayoutModel::ControlGroup* group = nullptr;
    int mode = -1;
    // The parameter is found by its shown name, and the group is kept with it because the view is
    // built from the group's section and subsection.
    for (const auto* each : layout.getControlGroups())
        for (const auto& placement : each->placements)
            if (placement.name == "Doubler Mode") {
                group = each;
                mode = placement.parameterId;
            }
    ASSERT_NE(group, nullptr);
    // Set before the view is built, so the knob starts with this text and needs no animation.
    list.setParameterValue(group->section, mode, 1);  // "Double", its widest
    ParameterView view(model, layout, timers.factory(), group->section, group->subsection);
    view.setSize(640, 700);
    for (auto* control : view.getControls())
        if (auto* knob = dynamic_cast<ParameterControlComponentSlider*>(control);
            knob != nullptr && control->getBinding().parameter == mode) {
            EXPECT_EQ(knob->getValueLabel().getText(), "Double");
            // 28 is the full height from the checks above, so anything below it shows that the
            // font was reduced for this knob.
            EXPECT_LT(knob->getValueLabel().getFont().getHeight(), 28.0f);
        }
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(view, juce::Colour(0xff16323f)), "editor-list-on-a-knob.png"));
}
}  // namespace
}  // namespace ui::editor
