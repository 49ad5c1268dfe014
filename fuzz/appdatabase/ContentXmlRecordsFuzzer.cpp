// Feeds outside bytes through the bounded XML reader into every kind of
// content record, as the content files and the service's answers reach them:
// each child of the root is read as each kind.
#include "appdatabase/BE_Artist.h"
#include "appdatabase/BE_Effect.h"
#include "appdatabase/BE_Product.h"
#include "appdatabase/BE_ProductType.h"
#include "appdatabase/BE_SelectType.h"
#include "appdatabase/BE_Sonocraft.h"
#include "framework/xml/XmlReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    framework::xml::XmlReadLimits limits;
    limits.maxBytes = 1 << 16;
    limits.maxNodes = 4096;
    const auto xml = framework::xml::XmlReader::parse(data, size, limits);
    if (!xml.wasOk())
        return 0;
    for (const auto* record : xml.root->getChildIterator()) {
        const appdatabase::BE_Artist artist(*record);
        const appdatabase::BE_Effect effect(*record);
        const appdatabase::BE_Product product(*record);
        const appdatabase::BE_ProductType productType(*record);
        const appdatabase::BE_SelectType selectType(*record);
        const appdatabase::BE_Sonocraft sonocraft(*record, static_cast<int>(size % 300));
        (void)artist.creatorId.length();
        (void)sonocraft.data.getSize();
    }
    return 0;
}
