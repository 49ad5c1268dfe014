// Writes the shipped content library (the six content XML files) from the
// product and effect catalogues: one product record per content product, one
// effect record per content effect, invented artists, and SonoCrafts whose
// preset data are drawn inside each parameter's range, so that every one
// validates. The output is committed; run this again when the catalogues change:
//
//     sonocraft_content_generator resources/content
//
// The random numbers come from a fixed-seed generator of our own, so the
// output is the same on every machine.

#include "appdatabase/BE_Sonocraft.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "catalogue/products/ProductModelTable.h"
#include "conversion/SonocraftValidator.h"
#include "device/sysex/SysexFrame.h"
#include "framework/datamodel/SonocraftData.h"

#include <cstdio>
#include <map>
#include <set>

namespace {

const char* const kDataNamespace = "http://sonocraft.example/content/data";
// Fixed times instead of the clock, so that a new run does not change every record.
const char* const kCreated = "2025-09-01T09:00:00Z";
const char* const kUpdated = "2025-09-15T09:00:00Z";
const char* const kImageBase = "https://content.sonocraft.example/img/";
// A board carries many effects and gets presets for each of them, so it takes fewer per effect
// than a single pedal.
constexpr int kPresetsPerSingleEffectProduct = 7;
constexpr int kPresetsPerBoardEffect = 3;

// A small linear congruential generator: identical sequences everywhere.
class Random {
public:
    // The state wraps modulo 2^64, which is well defined for unsigned numbers. The low bits of
    // such a generator repeat after short periods, so the shift drops 33 of them before the
    // remainder is taken: a shifted value of 1000 with bound 36 gives 1000 % 36 = 28. The result
    // runs from 0 to bound - 1, or is 0 for a bound of zero or less; the state moves on in either
    // case.
    int next(int bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return bound <= 0 ? 0 : static_cast<int>((state >> 33) % static_cast<unsigned long long>(bound));
    }
    // Both ends are included: between(-10, 10) asks for next(21), which is 0 to 20, and returns
    // -10 to 10. Equal ends return that value. The width high - low + 1 must fit in an int.
    int between(int low, int high) { return low + next(high - low + 1); }

private:
    // Another seed gives other names, descriptions and preset data throughout the library.
    unsigned long long state = 0x5EED5EEDULL;
};

// An empty bands text means that the artist has no band; otherwise it is written as one band name.
struct Artist {
    const char* id;
    const char* name;
    const char* bands;
    const char* biography;
};

// The position matters: the first entry gets every third preset, and the others share the rest by
// the preset's number. Adding or removing an entry changes the divisor and so deals the existing
// presets out anew.
const Artist kArtists[] = {
    {"sc-factory", "SonoCraft Sound Lab", "",
     "The in-house sound team. Every pedal leaves the lab with a set of starting points tuned on real amps and "
     "cabinets."},
    {"sc-artist-01", "Mara Quillfeather", "The Lantern Choir",
     "Ambient guitarist from the northern coast, known for slow swells and long, glassy tails."},
    {"sc-artist-02", "Dex Holloway", "Holloway Brothers",
     "Blues and roots player who likes his echoes short, warm and a little dirty."},
    {"sc-artist-03", "Ines Varga", "Paper Satellites",
     "Indie songwriter and session player; shimmering chords and tight, rhythmic repeats."},
    {"sc-artist-04", "Tobias Renn", "Iron Orchard",
     "Heavy riffing with precise gating and octaves that sit under the whole band."},
    {"sc-artist-05", "Kaya Montrose", "Kaya Montrose Trio",
     "Jazz guitarist who uses modulation sparingly and reverb like a room full of people."},
    {"sc-artist-06", "Rufus Alder", "The Late Harvest",
     "Country picker with a taste for slapback, tremolo and a clean, bright attack."},
    {"sc-artist-07", "Noor Castellan", "Velvet Static",
     "Shoegaze textures: walls of chorus, pitch and reverb that bloom behind every note."},
    {"sc-artist-08", "Jonah Pike", "Driftwood Parade",
     "Surf and instrumental rock, with spring-style reverb and wobbling vibrato."},
    {"sc-artist-09", "Selma Ortiz", "Sunday Engine",
     "Gospel and soul player whose sounds breathe with the dynamics of the choir."},
    {"sc-artist-10", "Wes Okafor", "Low Tide Collective",
     "Bass player who builds low end that stays tight under compression and octave."},
    {"sc-artist-11", "Lina Brandt", "Northern Relay",
     "Post-rock guitarist: long delays, layered harmonies and slow crescendos."},
};

// The presets of the Templates tab: starting points stored under the
// creator id the templates filter asks for, a few per effect of every product.
const Artist kTemplatesArtist = {"1210", "SonoCraft Templates", "",
                                 "Clean starting points for every pedal: pick one, then shape it into your own "
                                 "SonoCraft."};
struct TemplateStyle {
    const char* name;
    const char* before;  // the description around the effect's category
    const char* after;
};
// Single-effect products use all of these, boards only the first. The texts join around the
// category without further spaces, so the category "delay" gives "A plain delay to shape into a
// SonoCraft of your own."
const TemplateStyle kTemplateStyles[] = {
    {"Starting Point", "A plain ", " to shape into a SonoCraft of your own."},
    {"Subtle", "A gentle ", " that stays behind the guitar; a start for your own SonoCraft."},
    {"Wide Open", "The ", " at its boldest; a start for your own SonoCraft."},
};

// The 36 adjectives and 36 nouns make 1296 different names. That is the most presets one effect of
// one product can have, because the loop that picks names goes on until it finds an unused one.
const char* const kAdjectives[] = {
    "Amber",     "Velvet",   "Midnight", "Silver",     "Golden", "Hollow",   "Distant", "Glass",  "Crimson",
    "Paper",     "Electric", "Dusty",    "Frozen",     "Gentle", "Wild",     "Liquid",  "Copper", "Northern",
    "Sunlit",    "Faded",    "Restless", "Quiet",      "Heavy",  "Floating", "Broken",  "Bright", "Smoky",
    "Wandering", "Cosmic",   "Slow",     "Shimmering", "Rusty",  "Lunar",    "Open",    "Warm",   "Drifting"};
const char* const kNouns[] = {"Cathedral", "Horizon", "Lullaby", "Highway", "Canyon",   "Harbor",  "Anthem", "Groove",
                              "Echoes",    "Tide",    "Hymn",    "Skyline", "Ballad",   "Riff",    "Swell",  "Lantern",
                              "Garden",    "Ember",   "Station", "Orbit",   "Reverie",  "Strut",   "Waltz",  "Chorale",
                              "Machine",   "Meadow",  "Signal",  "Shuffle", "Serenade", "Voltage", "Ritual", "Cascade",
                              "Comet",     "Parade",  "Drift",   "Motel"};
// The length of each word table is the bound of its draw. A word added to one of them therefore
// changes the texts of existing presets as well, not only of new ones.
const char* const kStyles[] = {
    "slow blues solos",     "ambient swells",   "funk rhythm parts",    "surf leads",
    "post-rock crescendos", "country picking",  "shoegaze chord walls", "jazz comping",
    "indie arpeggios",      "heavy riffs",      "gospel chords",        "reggae offbeats",
    "clean pop strumming",  "psychedelic jams", "film-score textures",  "tight punk downstrokes"};
const char* const kMoods[] = {"Warm and wide",      "Tight and punchy", "Dark and spacious", "Bright and articulate",
                              "Subtle and musical", "Lush and dreamy",  "Gritty and alive",  "Smooth and round",
                              "Bold and present",   "Airy and open"};

// The first row with the id decides. With both a short and a type name the two are joined; if
// either is empty the full name stands in. An id without a row still gets a usable text, such as
// "Effect 42".
juce::String effectName(int effectId) {
    for (const auto& row : catalogue::effects::effectTypeTable()) {
        if (row.effectTypeId != effectId)
            continue;
        if (!row.shortName.empty() && !row.typeName.empty())
            return juce::String(row.shortName) + " " + juce::String(row.typeName);
        return juce::String(row.fullName);
    }
    return "Effect " + juce::String(effectId);
}

// Gives the lower-case word used inside descriptions and template names. A full name ending in
// "Digital Delay" gives "delay"; a name without a space is used whole.
juce::String categoryOf(const catalogue::effects::EffectTypeDefinition& effectType) {
    if (!effectType.typeName.empty())
        return juce::String(effectType.typeName).toLowerCase();
    // Single-pedal rows carry no category; the last word of the name says it.
    return juce::String(effectType.fullName).fromLastOccurrenceOf(" ", false, false).toLowerCase();
}

// The value is passed as plain text, since JUCE escapes characters such as & when it writes the
// file. The new element belongs to the record.
void addField(juce::XmlElement& record, const char* tag, const juce::String& value) {
    record.createNewChildElement(tag)->addTextElement(value);
}

void addStamps(juce::XmlElement& record) {
    addField(record, "a:Created", kCreated);
    addField(record, "a:Updated", kUpdated);
}

// The method name gives the root its tag: "GetAllSelectTypes" becomes "GetAllSelectTypesResult".
// The prefix declared here is the one that the record and field tags spell out as part of their
// names.
std::unique_ptr<juce::XmlElement> makeRoot(const char* method) {
    auto root = std::make_unique<juce::XmlElement>(juce::String(method) + "Result");
    root->setAttribute("xmlns:a", kDataNamespace);
    return root;
}

// The line ending is set because JUCE would otherwise write CR LF. A failure is printed here, so
// the caller only has to pass the result on.
bool writeFile(const juce::XmlElement& root, const juce::File& file) {
    juce::XmlElement::TextFormat format;
    format.newLineChars = "\n";
    format.lineWrapLength = 200;
    if (!root.writeTo(file, format)) {
        std::fprintf(stderr, "cannot write %s\n", file.getFullPathName().toRawUTF8());
        return false;
    }
    return true;
}

// The content products in catalogue order: content product id to the row it resolves to.
std::vector<std::pair<int, const catalogue::products::ProductModelDefinition*>> contentProducts() {
    // The pointers lead into the catalogue and are not owned. Since the order is that of the
    // catalogue, each call in main goes through the products in the same sequence.
    std::vector<std::pair<int, const catalogue::products::ProductModelDefinition*>> result;
    std::set<int> seen;
    for (const auto& row : catalogue::products::productModelTable()) {
        // An id is marked as seen before it is resolved. Later rows with the same id are therefore
        // skipped even when the first one led to no model.
        if (row.cmsProductId <= 0 || !seen.insert(row.cmsProductId).second)
            continue;
        const auto* model =
            catalogue::products::findProductModel(catalogue::products::resolveContentProductId(row.cmsProductId));
        if (model != nullptr)
            result.emplace_back(row.cmsProductId, model);
    }
    return result;
}

bool isMulti(const catalogue::products::ProductModelDefinition& model) {
    return catalogue::effects::isMultiEffectProduct(model.productId);
}

// The preset data: the lead words, every section parameter drawn inside its
// range, and an unassigned modifier area.
std::vector<int32_t> presetWords(const catalogue::products::ProductModelDefinition& model,
                                 const catalogue::effects::EffectTypeDefinition& effectType, Random& random) {
    // The layout is fixed: lead words, then the parameters section by section, then the modifier
    // area. Sections of 3 and 5 parameters with a modifier size of 4 give kLeadWords + 8 + 4
    // words. Each parameter takes exactly one draw.
    std::vector<int32_t> words(framework::datamodel::SonocraftData::kLeadWords,
                               framework::datamodel::SonocraftData::kLeadWordValue);
    for (const auto& section : effectType.sections)
        for (int32_t p = 0; p < section.parameterCount; ++p)
            words.push_back(random.between(section.parameters[p].min, section.parameters[p].max));
    const auto modifierWords = catalogue::effects::getModifierDataSizeForEffect(model.productId, effectType.fullName);
    // A negative size counts as none; cast to size_t as it is, it would turn into a huge number.
    words.insert(words.end(), static_cast<size_t>(juce::jmax(0, modifierWords)), -1);
    return words;
}

// Each word becomes four bytes, highest first; the bytes are framed as a SysEx message and then
// turned into Base64, because raw bytes cannot stand in XML text.
juce::String sysexText(const std::vector<int32_t>& words) {
    const auto payload = framework::datamodel::encodeBigEndianInt32s(words);
    const auto frame = device::makeSysexFrame(0, 0x01, device::ByteArray(payload.begin(), payload.end()));
    return juce::Base64::toBase64(frame.data(), frame.size());
}

// The effects of a product that carry presets: each with its name on the product.
std::vector<std::pair<juce::String, const catalogue::effects::EffectTypeDefinition*>> contentEffectTypes(
    const catalogue::products::ProductModelDefinition& model) {
    std::vector<std::pair<juce::String, const catalogue::effects::EffectTypeDefinition*>> result;
    for (const auto& typeName : model.effectTypeNames) {
        // Names without a catalogue entry and types without sections are passed over, as there
        // would be no parameters to draw. The product's own spelling of the name is kept for the
        // preset records.
        const auto* effectType = catalogue::effects::findEffectType(typeName);
        if (effectType != nullptr && !effectType->sections.empty())
            result.emplace_back(juce::String(typeName), effectType);
    }
    return result;
}

// Appends SonoCraft records whose preset data are drawn inside the parameter
// ranges. The validator decides what the library may hold (some effect types
// are not offered as content): those records are left out.
struct SonocraftWriter {
    // The tree, the artist map and the generator belong to main and must outlive the writer. Both
    // preset loops share the one generator, so what the first draws decides where the second
    // begins.
    juce::XmlElement& root;
    std::map<juce::String, appdatabase::BE_Artist::Ptr>& artistEntities;
    Random& random;
    conversion::SonocraftValidator validator{};
    int skipped = 0;

