#pragma once

#include "framework/xml/XmlRecord.h"

#include <juce_core/juce_core.h>

namespace appdatabase {

// Common part of the backend entities: rows of the content tables held by
// reference-counted pointers and shared between the content cache and pages.
class BE_Base : public juce::ReferenceCountedObject {
public:
    BE_Base() = default;
    ~BE_Base() override = default;

    virtual void markModified() { modified = true; }

    // Instrument segment masks.
    static constexpr int kSegmentNone = 0;
    static constexpr int kSegmentGuitar = 1;
    static constexpr int kSegmentBass = 2;
    static constexpr int kSegmentBoth = 3;

    // Merges an instrument class into `segments`: "guitar" or "bass", compared
    // exactly; any other text leaves the mask as it is.
    void addSegment(const juce::String& segmentClass);
    // Merges a mask: an empty mask takes the value whatever it is; a guitar or
    // bass mask becomes both when the other class comes; any other mask stays.
    void addSegment(int segmentMask);

    juce::String name;
    juce::String description;
    juce::Time created;
    juce::Time updated;
    juce::Time graphicsUpdated;
    bool modified = false;
    int segments = kSegmentNone;

protected:
    // Fills name, description, created and updated from a content-service record.
    explicit BE_Base(const juce::XmlElement& record);
    explicit BE_Base(const framework::xml::XmlRecord& record);

    // Fields of a content record are child elements named "a:" + field; of
    // one read as a record, its fields of that name.
    static juce::String textField(const juce::XmlElement& record, const char* field);
    static juce::String textField(const framework::xml::XmlRecord& record, const char* field);
    // Leading blanks and sign, then the leading digits; 0 when there are none.
    static int intFromText(const juce::String& text);
    // intFromText of the field's text.
    static int intField(const juce::XmlElement& record, const char* field);
    static int intField(const framework::xml::XmlRecord& record, const char* field);
    // Set only for the exact text "true".
    static bool flagField(const juce::XmlElement& record, const char* field);
    static bool flagField(const framework::xml::XmlRecord& record, const char* field);
    static juce::Time stampField(const framework::xml::XmlRecord& record, const char* field);
};

}  // namespace appdatabase
