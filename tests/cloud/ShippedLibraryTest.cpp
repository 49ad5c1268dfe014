/*
 * Checks the content library that ships with the program: as a first start installs it, as the
 * converters and the template lists use it, and as the content service hands it out. Several tests
 * share FirstStart, where the storage sets up its database in an empty folder and the cache then
 * reads from that database, so reloadAll runs before the presets, products and artists are
 * examined. The remaining tests look up carried resources by name, or bring the content folder's
 * XML into a fresh database and compare what arrives there.
 */
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/ContentSchema.h"
#include "appdatabase/DBal.h"
#include "appdatabase/request/SonocraftQueryBase.h"
#include "appdatabase/storage/ContentFiles.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "catalogue/products/ProductModelTable.h"
#include "cloud/content/ContentCache.h"
#include "cloud/content/ContentPackageImport.h"
#include "contentservice/ContentServiceServer.h"
#include "cloud/library/ShippedLibraryResources.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/PresetConverter.h"
#include "conversion/PresetConverterTable.h"
#include "conversion/SonocraftValidator.h"
#include "storage/StorageFakes.h"
#include "storage/TemporaryProfile.h"
#include "cloud/content/ContentXml.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The content products the catalogue knows.
std::set<int> catalogueContentProducts() {
    // Rows with an id of zero or below are left out. Because this is a set, an id that two rows
    // share is tested once.
    std::set<int> ids;
    for (const auto& row : catalogue::products::productModelTable())
        if (row.cmsProductId > 0)
            ids.insert(row.cmsProductId);
    return ids;
}

// The library as a first start in an empty folder installs it.
struct FirstStart {
    // The two objects need each other: the storage takes the cache as its content updater while it
    // is being built, and the cache can get its database from the storage only afterwards. So the
    // cache starts without a database and is given one in the constructor's body.
    FirstStart() : storage(profile.getDataFolder(), services()) { cache.setDatabase(&storage.getDBal()); }

    // Runs in the initialiser list, before storage exists, so it may use just the members declared
    // above storage. It hands out their addresses, which must stay valid as long as the storage
    // uses them.
    appdatabase::SonocraftStorage::Services services() {
        appdatabase::SonocraftStorage::Services s;
        s.resources = &resources;
        s.contentUpdater = &cache;
        s.userAccount = &account;
        s.databaseKey = appdatabase::ContentDatabaseKey::deriveDefault();
        return s;
    }

    // The order of these members matters. C++ builds them from top to bottom and destroys them in
    // reverse, so the resources, the cache and the account exist before the storage gets pointers
    // to them, and the storage is gone before they are.
    storage::TemporaryProfile profile;
    cloud::ShippedLibraryResources resources;
    cloud::ContentCache cache;
    storage::FakeUserAccount account;
    appdatabase::SonocraftStorage storage;
};

TEST(ShippedLibrary, AFirstStartInAnEmptyFolderListsTheWholeLibrary) {
    FirstStart start;
    auto& profile = start.profile;
    auto& cache = start.cache;
    auto& storage = start.storage;
    // So far the storage has merely been built and asked for its DBal, so the file has to come
    // from that construction.
    ASSERT_TRUE(profile.getDataFolder().getChildFile("databaseV1.sqlite3").existsAsFile());
    ASSERT_TRUE(cache.reloadAll());

    // The lists show the pictures the executable carries from the first start on.
    const auto pictureSources = juce::File(SONOCRAFT_CONTENT_FOLDER).getSiblingFile("images").getChildFile("content");
    // An empty name counts as not carried; without that check the lookup would go to a file called
    // just ".svg". A name "x" is looked up as x.svg in images/content, next to the content folder.
    const auto carried = [&](const juce::String& name) {
        return name.isNotEmpty() && pictureSources.getChildFile(name + ".svg").existsAsFile();
    };
    for (const auto cmsId : catalogueContentProducts()) {
        const auto product = cache.getProduct(cmsId);
        // ASSERT ends the test on a missing product because the next lines read through the
        // pointer, while a failed EXPECT lets the loop go on to the other products.
        ASSERT_NE(product, nullptr) << cmsId;
        EXPECT_TRUE(carried(product->locationImageProductListUpdate)) << cmsId;
        EXPECT_TRUE(carried(product->locationImageProductPancakeListUpdate)) << cmsId;
    }

    appdatabase::ArtistList artists;
    ASSERT_TRUE(storage.getArtists(artists));
    // This count and the ones below are lower bounds, so a library that grows still passes.
    EXPECT_GE(artists.size(), 12);
    for (const auto* artist : artists) {
        EXPECT_TRUE(artist->name.isNotEmpty());
        const auto cached = cache.getArtist(artist->creatorId);
        ASSERT_NE(cached, nullptr) << artist->creatorId;
        // An artist without a main picture URL needs no carried picture; one with a URL must name
        // a picture that exists among the sources.
        if (cached->urlImageMain.isNotEmpty()) {
            EXPECT_TRUE(carried(cached->locationImageMain)) << artist->creatorId;
        }
    }

    appdatabase::SonocraftList presets;
    ASSERT_TRUE(storage.getAllSonocrafts(presets));
    EXPECT_GE(presets.size(), 300);
    conversion::SonocraftValidator validator;
    std::set<int> products;
    std::set<juce::String> effectTypes;
    for (const auto* preset : presets) {
        EXPECT_TRUE(preset->name.isNotEmpty() && preset->description.isNotEmpty()) << preset->id;
        EXPECT_FALSE(preset->isUser);
        EXPECT_NE(preset->artist, nullptr) << preset->id;
        // One validator serves the whole loop. Its last issue is read straight after the call that
        // failed, so the text printed belongs to this preset.
        EXPECT_TRUE(validator.validateSonocraft(*preset, true)) << validator.getLastIssueText();
        products.insert(preset->productId);
        effectTypes.insert(preset->sonocraftEffectName);
    }
    // Sets count distinct values: 300 presets that all belong to one product would give 1 here and
    // fail.
    EXPECT_GE(products.size(), 30u);
    EXPECT_GE(effectTypes.size(), 40u);
}