    // The record is built inside the tree first, because the entity to be validated is read from
    // it; a rejected record is taken out again. Its random words are drawn either way, so a
    // rejection does not give its numbers to the next preset.
    void add(const juce::String& id, const juce::String& name, const Artist& artist, int cmsId,
             const catalogue::products::ProductModelDefinition& model, const juce::String& typeName,
             const catalogue::effects::EffectTypeDefinition& effectType, const juce::String& description,
             bool featured) {
        auto* record = root.createNewChildElement("a:CmsSonocraftFull");
        addField(*record, "a:Id", id);
        addField(*record, "a:Name", name);
        addField(*record, "a:Description", description);
        addStamps(*record);
        addField(*record, "a:ArtistId", artist.id);
        addField(*record, "a:ProductId", juce::String(cmsId));
        addField(*record, "a:EffectId", juce::String(effectType.effectTypeId));
        addField(*record, "a:SonocraftEffectName", typeName);
        // Any effect name that contains "bass", in whatever case, goes to the bass segment.
        addField(*record, "a:Segment", typeName.containsIgnoreCase("bass") ? "Bass" : "Guitar");
        addField(*record, "a:SysexData", sysexText(presetWords(model, effectType, random)));
        addField(*record, "a:Featured", featured ? "true" : "false");
        // These fields are written empty rather than left out, so that all preset records have the
        // same shape.
        for (const char* empty :
             {"a:VideoHeadline", "a:VideoYoutubeId", "a:VideoDescription", "a:SoundCloudId", "a:SoundCloudType"})
            addField(*record, empty, {});

        appdatabase::BE_Sonocraft entity(*record, model.productId);
        // The map must already hold the artist: for an unknown id the brackets would quietly add
        // an empty entry. Main fills it for all artists, the templates one included, before the
        // first preset.
        entity.setArtist(artistEntities[artist.id]);
        if (!validator.validateSonocraft(entity, true)) {
            ++skipped;
            // The second argument makes JUCE delete the element too, so the record must not be
            // used after this.
            root.removeChildElement(record, true);
        }
    }
};

}  // namespace

