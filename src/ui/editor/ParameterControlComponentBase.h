#pragma once

#include "ui/editor/EditorTimers.h"
#include "ui/editor/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui::editor {

// A control bound to one parameter of the edited SonoCraft. A user change goes
// into the model at once; the cached value is left for the page's refresh to
// find the difference, or the control showing a value the model lost again. Every change (user or model) is broadcast
// to the view. Mouse events of the children reach the control too.
//
// A knob's user change is pending until the pedal has it: its value coming
// back (updateFromModel) or word that it went to a pedal that never answers
// an edit ends the mark; with neither, the mark ends with its first hold, a
// whole pulse after the change, as a pedal that answers has done so by then.
class ParameterControlComponentBase : public juce::Component,
                                      public juce::ChangeBroadcaster,
                                      private EditorModel::DeliveryListener {
public:
    static constexpr int kPendingTimer = 1;
    static constexpr int kPendingPeriodMs = 30;
    static constexpr int kPendingHoldTicks = 18;

    ParameterControlComponentBase(EditorModel& model, const TimerFactory& timers, int section, int parameter,
                                  const juce::String& name);
    ~ParameterControlComponentBase() override;

    virtual void valueChangedByUser() = 0;
    virtual void updateFromModel() = 0;
    // Whether the control shows that value, or is on its way to it: after a
    // user change the model has lost again (an edit dropped) it does not.
    virtual bool showsValue(int value) const = 0;

    void refreshModifierRanges();
    ParameterBinding& getBinding() { return binding; }
    const ParameterBinding& getBinding() const { return binding; }
    bool hasVisibleModifierLink() const;

    bool isPendingChange() const { return pendingChange; }
    float getPendingAlpha() const { return pendingAlpha; }

    void mouseEnter(const juce::MouseEvent&) override {}
    void mouseExit(const juce::MouseEvent&) override {}
    void enablementChanged() override { repaint(); }

    int isOnlyVisibleInTheZaziredArive = 0;

    // The mapped-parameter icon's width at that height (the picture's proportions).
    int iconWidthFor(int iconHeight) const;

protected:
    // Restarts the pending-change indicator after a user change that changed the model.
    void startPendingChange();
    void stopPendingChange();
    virtual void timerFired(int timerId);
    void paintIcon(juce::Graphics& g, juce::Colour enabledColour, juce::Colour disabledColour) const;
    // Called by the subclasses' resized() with the icon's place.
    void setIconBounds(juce::Rectangle<int> bounds);
    void listenToChildren();

    EditorModel& model;
    ParameterBinding binding;
    std::unique_ptr<TimerService> timers;

private:
    void editsDelivered() override { stopPendingChange(); }
    void pendingTick();

    juce::Image iconImage;
    juce::Image scaledIcon;
    juce::Rectangle<int> iconBounds;
    bool pendingChange = false;
    bool pendingFalling = true;
    float pendingAlpha = 1.0f;
    int pendingHold = 0;
};

}  // namespace ui::editor