// Every shipped preset that a converter takes becomes a preset its destination
// accepts; the only changes are the sections the converters drop, the old
// values the newer router and delay have no place for, and the decay they
// force into the newer reverb's range. The library holds presets of every
// origin the converters take.
TEST(ShippedLibrary, EveryPresetAConverterTakesConvertsWithOnlyTheChangesItsStepsMake) {
    FirstStart start;
    ASSERT_TRUE(start.cache.reloadAll());
    appdatabase::SonocraftList presets;
    ASSERT_TRUE(start.storage.getAllSonocrafts(presets));

    // origins takes the product and effect pair of each table row, converted the pairs that at
    // least one preset went through. Comparing them at the end catches a converter for which the
    // library has no preset, which the loop alone would pass over silently.
    std::set<std::pair<int, juce::String>> origins;
    std::set<std::pair<int, juce::String>> converted;
    conversion::SonocraftValidator validator;
    for (const auto& converter : conversion::presetConverterTable()) {
        origins.insert({converter.originProductId, converter.originEffectName});
        // The table names its destination by the catalogue's product id, and convert wants the
        // content product id as well, so it is looked up once per converter.
        const int contentProductId = catalogue::effects::getCmsProductId(converter.destinationProductId);
        for (const auto& preset : presets) {
            // Both the model and the effect name have to match. The model is compared by modelId,
            // not by productId, which the other tests use for content products. A preset that
            // matches several rows is converted once for each of them.
            if (preset->modelId != converter.originProductId ||
                preset->sonocraftEffectName != converter.originEffectName)
                continue;
            const auto result = conversion::PresetConverter::convert(converter.destinationProductId, contentProductId,
                                                                     converter.destinationEffectName, preset);
            ASSERT_NE(result.sonocraft, nullptr) << converter.id << " " << preset->id;
            EXPECT_TRUE(validator.validateSonocraft(*result.sonocraft, true))
                << converter.id << " " << preset->id << validator.getLastIssueText();
            // A dropped section or value passes whatever it concerns, but a clamped value passes
            // only if its summary names the reverb's decay. A clamp on another parameter, or a
            // change of another kind, fails with the converter, the preset and the change printed.
            for (const auto& change : result.changes)
                EXPECT_TRUE(change.kind == conversion::ConversionChange::Kind::droppedSection ||
                            change.kind == conversion::ConversionChange::Kind::droppedValue ||
                            (change.kind == conversion::ConversionChange::Kind::clampedValue &&
                             change.summary.contains("Reverb / Decay")))
                    << converter.id << " " << preset->id << " " << change.describe();
            converted.insert({converter.originProductId, converter.originEffectName});
        }
    }
    EXPECT_EQ(converted, origins);
}

