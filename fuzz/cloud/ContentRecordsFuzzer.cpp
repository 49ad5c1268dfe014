// Feeds outside bytes to the content-service code: as a whole SOAP answer, as
// a whole content package (parsed whole, and read while its SonoCraft records
// are stored), and as the fields of one record of each of the six kinds,
// through the readers into a real content database.

#include "appdatabase/ContentSchema.h"
#include "appdatabase/DBal.h"
#include "cloud/content/ContentCache.h"
#include "cloud/content/ContentServiceClient.h"
#include "cloud/content/ContentXml.h"

#include <cstddef>
#include <cstdint>

namespace {

class AcceptingValidator : public appdatabase::PresetValidatorIf {
public:
    bool validateAndReport(const appdatabase::BE_Sonocraft&, bool) override { return true; }
    bool validateSonocraft(const appdatabase::BE_Sonocraft& sonocraft, bool) override {
        return sonocraft.data.getSize() % 2 == 0;
    }
};

struct Target {
    Target() {
        const auto file = juce::File::createTempFile(".sqlite3");
        appdatabase::ContentSchema::createFile(file, {});
        database = std::make_unique<appdatabase::DBal>(file.getFullPathName(), "");
        cloud::ContentCache::Validation validation;
        validation.shared = &validator;
        validation.makeValidator = [] { return std::make_unique<AcceptingValidator>(); };
        cache = std::make_unique<cloud::ContentCache>(validation);
        cache->setDatabase(database.get());
    }

    void readAll(const juce::XmlElement& root, bool force) {
        const juce::ScopedWriteLock writing(cache->getLock());
        cache->updateDBProductType(root, force);
        cache->updateDBSelectType(root, force);
        cache->updateDBEffect(root, force);
        cache->updateDBProduct(root, force);
        cache->updateDBArtist(root, force);
        cache->reloadArtists();
        juce::StringArray invalidUserSonocrafts;
        cache->removeSonocraftsReplacedByDownload(root, &invalidUserSonocrafts);
        cache->updateDBSonocraft(root, force, nullptr);
    }

    void readSonocraftsWhileStored(const juce::MemoryBlock& bytes, bool force, bool& readable) {
        const juce::ScopedWriteLock writing(cache->getLock());
        cache->updateDBSonocraft(bytes, force, readable);
    }

    AcceptingValidator validator;
    std::unique_ptr<appdatabase::DBal> database;
    std::unique_ptr<cloud::ContentCache> cache;
};

const char* const kRecordTags[] = {"a:CmsProductTypeFull", "a:CmsSonocraftSelectType", "a:CmsEffectFull",
                                   "a:CmsProductFull",     "a:CmsArtistFull",          "a:CmsSonocraftFull"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Target target;
    if (size < 1)
        return 0;
    const auto mode = data[0];
    const auto text = juce::String::fromUTF8(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));

    cloud::ContentServiceClient::unwrapSoapResult(text);

    juce::String document = text;
    if (mode < 6 * 2) {
        // The input as the fields of one record, between two well-formed records of the kind.
        const juce::String tag = kRecordTags[mode % 6];
        const juce::String record = "<" + tag + ">" + text + "</" + tag + ">";
        document = "<R xmlns:a=\"urn:a\">" + record + record + "</R>";
    }
    if (auto root = cloud::ContentXml::parse(document)) {
        target.readAll(*root, mode % 2 == 0);
        target.cache->reloadAll();
    }
    // The SonoCraft records read from the bytes while they are stored.
    bool readable = false;
    target.readSonocraftsWhileStored(juce::MemoryBlock(document.toRawUTF8(), document.getNumBytesAsUTF8()),
                                     mode % 2 == 0, readable);
    return 0;
}
