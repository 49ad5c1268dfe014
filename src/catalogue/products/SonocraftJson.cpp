/*
 * Builds the JSON text by hand from a fixed table of name and value pairs. The number and the
 * binary data become text before they enter the table, so one loop can join all members, passing
 * both sides of each pair through the same escaping. No state is kept between calls.
 */
#include "catalogue/products/SonocraftJson.h"

#include <string>

namespace catalogue::products {

namespace {
// A JSON string literal of UTF-8 text: quote, backslash and control characters escaped.
std::string jsonString(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Plain char may be signed: a UTF-8 byte such as 0xC3 would then be negative and pass the
        // test for control characters below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0x0F];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// The high half of each byte comes first, so 0xA5 gives "a5"; an empty block gives an empty
// string.
std::string lowerHex(const juce::MemoryBlock& data) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.getSize() * 2);
    const auto* bytes = static_cast<const unsigned char*>(data.getData());
    for (size_t i = 0; i < data.getSize(); ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}
}  // namespace

juce::String writeSonocraftJson(const juce::String& id, int effectId, const juce::String& creatorId,
                                const juce::String& name, const juce::MemoryBlock& data) {
    // The array's order is the order in the output.
    const std::pair<const char*, std::string> members[] = {
        {"sonocraftId", id.toStdString()},
        {"effectId", std::to_string(effectId)},
        {"artistId", creatorId.toStdString()},
        {"sonocraftName", name.toStdString()},
        {"showInList", "1"},
        {"builtIn", "0"},
        {"sonocraftData", lowerHex(data)},
    };

    std::string text = "{ ";
    for (size_t i = 0; i < std::size(members); ++i) {
        // Separators go before every member but the first, so no trailing comma arises.
        if (i > 0)
            text += ", ";
        text += jsonString(members[i].first) + " : " + jsonString(members[i].second);
    }
    text += " }";
    // The length is in bytes, not characters, as fromUTF8 expects.
    return juce::String::fromUTF8(text.c_str(), static_cast<int>(text.size()));
}

}  // namespace catalogue::products