// The Templates tab: every product the library lists is listed there too, with
// templates of its own that the validator accepts; by artist it lists only
// the templates' artist.
TEST(ShippedLibrary, EveryListedProductHasValidTemplates) {
    FirstStart start;
    ASSERT_TRUE(start.cache.reloadAll());
    auto& storage = start.storage;
    // Asks the storage for its current product list. The answer depends on the storage's
    // templates-only setting, so the same call is made before and after the switch and the two
    // sets are compared.
    const auto productIds = [&storage] {
        appdatabase::ProductList products;
        EXPECT_TRUE(storage.getSelectedProducts(products));
        std::set<int> ids;
        for (const auto* product : products)
            ids.insert(product->cmsId);
        return ids;
    };
    const auto libraryProducts = productIds();
    ASSERT_GE(libraryProducts.size(), 30u);

    // The setting stays on for the rest of the test, including the artist list at the end. It has
    // to come after libraryProducts is taken, or the templates list would be compared with itself.
    storage.setTemplatesOnly(true);
    EXPECT_EQ(productIds(), libraryProducts);
    const juce::String templatesArtist = appdatabase::request::SonocraftQueryBase::kTemplateCreatorId;
    conversion::SonocraftValidator validator;
    for (const int productId : libraryProducts) {
        appdatabase::EffectList effects;
        ASSERT_TRUE(storage.getEffectsForProductAndArtist(effects, productId, templatesArtist));
        // Adds up the templates over the product's effects, so an effect may have none as long as
        // the product has at least one. A product without effects leaves 0 and fails.
        int count = 0;
        for (const auto* effect : effects) {
            appdatabase::SonocraftList templates;
            ASSERT_TRUE(storage.getSonocraftsForArtistAndProduct(templates, templatesArtist, productId, effect->cmsId));
            count += templates.size();
            for (const auto* listed : templates) {
                EXPECT_EQ(listed->creatorId, templatesArtist);
                EXPECT_EQ(listed->productId, productId);
                // Lists leave the data out; the preset is read whole as it is when opened or sent.
                const auto preset = storage.getSonocraftById(listed->id);
                ASSERT_NE(preset, nullptr) << listed->id;
                EXPECT_TRUE(validator.validateSonocraft(*preset, true)) << preset->id << validator.getLastIssueText();
            }
        }
        EXPECT_GE(count, 1) << "product " << productId;
    }

    appdatabase::ArtistList artists;
    ASSERT_TRUE(storage.getSelectedArtists(artists));
    // With templates-only still on, the list must shrink to a single artist. ASSERT guards the
    // access to the first entry below.
    ASSERT_EQ(artists.size(), 1);
    EXPECT_EQ(artists[0]->creatorId, templatesArtist);
}

// Builds a package of three records from the first shipped preset: an unchanged copy, one with
// other data and one with an unknown artist. After the update just the unchanged one may be found
// in the database.
TEST(ShippedLibrary, TheRealValidatorKeepsInvalidRecordsOut) {
    const auto shipped = cloud::ContentXml::parse(
        juce::File(SONOCRAFT_CONTENT_FOLDER).getChildFile("sonocrafts.xml").loadFileAsString());
    ASSERT_NE(shipped, nullptr);
    juce::XmlElement package("GetAllSonocraftsFullBetaResult");
    auto* valid = new juce::XmlElement(*shipped->getChildElement(0));
    auto* shortData = new juce::XmlElement(*valid);
    // addTextElement appends, so the old text is removed first; otherwise the id would read as the
    // old one followed by the new. The copies need ids of their own so that the lookups at the end
    // can tell them apart.
    shortData->getChildByName("a:Id")->deleteAllChildElements();
    shortData->getChildByName("a:Id")->addTextElement("short-data");
    shortData->getChildByName("a:SysexData")->deleteAllChildElements();
    shortData->getChildByName("a:SysexData")->addTextElement("8H0AAAAAAQF/AAAA9w==");
    auto* noArtist = new juce::XmlElement(*valid);
    noArtist->getChildByName("a:Id")->deleteAllChildElements();
    noArtist->getChildByName("a:Id")->addTextElement("no-artist");
    noArtist->getChildByName("a:ArtistId")->deleteAllChildElements();
    noArtist->getChildByName("a:ArtistId")->addTextElement("nobody");
    package.addChildElement(valid);
    package.addChildElement(shortData);
    package.addChildElement(noArtist);

    storage::TemporaryProfile profile;
    const auto file = profile.getDataFolder().getChildFile("content.sqlite3");
    ASSERT_TRUE(appdatabase::ContentSchema::createFile(file, {}));
    appdatabase::DBal database(file.getFullPathName(), {});
    // The artist goes into the table before reloadArtists, so the cache knows it when the presets
    // are checked. The artist "nobody" gets no row, which is what the third record depends on.
    ASSERT_TRUE(database.exec("INSERT INTO artist (creatorId, name, canBeEdited) VALUES ('sc-artist-02', 'A', 1)"));
    conversion::SonocraftValidator validator;
    cloud::ContentCache::Validation validation;
    // The cache works with this validator instead of a private one, so the test can count the
    // issues afterwards.
    validation.shared = &validator;
    cloud::ContentCache cache(validation);
    cache.setDatabase(&database);
    ASSERT_TRUE(cache.reloadArtists());
    // The write lock is taken before the update and, being scoped, held until the test ends.
    // reloadArtists has already run by then.
    const juce::ScopedWriteLock writing(cache.getLock());
    ASSERT_TRUE(cache.updateDBSonocraft(package, true, nullptr));

    // The package owns the three elements since addChildElement, so valid can still be read here
    // while the package lives.
    EXPECT_NE(database.getSonocraftById.execute(valid->getChildByName("a:Id")->getAllSubText()), nullptr);
    EXPECT_EQ(database.getSonocraftById.execute("short-data"), nullptr);
    EXPECT_EQ(database.getSonocraftById.execute("no-artist"), nullptr);
    // Two records are refused but three issues are expected, so this is not a count of refused
    // records.
    EXPECT_EQ(validator.getIssues().size(), 3);
}

