/*
 * Builds filled-in records for the datamodel tests. The larger samples are assembled from the
 * smaller ones: a board holds a slot, which holds a live preset and a sonocraft with its effect,
 * so a change to a small sample reaches each record built on it. Tests pick list elements by index
 * and compare some texts and numbers literally, so order and values here are part of those tests.
 */
#pragma once

#include "framework/datamodel/Board.h"
#include "framework/datamodel/LiveSonocraft.h"
#include "framework/datamodel/MidiCCMapping.h"
#include "framework/datamodel/MidiPCMapping.h"
#include "framework/datamodel/SettingsGroup.h"
#include "framework/datamodel/Sonocraft.h"
#include "framework/datamodel/views/AssignedLiveSonocraft.h"
#include "framework/datamodel/views/AssignedSonocraft.h"

namespace framework::datamodel::testing {

// Records with every field away from its default, so a field lost or swapped
// in any form shows up. No text is empty: the text form cannot carry an empty
// string (its reader skips empty tokens).

inline Effect sampleEffect() {
    // The last two texts are read back by name in the version tests: "sc-default" survives at each
    // version, "fx-text" only from 7.
    return Effect(3, "Delay", "DLY", "delay", "sc-default", "fx-text");
}

inline Sonocraft sampleSonocraft() {
    // The data mixes numbers of one and two bytes in compact form and both signs: -1 takes one
    // byte, and 40, -300 and 5000 take two.
    Sonocraft sonocraft("sc-1", "Warm", {-1, -1, -1, -1, -1, -1, 40, -300, 5000}, "artist-9", 12);
    sonocraft.artist.set(Artist{"artist-9", "Someone"});
    sonocraft.effect.set(sampleEffect());
    return sonocraft;
}

inline SonocraftModifierSection sampleModifierSection() {
    SonocraftModifierSection section(
        1, {SonocraftModifiableParameter(0, 4, 2, {0, 25, 50, 75, 100}), SonocraftModifiableParameter(3)});
    // The first parameter has a curve and no values, this one values and no curve, so swapping the
    // two lists would show.
    section.parameters[1].parameterValue = {7, -8};
    section.potmeterValue.set(90);
    section.previousPotmeterValue.set(4000000);
    return section;
}

inline LiveSonocraft sampleLiveSonocraft() {
    LiveSonocraft live("sc-1", "Warm");
    live.id = 77;
    live.scet = "live-text";
    live.effectId = 5;
    live.productId = 2;
    live.updateType = 4;
    // These three differ from each other and from the defaults 7, 3 and 5 in some order, so a
    // mix-up changes the result.
    live.modifPerSection = 2;
    live.curvepoints = 6;
    live.parmsPerModif = 8;
    // getOrCreateLayer also places the layer, so its persistence needs no line here.
    LiveSonocraftLayer& effects = live.getOrCreateLayer(kLayer1);
    effects.id = 9;
    SonocraftEffectSection section(3, {{2, -1}, {4, 1000}});
    // The smallest int32, spelled as a subtraction because the literal 2147483648 does not fit an
    // int.
    section.statusParameters = {{1, -2147483647 - 1}};
    effects.effects.push_back(section);
    LiveSonocraftLayer& modifiers = live.getOrCreateLayer(kLayer2);
    modifiers.modifiers.push_back(sampleModifierSection());
    return live;
}

inline Slot sampleSlot() {
    Slot slot;
    slot.number = 3;
    slot.scId = "sc-1";
    slot.liveSonocraft.set(sampleLiveSonocraft());
    slot.sonocraft.set(sampleSonocraft());
    slot.fswBehaviour = 2;
    return slot;
}

inline Board sampleBoard() {
    Board board;
    board.id = 1;
    board.number = 4;
    board.name = "Stage";
    board.currentSlot = 1;
    // A slot without presets beside a full one, so absent and present optionals appear in one
    // list.
    Slot plain;
    plain.scId = "sc-0";
    board.slots = {plain, sampleSlot()};
    board.boardTapTempo = 120;
    return board;
}

inline SettingsGroup sampleSettingsGroup() {
    Setting tempo("tempo", "120", "int", "bpm", "40", "300", "Tempo", "The tempo in beats per minute");
    tempo.addAllowedValue(SettingsAllowedValue("120", "Default", 1));
    tempo.addAllowedValue(SettingsAllowedValue("60", "Slow", 2));
    // The unit is "-" and not empty, which keeps the text form readable.
    const Setting killDry("killDry", "1", "bool", "-", "0", "1", "Kill dry", "Mutes the dry signal");
    SettingsGroup group("ProductSettings", {tempo, killDry});
    group.readonly = true;
    return group;
}

inline MidiPCMapping sampleMidiPCMapping() {
    return MidiPCMapping(1, 2, 3, 127, MidiPCMapping::kInbound);
}

inline MidiCCMapping sampleMidiCCMapping() {
    MidiCCMapping::Range range;
    range.description = "low";
    range.min = 0;
    range.max = 127;
    // 1.5 and -0.25 are exact in binary, so the text form can return them without rounding.
    range.a = 1.5f;
    range.b = -0.25f;
    MidiCCMapping::Range high;
    high.description = "high";
    return MidiCCMapping(7, "volume", -1, 2, 3, 4, 5, 6, 64, {range, high}, "level");
}

inline views::AssignedSonocraft sampleAssignedSonocraft() {
    views::AssignedSonocraft assigned(2, 3, "sc-1");
    // The constructor doesn't take the group number, so it is set afterwards.
    assigned.groupNumber = 1;
    return assigned;
}

inline views::AssignedLiveSonocraft sampleAssignedLiveSonocraft() {
    return views::AssignedLiveSonocraft(-2, sampleLiveSonocraft());
}

}  // namespace framework::datamodel::testing
