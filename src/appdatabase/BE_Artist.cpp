/*
 * Builds an artist from one XML record and collects the ids and shared objects attached to it
 * later. The record supplies only the text fields, the edit flag and the bands; product ids and
 * entity references start empty and arrive through the add methods.
 */
#include "appdatabase/BE_Artist.h"

#include "appdatabase/ContentRecordText.h"

#include <algorithm>

namespace appdatabase {

BE_Artist::BE_Artist(const juce::XmlElement& record)
    : BE_Base(record),
      creatorId(textField(record, "Id")),
      urlWebsite(textField(record, "WebsiteUrl")),
      urlImageMain(textField(record, "ImageMain")),
      canBeEdited(flagField(record, "CanBeEdited")) {
    // A record without this element leaves the band list empty. Bands keep their document order.
    if (const auto* bandList = getChildElement(record, "a:Bands"))
        for (const auto* band : bandList->getChildIterator())
            bands.add(band->getAllSubText().trim());
}

namespace {
// A linear search that keeps first-seen order: adding 7, 3, 7 leaves 7, 3.
void appendDistinct(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}
}  // namespace

void BE_Artist::addProductId(int productId) {
    appendDistinct(productIds, productId);
}

// The array takes its own reference, so the object outlives the caller's pointer.
void BE_Artist::addEntityRefA(juce::ReferenceCountedObjectPtr<juce::ReferenceCountedObject> entity) {
    entityRefsA.add(entity.get());
}

void BE_Artist::addEntityRefB(juce::ReferenceCountedObjectPtr<juce::ReferenceCountedObject> entity) {
    entityRefsB.add(entity.get());
}

}  // namespace appdatabase
