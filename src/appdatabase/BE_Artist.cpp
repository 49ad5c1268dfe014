#include "appdatabase/BE_Artist.h"

#include "appdatabase/ContentRecordText.h"

namespace appdatabase {

BE_Artist::BE_Artist(const juce::XmlElement& record)
    : BE_Base(record),
      creatorId(textField(record, "Id")),
      urlWebsite(textField(record, "WebsiteUrl")),
      urlImageMain(textField(record, "ImageMain")),
      canBeEdited(flagField(record, "CanBeEdited")) {
    if (const auto* bandList = getChildElement(record, "a:Bands"))
        for (const auto* band : bandList->getChildIterator())
            bands.add(band->getAllSubText().trim());
}

}  // namespace appdatabase
