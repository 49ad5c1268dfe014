/*
 * Builds an indented text description by appending to one string. setKey opens a line and stores a
 * name; the next write call prints type word, name and value and closes the line. Containers add
 * braces and run a callback that uses the same writers for their elements. The pending flag ties
 * these together: it means a line is open and its break is still owed, so the next step knows
 * whether to break first.
 */
#include "framework/serializer/SerializerDump.h"

#include <charconv>
#include <type_traits>

namespace framework::serializer {

namespace {
// A float as the default stream format shows it (printf "%g"), independent of the C locale.
std::string floatText(float value) {
    char text[32];
    // Six significant digits: 0.1 prints as 0.1 and 1234567 as 1.23457e+06, so 32 characters are
    // ample. to_chars adds no terminating zero, which is why the string is built from the end
    // pointer.
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 6);
    return error == std::errc() ? std::string(text, end) : std::string();
}
}  // namespace

SerializerDump::SerializerDump() = default;

SerializerDump::SerializerDump(uint32_t depthLimit, uint32_t itemLimit) : maxDepth(depthLimit), maxItems(itemLimit) {}

void SerializerDump::emit(const std::string& text) {
    out += text;
}

void SerializerDump::startLine() {
    if (inlineList)
        return;
    if (pending) {
        pending = false;
        emit(multiLine ? "\n" : " ");
    }
    pending = true;
    if (multiLine)
        out.append(2 * std::size_t(depth), ' ');
}

void SerializerDump::endItem() {
    if (!inlineList && pending) {
        pending = false;
        emit(multiLine ? "\n" : " ");
    }
}

void SerializerDump::resetKey() {
    keyPending = false;
    key = "N/A";
}

// With key id and value 5, a uint32 line reads "uint32 id=5"; without a key it reads "uint32=5".
void SerializerDump::itemHead(const char* typeWord) {
    const bool showKey = printKeys && keyPending;
    if (printTypes)
        emit(typeWord);
    if (showKey) {
        if (printTypes)
            emit(" ");
        emit(key);
    }
    if (printTypes && printValues)
        emit("=");
    resetKey();
}

void SerializerDump::writePendingKey() {
    if (printKeys && keyPending)
        emit(key);
    if (printValues)
        emit(" = ");
    resetKey();
}

SerializerDump& SerializerDump::setKey(const std::string& name) {
    startLine();
    key = name;
    keyPending = true;
    return *this;
}

void SerializerDump::writeScalar(const char* typeWord, const std::string& value) {
    // After setKey, or right behind an element's opening brace, the line is already open, and
    // another startLine would put a break in front of the value.
    if (!pending)
        startLine();
    itemHead(typeWord);
    if (printValues)
        emit(value);
}

SerializerDump& SerializerDump::writeUInt8(uint8_t value) {
    writeScalar("uint8", std::to_string(value));
    endItem();
    return *this;
}

SerializerDump& SerializerDump::writeBool(bool value) {
    writeScalar("bool", value ? "true" : "false");
    emit(" ");
    endItem();
    return *this;
}

SerializerDump& SerializerDump::writeUInt32(uint32_t value) {
    writeScalar("uint32", std::to_string(value));
    endItem();
    return *this;
}

SerializerDump& SerializerDump::writeInt32(int32_t value) {
    writeScalar("int32", std::to_string(value));
    endItem();
    return *this;
}

SerializerDump& SerializerDump::writeFloat(float value) {
    writeScalar("float", floatText(value));
    endItem();
    return *this;
}

SerializerDump& SerializerDump::writeString(const std::string& value) {
    writeScalar("string", value);
    endItem();
    return *this;
}

// A uint32 vector with key ids and values 1 and 2 gives "vector<uint32>[2] ids = " and then
// "{1,2}" on the next line.
void SerializerDump::writeContainer(const std::string& typeHeader, std::size_t count, bool integerList,
                                    const std::function<void()>& writeElements) {
    if (printTypes)
        emit(typeHeader + "[" + std::to_string(count) + "] ");
    writePendingKey();
    if (!printValues)
        return;

    if (count == 0) {
        // The separator stays owed and comes out before the next line.
        emit("{}");
        return;
    }

    startLine();
    emit("{");
    ++depth;
    // Too many items hide the whole content, not just the surplus: with a limit of 4, five
    // elements print as "...". Since writeElement also adds a level, nested record vectors use up
    // two levels each; with a depth limit of 6 the fourth one nested inside the others is cut.
    if (depth > maxDepth || count > maxItems)
        emit("...");
    else
        writeElements();
    --depth;

    if (!integerList)
        startLine();
    emit("}");
    endItem();
}

void SerializerDump::writeElement(const std::function<void()>& writeBody) {
    startLine();
    ++depth;
    emit("{");
    writeBody();
    --depth;
    // A body that closed its last line needs a fresh, indented one for the brace. After an empty
    // body or a trailing empty container the line is still open, and the brace follows directly.
    if (!pending)
        startLine();
    emit("}");
}

void SerializerDump::writeInlineElement(const std::function<void()>& writeValue) {
    const bool keys = printKeys;
    const bool types = printTypes;
    printKeys = false;
    printTypes = false;
    // Makes startLine and endItem do nothing, so the ordinary scalar writers can print bare
    // numbers. The key and type switches are saved and put back, so the items after the list print
    // as before.
    inlineList = true;
    writeValue();
    inlineList = false;
    printKeys = keys;
    printTypes = types;
}

template <typename T>
void SerializerDump::writeIntegerVector(const char* typeHeader, const std::vector<T>& values) {
    writeContainer(typeHeader, values.size(), true, [&] {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                emit(",");
            writeInlineElement([&] {
                if constexpr (std::is_signed_v<T>)
                    writeInt32(values[i]);
                else
                    writeUInt32(values[i]);
            });
        }
    });
}

SerializerDump& SerializerDump::writeUInt32Vector(const std::vector<uint32_t>& values) {
    writeIntegerVector("vector<uint32>", values);
    return *this;
}

SerializerDump& SerializerDump::writeInt32Vector(const std::vector<int32_t>& values) {
    writeIntegerVector("vector<int32>", values);
    return *this;
}

SerializerDump& SerializerDump::writeStringVector(const std::vector<std::string>& values) {
    writeContainer("vector<string>", values.size(), false, [&] {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                emit(",");
            writeElement([&] { writeString(values[i]); });
        }
    });
    return *this;
}

}  // namespace framework::serializer
