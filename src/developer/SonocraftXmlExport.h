#pragma once

#include "appdatabase/BE_Sonocraft.h"
#include "model/AppModel.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace developer {

// Writes the SonoCraft open in the editor as one content-service record (the
// form BE_Sonocraft reads from a download) followed by its checksum comment,
// into a file of the export folder. The file is replaced as a whole or not at
// all. Message thread.
class SonocraftXmlExport {
public:
    static constexpr const char* kDataNamespace = "http://sonocraft.example/content/data";
    static constexpr const char* kRecordTag = "a:CmsSonocraftFull";

    struct Outcome {
        bool written = false;
        juce::File file;
        juce::String text;  // the file's path, or why nothing was written
    };

    explicit SonocraftXmlExport(model::AppModel& model) : model(model) {}

    // The SonoCraft the editor edits, whatever the library has selected since,
    // with its values as edited, under the artist and title given; the id is
    // the edited one's or the placeholder of a new SonoCraft.
    Outcome exportEdited(const juce::String& artistName, const juce::String& title, const juce::String& sonocraftId,
                         const juce::File& folder);

    // The record of the preset (its artist given by id), as a download carries it.
    static std::unique_ptr<juce::XmlElement> makeRecord(const appdatabase::BE_Sonocraft& sonocraft,
                                                        const juce::String& artistId);
    // The record as text with CR LF line ends, then its checksum comment.
    static juce::String toChecksummedText(const juce::XmlElement& record);
    // "<artist> - <title>.xml", with the characters no file name may hold replaced.
    static juce::String fileNameFor(const juce::String& artistName, const juce::String& title);
    // Writes the text into a temporary file beside the target, then moves it there.
    static bool replaceFileAtomically(const juce::File& target, const juce::String& text);

private:
    // The id of the stored artist of that name; the name itself for an artist the library does not know yet.
    juce::String artistIdFor(const juce::String& artistName, const appdatabase::BE_Sonocraft& edited);

    model::AppModel& model;
};

}  // namespace developer
