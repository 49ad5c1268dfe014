/*
 * Builds a column of buttons that each send one message to the event sink, beside a read-only text
 * area. The constructor's table pairs each caption with its sending function, and the click
 * handlers keep copies of those functions. The first button asks before it sends; the others send
 * at once.
 */
#include "developer/ZaziredAriveOptionsComponent.h"

#include "events/ApplicationMessages.h"
#include "developer/DeveloperStyle.h"
#include "ui/pages/CalibrateExpressionPedalMaxMessage.h"
#include "ui/pages/CalibrateExpressionPedalMinMessage.h"

#include <functional>

namespace developer {

namespace {

// Hides the message type behind one function type, so that different messages fit in one table.
// Message must be default-constructible, and it lives only for the duration of handleEvent().
template <typename Message>
std::function<void(device::EventSinkIf&)> sender() {
    return [](device::EventSinkIf& sink) {
        const Message message;
        sink.handleEvent(message);
    };
}

}  // namespace

ZaziredAriveOptionsComponent::ZaziredAriveOptionsComponent(device::EventSinkIf& eventSink) : events(eventSink) {
    addAndMakeVisible(outputText);
    // The second argument turns word wrap off, so long lines keep their shape.
    outputText.setMultiLine(true, false);
    outputText.setReadOnly(true);
    outputText.setCaretVisible(false);
    // Set before text is added, since setFont() applies only to text inserted afterwards.
    outputText.setFont(style::consoleFont());
    outputText.setLineSpacing(1.15f);
    outputText.setColour(juce::TextEditor::backgroundColourId, style::kViewBackground);
    outputText.setColour(juce::TextEditor::textColourId, style::kText);

    // A table with fewer than kButtonCount entries still compiles, but the rest would have a null
    // caption and an empty function.
    const std::array<std::pair<const char*, std::function<void(device::EventSinkIf&)>>, kButtonCount> table{{
        {"Erase user page", sender<events::EraseUserPageMessage>()},
        {"Retransmit DSP Coefs", sender<events::RetransmitDspCoefsMessage>()},
        {"Calibrate Hall Sensor 10kg", sender<events::CalibrateHallSensorMessage>()},
        {"Calibrate Hall from idle", sender<events::CalibrateHallIdleMessage>()},
        {"Calibrate All Hall from idle", sender<events::CalibrateAllHallIdleMessage>()},
        {"Calibrate Exp Pedal 2. 'Toe Down'", sender<ui::CalibrateExpressionPedalMaxMessage>()},
        {"Calibrate Exp Pedal 1. 'Heel Down'", sender<ui::CalibrateExpressionPedalMinMessage>()},
    }};
    for (size_t i = 0; i < table.size(); ++i) {
        auto& button = buttons[i];
        button = std::make_unique<ui::WhiteButton>(table[i].first);
        button->setButtonText(table[i].first);
        addAndMakeVisible(*button);
        auto send = table[i].second;
        // Chosen by position, not by message: the erase entry must stay first, or it would be sent
        // without a question.
        if (i == 0) {
            // Erasing wipes the pedal's user presets.
            button->onClick = [this, send] {
                confirmAction(
                    "Erase user page", "Every user preset stored in the connected pedal is erased. Continue?",
                    [safeThis = juce::Component::SafePointer(this), send] {
                        if (safeThis != nullptr)
                            send(safeThis->events);
                    },
                    nullptr);
            };
        } else {
            // The button belongs to this view, so a plain this is enough here.
            button->onClick = [this, send] { send(events); };
        }
    }
}

ZaziredAriveOptionsComponent::~ZaziredAriveOptionsComponent() = default;

void ZaziredAriveOptionsComponent::appendText(const juce::String& text) {
    outputText.insertTextAtCaret(text);
}

void ZaziredAriveOptionsComponent::paint(juce::Graphics& g) {
    g.fillAll(style::kViewBackground);
}

void ZaziredAriveOptionsComponent::resized() {
    // Buttons are 35 high with gaps of 18, so their tops are at 18, 71, 124 and so on.
    int y = 18;
    for (auto& button : buttons) {
        button->setBounds(18, y, 240, 35);
        y = button->getBottom() + 18;
    }
    const auto& first = *buttons.front();
    // The text area starts at 18 + 240 + 18 = 276; in a view 800 wide it is 506 wide and ends 18
    // short of the edge.
    outputText.setBounds(first.getX() + first.getWidth() + 18, 18, getWidth() - first.getX() - first.getWidth() - 36,
                         getHeight() - 36);
}

}  // namespace developer
