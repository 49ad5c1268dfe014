/*
 * Reads the fields that the content entities share out of a service record, and merges instrument
 * masks into one value. A derived constructor first runs a base constructor here, then calls the
 * field helpers for its own members. The number, flag and date helpers all go through textField,
 * so a missing field reaches them as empty text and not as an error.
 */
#include "appdatabase/BE_Base.h"

#include "appdatabase/ContentRecordText.h"
#include "appdatabase/Stamp.h"

#include <cstdlib>

namespace appdatabase {

BE_Base::BE_Base(const juce::XmlElement& record) : BE_Base(framework::xml::XmlRecord::of(record)) {}

BE_Base::BE_Base(const framework::xml::XmlRecord& record)
    : name(textField(record, "Name")),
      description(textField(record, "Description")),
      created(stampField(record, "Created")),
      updated(stampField(record, "Updated")) {}

void BE_Base::addSegment(const juce::String& segmentClass) {
    if (segmentClass == "guitar")
        addSegment(kSegmentGuitar);
    else if (segmentClass == "bass")
        addSegment(kSegmentBass);
}

void BE_Base::addSegment(int segmentMask) {
    // Starting from none, adding bass gives 2 and then adding guitar gives 3; from there the
    // default branch keeps 3 whatever is added.
    switch (segments) {
        case kSegmentNone:
            segments = segmentMask;
            break;
        case kSegmentGuitar:
            segments = segmentMask == kSegmentBass ? kSegmentBoth : kSegmentGuitar;
            break;
        case kSegmentBass:
            segments = segmentMask == kSegmentGuitar ? kSegmentBoth : kSegmentBass;
            break;
        default:
            break;
    }
}

juce::String BE_Base::textField(const juce::XmlElement& record, const char* field) {
    return getChildElementText(record, "a:", field);
}

juce::String BE_Base::textField(const framework::xml::XmlRecord& record, const char* field) {
    return getFieldText(record, "a:", field);
}

int BE_Base::intFromText(const juce::String& text) {
    // A missing field gives 0, so callers cannot tell it from a field that holds 0; "12abc" gives
    // 12.
    return static_cast<int>(std::atol(text.toRawUTF8()));
}

int BE_Base::intField(const juce::XmlElement& record, const char* field) {
    return intFromText(textField(record, field));
}

int BE_Base::intField(const framework::xml::XmlRecord& record, const char* field) {
    return intFromText(textField(record, field));
}

bool BE_Base::flagField(const juce::XmlElement& record, const char* field) {
    // The text arrives trimmed, so " true " counts, but "True" and "1" do not.
    return textField(record, field) == "true";
}

bool BE_Base::flagField(const framework::xml::XmlRecord& record, const char* field) {
    return textField(record, field) == "true";
}

juce::Time BE_Base::stampField(const framework::xml::XmlRecord& record, const char* field) {
    return Stamp::parse(textField(record, field));
}

}  // namespace appdatabase
