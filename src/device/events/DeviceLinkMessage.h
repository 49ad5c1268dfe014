#pragma once

#include <juce_events/juce_events.h>

namespace device {

// Base of every event the device link reports to the application: a JUCE
// message with an integer type id that can describe itself for the logs.
class DeviceLinkMessage : public juce::Message {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<DeviceLinkMessage>;

    int getType() const { return type; }

    // The class name; events with fields worth logging override it with the
    // data form (see `dataFormHeader`).
    virtual juce::String toString() const;

protected:
    DeviceLinkMessage(int type, const char* className);

    // The millisecond counter, ":" and the class text; the caller appends
    // one "\n<label> = <value>" line per field.
    static juce::String dataFormHeader(const char* classText);

private:
    const int type;
    const char* const className;
};

}  // namespace device
