/*
 * Pins down the readable dump of the records: field order, type names, containers and optionals.
 * Small records are compared as whole strings, larger ones by fragments that must appear in a
 * given order. The dumps come from toDump(), partly on sample records shared through a header, so
 * a change to a sample or to a record's field order shows up here.
 */
#include "RecordBytes.h"
#include "RecordSamples.h"

#include <gtest/gtest.h>

namespace framework::datamodel::testing {
namespace {

// A text shorter than the prefix compares as unequal, so the result is false and nothing is
// thrown.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

TEST(RecordDumpTest, MappingElementPrintsItsFiveFieldsAsNumbers) {
    // The constructor arguments 0, 2, 1, 5, 1 come out in the same order as the fields. The vector
    // stands at the top level without a key, which leaves two spaces before the equals sign, and
    // the uint8 prints as the number 5 and not as a character.
    EXPECT_EQ(toDump(std::vector<MidiPCMapping>{MidiPCMapping(0, 2, 1, 5, 1)}),
              "vector<struct framework::datamodel::MidiPCMapping>[1]  = {\n"
              "  {\n"
              "    uint32 group=0\n"
              "    uint32 board=2\n"
              "    uint32 slot=1\n"
              "    uint8 pcvalue=5\n"
              "    uint32 direction=1\n"
              "  }\n"
              "}\n");
}

TEST(RecordDumpTest, SlotShowsTheNewestLayoutAndEmptyOptionals) {
    // A record at the top level has no braces around it. An unset optional prints as a vector of
    // size 0 and still shows its key, so an absent value remains visible in the dump.
    EXPECT_EQ(toDump(Slot()),
              "uint32 number=0\n"
              "string scId=\n"
              "vector<struct framework::datamodel::LiveSonocraft>[0] liveSonocraft = {}\n"
              "vector<struct framework::datamodel::Sonocraft>[0] sonocraft = {}\n"
              "int32 fswBehaviour=-1\n");
}

TEST(RecordDumpTest, FieldsPrintUnderTheirKeysInOrder) {
    struct Case {
        const char* name;
        std::string dump;
        std::vector<std::string> lines;  // in order, each somewhere after the previous
    };
    // The dumps are made while this table is built, before the first comparison. The fragments are
    // not the full output, only what must occur, and some carry a trailing space that belongs to
    // the match, as in "bool readonly=true ". LiveSonocraft passes its own limits of 10 and 10
    // because it nests a map, layers, sections, parameters and curves.
    const Case cases[] = {
        {"Sonocraft",
         toDump(std::vector<Sonocraft>{Sonocraft("a1", "x", {-1, 7}, "", 12)}),
         {"    string scId=a1\n    string name=x\n",
          "vector<struct framework::datamodel::SonocraftData>[1] scData = ", "vector<int32>[2] data = ", "{-1,7}",
          "string artistId=", "vector<struct framework::datamodel::Artist>[0] artist = {}", "uint32 effectId=12",
          "vector<struct framework::datamodel::Effect>[0] effect = {}"}},
        {"Effect",
         toDump(sampleEffect()),
         {"uint32 id=3", "string scFxName=Delay", "string shortName=DLY", "string typeName=delay",
          "string defaultSc=sc-default", "string scet=fx-text"}},
        {"LiveSonocraft",
         toDump(sampleLiveSonocraft(), 10, 10),
         {"uint32 id=77",
          "string scId=sc-1",
          "string name=Warm",
          "string scet=live-text",
          "uint32 effectId=5",
          "uint32 productId=2",
          "uint32 updateType=4",
          "map<enum framework::datamodel::PersistenceLayer,struct framework::datamodel::LiveSonocraftLayer>[2] "
          "layers = ",
          "{uint32=1",
          "uint32 persistence=1",
          "vector<struct framework::datamodel::SonocraftEffectSection>[1] "
          "effects = ",
          "int32 id=3",
          "vector<struct framework::datamodel::SonocraftParameter>[2] "
          "presetParameters = ",
          "statusParameters",
          "{uint32=2",
          "modifiers",
          "int32 id=1",
          "vector<struct framework::datamodel::SonocraftModifiableParameter>[2] parameters = ",
          "uint32 id=0",
          "bool active=true ",
          "int32 effectId=4",
          "int32 parameterId=2",
          "vector<int32>[5] curvepoints = ",
          "{0,25,50,75,100}",
          "vector<int32>[0] parameterValue = {}",
          "vector<uint32>[1] potmeterValue = ",
          "{90}",
          "vector<uint32>[1] previousPotmeterValue = ",
          "uint32 modifPerSection=2",
          "uint32 curvepoints=6",
          "uint32 parmsPerModif=8"}},
        {"SettingsGroup",
         toDump(sampleSettingsGroup()),
         {"string name=ProductSettings", "vector<struct framework::datamodel::Setting>[2] settings = ",
          "string key=tempo", "string value=120", "string type=int", "string unit=bpm", "string rangeMin=40",
          "string rangeMax=300", "string descriptionShort=Tempo", "string descriptionLong=The tempo",
          "vector<struct framework::datamodel::SettingsAllowedValue>[2] allowedValues = ", "string value=120",
          "string name=Default", "uint32 order=1", "string key=killDry", "bool readonly=true "}},
        {"Board",
         toDump(sampleBoard()),
         {"uint32 id=1", "uint32 number=4", "string name=Stage", "uint32 currentSlot=1",
          "vector<struct framework::datamodel::Slot>[2] slots = ", "int32 fswBehaviour=-1", "int32 fswBehaviour=2",
          "uint32 boardTapTempo=120"}},
        {"MidiCCMapping",
         toDump(sampleMidiCCMapping()),
         {"int32 ccNumber=7", "string action=volume", "int32 group=-1", "int32 board=2", "int32 slot=3",
          "int32 modifier=4", "int32 effect=5", "int32 parameter=6", "int32 currentValue=64",
          "vector<struct framework::datamodel::MidiCCMapping::Range>[2] ranges = ", "string description=low",
          "uint32 min=0", "uint32 max=127", "float a=1.5", "float b=-0.25", "string outputDescription=level"}},
        {"AssignedSonocraft",
         toDump(sampleAssignedSonocraft()),
         {"uint32 groupNumber=1", "uint32 boardNumber=2", "uint32 slotNumber=3", "string sonocraftId=sc-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t from = 0;
        for (const std::string& line : c.lines) {
            // The search starts behind the previous match, so a fragment listed twice needs two
            // occurrences. In SettingsGroup "string value=120" is found first in the setting and
            // then again in its allowed values.
            const size_t at = c.dump.find(line, from);
            // This ASSERT leaves the whole test, so the cases after a failed one are not run. It
            // also keeps npos out of the sum below.
            ASSERT_NE(at, std::string::npos) << "missing in order: " << line << "\n" << c.dump;
            from = at + line.size();
        }
    }
}

TEST(RecordDumpTest, RecordFieldHasNoBracesAndLeavesAnEmptyLine) {
    // A record held directly as a field prints its own fields at the same level. Only an empty
    // line marks where it begins, and its key is left out, hence the check that "liveSonocraft"
    // does not occur; the search is case-sensitive.
    const std::string dump = toDump(views::AssignedLiveSonocraft(1, LiveSonocraft()));
    EXPECT_TRUE(startsWith(dump, "int32 slotNumber=1\n\nuint32 id=0\nstring scId=\n")) << dump;
    EXPECT_EQ(dump.find("liveSonocraft"), std::string::npos);
}

TEST(RecordDumpTest, LargeContainersAreElided) {
    Board board;
    // Five slots are too many for the default item limit, while the two slots of the sample board
    // above print in full. The header still gives the true size, 5, and the dots replace the
    // elements.
    board.slots.resize(5);
    EXPECT_NE(toDump(board).find("vector<struct framework::datamodel::Slot>[5] slots = \n{..."), std::string::npos)
        << toDump(board);
}

}  // namespace
}  // namespace framework::datamodel::testing
