/*
 * Turns a product model table into plain text by walking each row and printing its fields one by
 * one. dumpProductModelTable makes a RowPrinter for a row, and the printer hands each field value
 * to the text overload that fits its type. Overloads for structs build on those for their members,
 * so nested values end up as one braced string. The overloads hold no state; the string stream is
 * what the printers share, and the order of the field calls is the order of the lines.
 */
#include "ProductTableDump.h"

#include <sstream>

namespace catalogue::products::testsupport {

namespace {
namespace dm = framework::datamodel;

// Every overload is declared first: the list form calls back into all of them.
std::string text(const std::string& value);
// Overload choice rests on the argument's type. A string literal must be wrapped in std::string
// first, because a bare const char pointer converts to bool more readily than to std::string and
// would print as true.
std::string text(int32_t value);
std::string text(bool value);
std::string text(const std::vector<bool>& bits);
std::string text(const ProductSectionMask& mask);
std::string text(const ProductEffectTypeEntry& entry);
std::string text(const ParameterCountForEffectType& pair);
std::string text(const NamedIntList& list);
std::string text(const NamedStringList& list);
std::string text(const EditorTabEntry& tab);
std::string text(const ModifierDefinition& modifier);
std::string text(const ModifierGroup& group);
std::string text(const KnobLayoutEntry& knob);
std::string text(const StatusParameterDefinition& status);
std::string text(const dm::SettingsAllowedValue& value);
std::string text(const dm::Setting& setting);
std::string text(const dm::SettingsGroup& group);

// Name lookup for the element call happens where this template is defined, and argument-dependent
// lookup does not reach this namespace for strings or product types. An overload for a new element
// type therefore has to be declared above this point. Lists of bool don't come here: the plain
// function for them wins over the template.
template <typename T>
std::string text(const std::vector<T>& values) {
    std::string out = "[";
    // The separator goes before each element except the first, so an empty list gives [] and the
    // numbers 1 and 2 give [1, 2].
    for (size_t i = 0; i < values.size(); ++i)
        out += (i == 0 ? "" : ", ") + text(values[i]);
    return out + "]";
}

std::string text(const std::string& value) {
    std::string quoted = "\"";
    for (const char c : value) {
        // Quotes and backslashes get a leading backslash, so a quote inside a value can't be taken
        // for its end. The value a"b becomes "a\"b", and an empty value still shows as a pair of
        // quotes.
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string text(int32_t value) {
    return std::to_string(value);
}
std::string text(bool value) {
    return value ? "true" : "false";
}

// Prints index 0 first and without separators, so true, false, true becomes 101. The digits keep a
// long mask compact and let a position in the text be read as a parameter index; an empty mask
// prints nothing.
std::string text(const std::vector<bool>& bits) {
    std::string out;
    for (const bool bit : bits)
        out += bit ? '1' : '0';
    return out;
}

std::string text(const ProductSectionMask& mask) {
    return "{" + text(mask.sectionName) + " " + text(mask.parameterMask) + "}";
}

std::string text(const ProductEffectTypeEntry& entry) {
    return "{" + text(entry.effectTypeName) + " " + text(entry.sections) + "}";
}
std::string text(const ParameterCountForEffectType& pair) {
    return "{" + text(pair.count) + " " + text(pair.effectTypeName) + "}";
}
std::string text(const NamedIntList& list) {
    return "{" + text(list.name) + " " + text(list.values) + "}";
}
std::string text(const NamedStringList& list) {
    return "{" + text(list.name) + " " + text(list.values) + "}";
}
std::string text(const EditorTabEntry& tab) {
    return "{" + text(tab.kind) + " " + text(tab.effectTypeName) + "}";
}

// Members are labelled here because several are plain numbers side by side, which could not be
// told apart in a diff.
std::string text(const ModifierDefinition& modifier) {
    return "{label " + text(modifier.label) + " type " + text(modifier.type) + " name " + text(modifier.name) +
           " defaultParameterCount " + text(modifier.defaultParameterCount) + " curvePointCount " +
           text(modifier.curvePointCount) + " controlIndex " + text(modifier.controlIndex) +
           " parameterCountByEffectType " + text(modifier.parameterCountByEffectType) + " excludedEffectTypes " +
           text(modifier.excludedEffectTypes) + "}";
}

std::string text(const ModifierGroup& group) {
    return "{" + text(group.name) + " " + text(group.modifiers) + "}";
}

std::string text(const KnobLayoutEntry& knob) {
    std::string labels = "{";
    // A length of 1 means that only the opening brace has been written, so the first label gets no
    // comma. Pairs follow the container's own iteration order, and a knob without labels prints
    // {}.
    for (const auto& [effectTypeName, label] : knob.labelByEffectType)
        labels += (labels.size() == 1 ? "" : ", ") + text(effectTypeName) + ": " + text(label);
    labels += "}";
    return "{" + text(knob.name) + " x " + text(knob.x) + " y " + text(knob.y) + " kind " + text(knob.kind) + " " +
           labels + "}";
}

std::string text(const StatusParameterDefinition& status) {
    return "{" + text(status.name) + " " + text(status.statusGroupId) + " " + text(status.statusValueIndex) + " " +
           text(status.kind) + "}";
}

// The order member goes straight to std::to_string, so its numeric type need not match one of the
// overloads above.
std::string text(const dm::SettingsAllowedValue& value) {
    return "{" + text(value.value) + " " + text(value.name) + " " + std::to_string(value.order) + "}";
}

std::string text(const dm::Setting& setting) {
    return "{key " + text(setting.key) + " value " + text(setting.value) + " type " + text(setting.type) + " unit " +
           text(setting.unit) + " rangeMin " + text(setting.rangeMin) + " rangeMax " + text(setting.rangeMax) +
           " descriptionShort " + text(setting.descriptionShort) + " descriptionLong " + text(setting.descriptionLong) +
           " allowedValues " + text(setting.allowedValues) + "}";
}

std::string text(const dm::SettingsGroup& group) {
    return "{" + text(group.name) + " readonly " + text(group.readonly) + " " + text(group.settings) + "}";
}

// Keeps the stream and row number so that each field call needs just a name and a value. It holds
// the stream by reference and must not outlive it.
class RowPrinter {
public:
    RowPrinter(std::ostringstream& out, size_t row) : out(out), row(row) {}

    // The value's type is deduced from the field itself, which lets a bool print as true and an
    // int32_t as a number without a cast at the call.
    template <typename T>
    void operator()(const char* field, const T& value) {
        out << "row " << row << ' ' << field << ": " << text(value) << '\n';
    }

private:
    std::ostringstream& out;
    size_t row;
};
}  // namespace

std::string dumpProductModelTable(const std::vector<ProductModelDefinition>& table) {
    std::ostringstream out;
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& r = table[i];
        // The label is the row's position in the table, not its product id. Inserting or moving a
        // row thus renumbers the rows after it and changes their lines too.
        RowPrinter field(out, i);
        // Fields are listed by hand. A member added to ProductModelDefinition stays out of the
        // dump until it gets a call here, and reordering the calls changes the text for each row.
        field("productId", r.productId);
        field("cmsProductId", r.cmsProductId);
        field("isVariant", r.isVariant);
        field("primaryProductId", r.primaryProductId);
        field("boardMarker", r.boardMarker);
        field("boardMarkerValue", r.boardMarkerValue);
        field("modelName", r.modelName);
        field("code", r.code);
        field("productName", r.productName);
        field("downloadPageUrl", r.downloadPageUrl);
        field("cmsEffectIds", r.cmsEffectIds);
        field("effectTypeNames", r.effectTypeNames);
        field("unlistedEffectTypeNames", r.unlistedEffectTypeNames);
        field("minimumFirmwareVersions", r.minimumFirmwareVersions);
        field("effectTypeSections", r.effectTypeSections);
        field("modifierGroups", r.modifierGroups);
        field("modifierGroupOrder", r.modifierGroupOrder);
        field("modifierOrder", r.modifierOrder);
        field("editorTabs", r.editorTabs);
        field("probeIntervalMs", r.probeIntervalMs);
        field("hasBoards", r.hasBoards);
        field("boardsCanBeDragged", r.boardsCanBeDragged);
        field("boardCount", r.boardCount);
        field("slotsPerBoard", r.slotsPerBoard);
        field("slotCount", r.slotCount);
        field("presetSlotCount", r.presetSlotCount);
        field("presetNumbers", r.presetNumbers);
        field("hasEditor", r.hasEditor);
        field("appliesKnobPositions", r.appliesKnobPositions);
        field("hasExpressionPedal", r.hasExpressionPedal);
        field("hasDipSwitches", r.hasDipSwitches);
        field("hasNamedDevicePresets", r.hasNamedDevicePresets);
        field("sendsAsyncData", r.sendsAsyncData);
        field("threePartFirmwareVersion", r.threePartFirmwareVersion);
        field("sonocraftNeedsConnection", r.sonocraftNeedsConnection);
        field("splitsLongSysEx", r.splitsLongSysEx);
        field("speaksLegacyProtocol", r.speaksLegacyProtocol);
        field("speaksCommandProtocol", r.speaksCommandProtocol);
        field("toggleSwitchRole", r.toggleSwitchRole);
        field("knobLayout", r.knobLayout);
        field("statusParserClassName", r.statusParserClassName);
        field("statusParserArgument", r.statusParserArgument);
        field("statusParserFlag", r.statusParserFlag);
        field("statusParameters", r.statusParameters);
        field("settingsGroups", r.settingsGroups);
    }
    // An empty table yields an empty string, and otherwise the text ends with a newline.
    return out.str();
}

}  // namespace catalogue::products::testsupport