// Builds the six trees in memory and writes them at the end. The order of the blocks matters: the
// products collect the effect ids that the effect records are made from, and the artists fill the
// map that the presets need. Returns 0 when all files were written, 1 when one failed and 2 for
// wrong arguments.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // A relative argument is taken from the current directory; an absolute one is used as it
    // stands.
    const juce::File folder = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    folder.createDirectory();
    // One generator serves the whole run, so an extra draw anywhere changes everything drawn after
    // it.
    Random random;

    auto productTypes = makeRoot("GetAllProductTypesFull");
    // The product records refer to these ids in a:ProductType: 1 for a single pedal, 2 for a
    // board.
    const std::pair<int, const char*> kProductTypes[] = {{1, "Pedal"}, {2, "Board"}};
    for (const auto& [id, name] : kProductTypes) {
        auto* record = productTypes->createNewChildElement("a:CmsProductTypeFull");
        addField(*record, "a:Id", juce::String(id));
        addField(*record, "a:Name", name);
        addStamps(*record);
        addField(*record, "a:ImageBeamButtonOverlay",
                 juce::String(kImageBase) + "beam-overlay-" + juce::String(id) + ".png");
        addField(*record, "a:ImageSendButtonOverlay",
                 juce::String(kImageBase) + "send-overlay-" + juce::String(id) + ".png");
    }

    auto selectTypes = makeRoot("GetAllSelectTypes");
    // Named by the products in a:SonocraftSelectType, with the same split between pedal and board.
    const std::pair<int, const char*> kSelectTypes[] = {{1, "Select a SonoCraft for your pedal"},
                                                        {2, "Select an effect, then a SonoCraft for its slot"}};
    for (const auto& [id, text] : kSelectTypes) {
        auto* record = selectTypes->createNewChildElement("a:CmsSonocraftSelectType");
        addField(*record, "a:Id", juce::String(id));
        addField(*record, "a:Text", text);
        addField(*record, "a:Image", juce::String(kImageBase) + "select-" + juce::String(id) + ".png");
        addStamps(*record);
    }

    auto products = makeRoot("GetAllProductsFullBeta");
    // Gathers the effects that the products name; an effect that no product uses gets no record.
    std::vector<int> effectIds;
    for (const auto& [cmsId, model] : contentProducts()) {
        auto* record = products->createNewChildElement("a:CmsProductFull");
        addField(*record, "a:Id", juce::String(cmsId));
        addField(*record, "a:Name", model->productName);
        addField(*record, "a:Description",
                 isMulti(*model) ? juce::String("Multi-effect pedalboard with ") +
                                       juce::String(model->effectTypeNames.size()) + " effect engines."
                                 : juce::String("Pedal of the SonoCraft family."));
        addStamps(*record);
        auto* effects = record->createNewChildElement("a:Effects");
        for (const auto effectId : model->cmsEffectIds) {
            if (effectId <= 0)
                continue;
            effects->createNewChildElement("a:int")->addTextElement(juce::String(effectId));
            // A search in the vector keeps the order of first use, which a std::set would replace
            // by numeric order.
            if (std::find(effectIds.begin(), effectIds.end(), effectId) == effectIds.end())
                effectIds.push_back(effectId);
        }
        addField(*record, "a:ProductType", isMulti(*model) ? "2" : "1");
        addField(*record, "a:SonocraftSelectType", isMulti(*model) ? "2" : "1");
        addField(*record, "a:WebsiteUrl", "https://sonocraft.example/products/" + juce::String(cmsId));
        addField(*record, "a:ImageProductListUpdate",
                 juce::String(kImageBase) + "product-" + juce::String(cmsId) + ".png");
        addField(*record, "a:ImageProductPancakeListUpdate",
                 juce::String(kImageBase) + "product-pancake-" + juce::String(cmsId) + ".png");
        addField(*record, "a:CanBeEdited", "true");
        addField(*record, "a:IsMultieffectVersionProduct", isMulti(*model) ? "true" : "false");
    }

    auto effects = makeRoot("GetAllEffectsFullBeta");
    for (const auto effectId : effectIds) {
        auto* record = effects->createNewChildElement("a:CmsEffectFull");
        const auto id = juce::String(effectId);
        addField(*record, "a:Id", id);
        addField(*record, "a:Name", effectName(effectId));
        addField(*record, "a:Description", effectName(effectId) + " engine of the SonoCraft pedals.");
        addStamps(*record);
        // The tag itself gives the end of the file name: for effect 5, "a:ImageCircle" leads to
        // "effect-5-circle.png".
        for (const char* image : {"a:ImageCircle", "a:ImageIcon", "a:ImageBeamButton", "a:ImageEffectIconUpdate",
                                  "a:ImagePancakeEffectIconUpdate"})
            addField(*record, image,
                     juce::String(kImageBase) + "effect-" + id + "-" +
                         juce::String(image).fromFirstOccurrenceOf("a:Image", false, false).toLowerCase() + ".png");
        addField(*record, "a:CanBeEdited", "true");
    }

    auto artists = makeRoot("GetAllArtistsFullBeta");
    std::map<juce::String, appdatabase::BE_Artist::Ptr> artistEntities;
    std::vector<const Artist*> allArtists;
    for (const auto& artist : kArtists)
        allArtists.push_back(&artist);
    // Kept out of kArtists so that the artists' presets are not dealt to it, but it needs a record
    // and an entity like the others.
    allArtists.push_back(&kTemplatesArtist);
    for (const auto* artistRow : allArtists) {
        const Artist& artist = *artistRow;
        auto* record = artists->createNewChildElement("a:CmsArtistFull");
        addField(*record, "a:Id", artist.id);
        addField(*record, "a:Name", artist.name);
        addField(*record, "a:Description", artist.biography);
        addStamps(*record);
        addField(*record, "a:WebsiteUrl", "https://sonocraft.example/artists/" + juce::String(artist.id));
        addField(*record, "a:ImageMain", juce::String(kImageBase) + "artist-" + artist.id + ".jpg");
        addField(*record, "a:CanBeEdited", "true");
        auto* bands = record->createNewChildElement("a:Bands");
        // Tests the first character, which is the terminator in an empty text. The a:Bands element
        // is then written without children.
        if (*artist.bands != 0)
            bands->createNewChildElement("a:string")->addTextElement(artist.bands);
        // Made last, from the finished record, so that the entity is read from the same fields as
        // the file holds. The map's pointer takes over the new object.
        artistEntities[artist.id] = new appdatabase::BE_Artist(*record);
    }

    auto sonocrafts = makeRoot("GetAllSonocraftsFullBeta");
    SonocraftWriter writer{*sonocrafts, artistEntities, random};
    // Counts attempts, not kept records: a preset that the validator rejects uses up its number,
    // so the ids in the file may have gaps.
    int number = 0;
    std::set<juce::String> names;
    for (const auto& [cmsId, model] : contentProducts()) {
        const int perEffect = isMulti(*model) ? kPresetsPerBoardEffect : kPresetsPerSingleEffectProduct;
        for (const auto& [typeName, effectType] : contentEffectTypes(*model)) {
            for (int i = 0; i < perEffect; ++i) {
                ++number;
                juce::String name;
                // Draws again until the name is new for this product and effect; insert returns
                // false for a repeat. The product id and effect name are part of the key, so the
                // same name may turn up again elsewhere.
                do
                    name = juce::String(kAdjectives[random.next(static_cast<int>(std::size(kAdjectives)))]) + " " +
                           kNouns[random.next(static_cast<int>(std::size(kNouns)))];
                while (!names.insert(juce::String(cmsId) + typeName + name).second);
                // Numbers divisible by 3 go to the first artist. The others get 1 + number % 11,
                // as the table has 12 entries: number 4 gives entry 5, number 10 entry 11 and
                // number 11 entry 1. The first entry cannot come up this way.
                const auto& artist = kArtists[(number % 3 == 0) ? 0 : 1 + number % (std::size(kArtists) - 1)];
                const auto category = categoryOf(*effectType);
                // Mood, category and style form one sentence, such as "Warm and wide delay for
                // slow blues solos." The number is padded to five digits, so 42 becomes
                // "sc-00042". The first preset of each effect is the featured one.
                writer.add(juce::String::formatted("sc-%05d", number), name, artist, cmsId, *model, typeName,
                           *effectType,
                           juce::String(kMoods[random.next(static_cast<int>(std::size(kMoods)))]) + " " + category +
                               " for " + kStyles[random.next(static_cast<int>(std::size(kStyles)))] + ".",
                           i == 0);
            }
        }
    }
    // Written after the artists' presets, so that those stay as they were.
    int templateNumber = 0;
    for (const auto& [cmsId, model] : contentProducts()) {
        // A board gets one template per effect, a single-effect product one in each style.
        const int perEffect = isMulti(*model) ? 1 : static_cast<int>(std::size(kTemplateStyles));
        for (const auto& [typeName, effectType] : contentEffectTypes(*model)) {
            const auto category = categoryOf(*effectType);
            // Only the first letter is raised: "delay" becomes "Delay", and the first template is
            // called "Delay Starting Point". An empty category stays empty.
            const auto title = category.substring(0, 1).toUpperCase() + category.substring(1);
            for (int i = 0; i < perEffect; ++i)
                writer.add(juce::String::formatted("sc-template-%04d", ++templateNumber),
                           title + " " + kTemplateStyles[i].name, kTemplatesArtist, cmsId, *model, typeName,
                           *effectType, kTemplateStyles[i].before + category + kTemplateStyles[i].after, false);
        }
    }
    // The && stops at the first file that fails. The files before it are then already replaced,
    // while those after it are left untouched.
    const bool written = writeFile(*productTypes, folder.getChildFile("producttypes.xml")) &&
                         writeFile(*selectTypes, folder.getChildFile("selecttypes.xml")) &&
                         writeFile(*products, folder.getChildFile("products.xml")) &&
                         writeFile(*effects, folder.getChildFile("effects.xml")) &&
                         writeFile(*artists, folder.getChildFile("artists.xml")) &&
                         writeFile(*sonocrafts, folder.getChildFile("sonocrafts.xml"));
    // Rejected records were removed from the tree, so its child count is the number kept,
    // templates included. The line is printed even when a file could not be written; the exit code
    // tells the two cases apart.
    std::printf("%d SonoCrafts written, %d left out as invalid\n", sonocrafts->getNumChildElements(), writer.skipped);
    return written ? 0 : 1;
}