TEST(ShippedLibrary, OnlyTheWholeDatabaseIsCarried) {
    cloud::ShippedLibraryResources resources;
    size_t size = 1;
    EXPECT_NE(resources.findResource("databaseV1_sqlite3", size), nullptr);
    EXPECT_GT(size, 0u);
    // A name that is not found must give null and also set the size to 0. The size still holds the
    // value above 0 from the lookup before, so a call that left it untouched would show.
    EXPECT_EQ(resources.findResource("dbsegmentaa", size), nullptr);
    EXPECT_EQ(size, 0u);
}

TEST(ShippedLibrary, TheServiceCanServeItAndTheDownloadImportsTheSame) {
    contentservice::ContentServiceServer::Options options;
    options.publicFolder = juce::File(SONOCRAFT_CONTENT_FOLDER);
    contentservice::ContentServiceServer server(options);
    ASSERT_TRUE(server.isRunning());
    cloud::ContentServiceClient client(server.makeConfig());

    storage::TemporaryProfile profile;
    const auto folder = profile.getDataFolder().getChildFile("XML");
    ASSERT_TRUE(folder.createDirectory());
    using appdatabase::ContentKind;
    // The six requests run while this array is filled, in the order listed. A failed download
    // shows up as an empty text, which the loop below refuses before writing the file.
    const std::pair<ContentKind, juce::String> downloads[] = {
        {ContentKind::productTypes, client.getAllProductTypesFull("")},
        {ContentKind::selectTypes, client.getAllSelectTypes("")},
        {ContentKind::effects, client.getAllEffectsFullBeta("")},
        {ContentKind::products, client.getAllProductsFullBeta("")},
        {ContentKind::artists, client.getAllArtistsFullBeta("")},
        {ContentKind::sonocrafts, client.getAllSonocraftsFullBeta("")},
    };
    for (const auto& [kind, text] : downloads) {
        ASSERT_TRUE(text.isNotEmpty()) << appdatabase::getContentXmlFileName(kind);
        // The import is given nothing but the folder, so the files must bear the names that
        // getContentXmlFileName gives for their kinds.
        ASSERT_TRUE(folder.getChildFile(appdatabase::getContentXmlFileName(kind)).replaceWithText(text));
    }

    const auto target = profile.getDataFolder().getChildFile("downloaded.sqlite3");
    conversion::SonocraftValidator validator;
    ASSERT_TRUE(cloud::ContentPackageImport::buildDatabase(folder, target, {}, validator));
    appdatabase::DBal database(target.getFullPathName(), {});
    appdatabase::SonocraftList presets;
    ASSERT_TRUE(database.getSonocrafts.execute(presets, {}, {}));
    const auto shipped = cloud::ContentXml::parse(
        juce::File(SONOCRAFT_CONTENT_FOLDER).getChildFile("sonocrafts.xml").loadFileAsString());
    ASSERT_NE(shipped, nullptr);
    // Compares with the number of records in the source file, so a single preset lost in the
    // download or refused by the import makes the counts differ.
    EXPECT_EQ(presets.size(), shipped->getNumChildElements());
}

}  // namespace
