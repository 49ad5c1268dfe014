/*
 * Turns the SonoCraft being edited into a checksummed XML file. exportEdited copies it, overrides
 * the copy's id, title, update time and data, and has makeRecord build the XML tree.
 * toChecksummedText turns that tree into text and appends a digest of it, and
 * replaceFileAtomically stores the result. The digest belongs to that exact text, so a change to
 * the content has to come before toChecksummedText, not after it.
 */
#include "developer/SonocraftXmlExport.h"

#include "appdatabase/Stamp.h"
#include "developer/XmlChecksum.h"
#include "device/sysex/SysexFrame.h"
#include "model/PresetImage.h"

namespace developer {

namespace {

// The preset frame of a content record: a SysEx frame around the data blob.
constexpr uint8_t kPresetFrameCommand = 0x01;

void addField(juce::XmlElement& record, const char* tag, const juce::String& value) {
    record.createNewChildElement(tag)->addTextElement(value);
}

}  // namespace

std::unique_ptr<juce::XmlElement> SonocraftXmlExport::makeRecord(const appdatabase::BE_Sonocraft& sonocraft,
                                                                 const juce::String& artistId) {
    auto record = std::make_unique<juce::XmlElement>(kRecordTag);
    // Binds the "a:" prefix that every tag of the record uses; a namespace-aware parser rejects
    // the prefix without it.
    record->setAttribute("xmlns:a", kDataNamespace);
    const auto* data = static_cast<const uint8_t*>(sonocraft.data.getData());
    const auto frame =
        device::makeSysexFrame(0, kPresetFrameCommand, device::ByteArray(data, data + sonocraft.data.getSize()));
    addField(*record, "a:Id", sonocraft.id);
    addField(*record, "a:Name", sonocraft.name);
    addField(*record, "a:Description", sonocraft.description);
    addField(*record, "a:Created", appdatabase::Stamp::fromTime(sonocraft.created));
    addField(*record, "a:Updated", appdatabase::Stamp::fromTime(sonocraft.updated));
    addField(*record, "a:ArtistId", artistId);
    addField(*record, "a:ProductId", juce::String(sonocraft.productId));
    addField(*record, "a:EffectId", juce::String(sonocraft.effectId));
    addField(*record, "a:SonocraftEffectName", sonocraft.sonocraftEffectName);
    addField(*record, "a:Segment", sonocraft.segment);
    // The frame is binary and XML text cannot carry arbitrary bytes, hence Base64.
    addField(*record, "a:SysexData", juce::Base64::toBase64(frame.data(), frame.size()));
    addField(*record, "a:Featured", sonocraft.isFeatured ? "true" : "false");
    addField(*record, "a:VideoHeadline", sonocraft.videoHeadline);
    addField(*record, "a:VideoYoutubeId", sonocraft.youtubeId);
    addField(*record, "a:VideoDescription", sonocraft.videoDescription);
    addField(*record, "a:SoundCloudId", sonocraft.soundcloudId);
    addField(*record, "a:SoundCloudType", sonocraft.soundcloudType);
    return record;
}

juce::String SonocraftXmlExport::toChecksummedText(const juce::XmlElement& record) {
    juce::XmlElement::TextFormat format;
    format.newLineChars = "\r\n";
    // The largest int as wrap length keeps the writer from breaking a long start tag over several
    // lines.
    format.lineWrapLength = 0x7fffffff;
    // The digest covers everything before the marker, XML header included, which is the part
    // XmlChecksum::matches cuts out to compare. That search takes the first marker it finds; a
    // description containing the marker does no harm, since the XML writer escapes its "<". The
    // last CR LF follows the end mark and is not digested.
    const auto content = record.toString(format);
    return content + XmlChecksum::kMarker + XmlChecksum::digestOf(content) + XmlChecksum::kEndMark + "\r\n";
}

juce::String SonocraftXmlExport::fileNameFor(const juce::String& artistName, const juce::String& title) {
    // Illegal characters are dropped and a long name is shortened before ".xml" is added, so the
    // extension survives. Titles "Slow/Fast" and "SlowFast" by one artist give the same file, and
    // the later export replaces the earlier.
    return juce::File::createLegalFileName(artistName.trim() + " - " + title.trim()) + ".xml";
}

bool SonocraftXmlExport::replaceFileAtomically(const juce::File& target, const juce::String& text) {
    juce::TemporaryFile temporary(target);
    {
        juce::FileOutputStream stream(temporary.getFile());
        // Written as UTF-8 without a byte-order mark and with line ends left alone, because the
        // digest was taken over those bytes.
        if (!stream.openedOk() || !stream.writeText(text, false, false, nullptr))
            return false;
        // Buffered bytes may reach the disk only here, so a full disk can show up as late as this
        // flush. The block then closes the stream before the move, as Windows does not move a file
        // that is still open.
        stream.flush();
        if (stream.getStatus().failed())
            return false;
    }
    return temporary.overwriteTargetFileWithTemporary();
}

juce::String SonocraftXmlExport::artistIdFor(const juce::String& artistName, const appdatabase::BE_Sonocraft& edited) {
    // An unchanged artist name keeps the edited SonoCraft's own creator id without a storage
    // query. Otherwise the first stored artist with exactly this name, case included, supplies it.
    if (edited.artist != nullptr && edited.artist->name == artistName)
        return edited.creatorId;
    appdatabase::ArtistList artists;
    model.getStorage().getArtists(artists);
    for (const auto* artist : artists)
        if (artist != nullptr && artist->name == artistName)
            return artist->creatorId;
    return artistName;
}

SonocraftXmlExport::Outcome SonocraftXmlExport::exportEdited(const juce::String& artistName, const juce::String& title,
                                                             const juce::String& sonocraftId,
                                                             const juce::File& folder) {
    Outcome outcome;
    const auto edited = model.getEditedSonocraft();
    const auto* slot = model.getProductStates().getCurrentSlotPresetModel();
    if (edited == nullptr || slot == nullptr) {
        outcome.text = "No SonoCraft is open in the editor - nothing was written.";
        return outcome;
    }
    if (!folder.isDirectory()) {
        outcome.text = "The export folder \"" + folder.getFullPathName() + "\" does not exist - nothing was written.";
        return outcome;
    }

    // Changes go to a copy, so a failed or finished export leaves the id, name and date in the
    // editor as they were.
    appdatabase::BE_Sonocraft exported(*edited);
    exported.id = sonocraftId;
    exported.name = title;
    exported.updated = juce::Time::getCurrentTime();
    // The data block is rebuilt from the current slot, and receives the same title as the name
    // field.
    exported.data = model::makeSonocraftDataBlock(*slot, model.getDeviceVersionWord(), title);

    const auto record = makeRecord(exported, artistIdFor(artistName, *edited));
    outcome.file = folder.getChildFile(fileNameFor(artistName, title));
    // outcome.file is already set when the write fails, so callers have to go by outcome.written.
    if (!replaceFileAtomically(outcome.file, toChecksummedText(*record))) {
        outcome.text = "Could not write \"" + outcome.file.getFullPathName() + "\" - nothing was written.";
        return outcome;
    }
    outcome.written = true;
    outcome.text = "Exported to " + outcome.file.getFullPathName();
    return outcome;
}

}  // namespace developer
