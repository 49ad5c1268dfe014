/*
 * Walks a component tree depth first and adds what it finds to the running totals, so calling
 * collect on several parents sums them up.
 */
#include "ui/PictureButtons.h"

#include <typeinfo>

namespace uitest {

void PictureButtons::collect(const juce::Component& parent) {
    for (auto* child : parent.getChildren()) {
        auto* button = dynamic_cast<juce::Button*>(child);
        if (button != nullptr &&
            (dynamic_cast<juce::ImageButton*>(button) != nullptr || button->getButtonText().trim().isEmpty())) {
            ++count;
            if (button->getTooltip().trim().isEmpty())
                withoutTooltip.add(juce::String(typeid(*button).name()) + " at " + button->getBounds().toString() +
                                   " in " + typeid(parent).name());
        }
        // Buttons are searched too, as they can hold children.
        collect(*child);
    }
}

}  // namespace uitest
