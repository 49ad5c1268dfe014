#include "framework/xml/XmlReader.h"

#include "framework/text/Utf8Text.h"

#include <expat.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace framework::xml {

namespace {

// Expat takes lengths as int; feeding it slices keeps every length in range.
constexpr size_t kSliceSize = 1u << 20;

// juce::XmlElement appends children and attributes by walking its lists, so
// building through it is quadratic in their number. Children wait in a vector
// per open element and are prepended in reverse when it closes; attributes of
// one element are bounded instead.
constexpr int kMaxAttributesPerElement = 256;

bool isWhitespace(const std::string& text) {
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    return true;
}

juce::String fromExpat(const XML_Char* text) {
    // Expat hands out checked UTF-8 only.
    return juce::String::fromUTF8(text);
}

// Builds the element tree of a document; or, given a record handler, builds
// the root alone and reads each of its children as a record of fields
// (XmlRecord) handed over as soon as it closes, without an element for
// anything inside it. Both count the same nodes against the same limits.
class TreeBuilder {
public:
    TreeBuilder(XML_Parser parser_, const XmlReadLimits& limits_, const XmlReader::RecordHandler& onRecord_)
        : parser(parser_), limits(limits_), onRecord(onRecord_) {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, onStart, onEnd);
        XML_SetCharacterDataHandler(parser, onText);
        XML_SetStartDoctypeDeclHandler(parser, onDoctype);
    }

    juce::String error;
    std::unique_ptr<juce::XmlElement> root;

private:
    struct OpenElement {
        std::unique_ptr<juce::XmlElement> element;
        std::vector<std::unique_ptr<juce::XmlElement>> children;
    };

    // Depths of a document read as records.
    static constexpr size_t kRootDepth = 1;
    static constexpr size_t kRecordDepth = 2;
    static constexpr size_t kFieldDepth = 3;

    static void XMLCALL onStart(void* user, const XML_Char* name, const XML_Char** attributes) {
        static_cast<TreeBuilder*>(user)->start(name, attributes);
    }
    static void XMLCALL onEnd(void* user, const XML_Char*) { static_cast<TreeBuilder*>(user)->end(); }
    static void XMLCALL onText(void* user, const XML_Char* text, int length) {
        static_cast<TreeBuilder*>(user)->text.append(text, static_cast<size_t>(length));
    }
    static void XMLCALL onDoctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        static_cast<TreeBuilder*>(user)->fail("document type declarations are not accepted");
    }

    void fail(const juce::String& message) {
        if (error.isEmpty())
            error = message;
        XML_StopParser(parser, XML_FALSE);
    }

    bool countNode() {
        if (++nodes <= limits.maxNodes)
            return true;
        fail("more than " + juce::String(static_cast<juce::int64>(limits.maxNodes)) + " XML nodes");
        return false;
    }

    // Whether the element at this depth is built: every one for a tree, the
    // root alone for records.
    bool builds(size_t elementDepth) const { return !onRecord || elementDepth == kRootDepth; }

    void flushText() {
        if (text.empty())
            return;
        if (depth > 0 && !isWhitespace(text) && countNode()) {
            if (builds(depth))
                addText();
            else if (depth >= kFieldDepth)
                fieldText.append(text);
            // Text directly inside a record is counted, not kept.
        }
        text.clear();
    }

    void addText() {
        if (onRecord) {
            record.isText = true;
            record.tag = {};
            record.fields.clear();
            handOver();
            return;
        }
        open.back().children.push_back(std::unique_ptr<juce::XmlElement>(
            juce::XmlElement::createTextElement(juce::String::fromUTF8(text.data(), static_cast<int>(text.size())))));
    }

    void handOver() {
        if (!onRecord(record))
            fail("the reader of the root's records stopped");
    }

    void start(const XML_Char* name, const XML_Char** attributes) {
        flushText();
        if (!error.isEmpty())
            return;
        if (static_cast<int>(depth) >= limits.maxDepth) {
            fail("XML nested deeper than " + juce::String(limits.maxDepth) + " levels");
            return;
        }
        if (!countNode())
            return;

        ++depth;
        std::unique_ptr<juce::XmlElement> element;
        if (builds(depth))
            element = std::make_unique<juce::XmlElement>(identifierOf(name));
        for (int i = 0; attributes[i] != nullptr; i += 2) {
            if (i / 2 >= kMaxAttributesPerElement) {
                fail("an XML element with more than " + juce::String(kMaxAttributesPerElement) + " attributes");
                return;
            }
            if (!countNode())
                return;
            if (element != nullptr)
                element->setAttribute(identifierOf(attributes[i]), fromExpat(attributes[i + 1]));
        }

        if (element != nullptr) {
            open.push_back({std::move(element), {}});
        } else if (depth == kRecordDepth) {
            record.isText = false;
            record.tag = identifierOf(name).toString();
            record.fields.clear();
        } else if (depth == kFieldDepth) {
            record.fields.push_back({identifierOf(name).toString(), {}});
            fieldText.clear();
        }
    }

    void end() {
        flushText();
        if (!error.isEmpty() || depth == 0)
            return;
        const size_t closing = depth--;
        if (!builds(closing)) {
            if (closing == kFieldDepth && !fieldText.empty())
                record.fields.back().text =
                    juce::String::fromUTF8(fieldText.data(), static_cast<int>(fieldText.size()));
            else if (closing == kRecordDepth)
                handOver();
            return;
        }

        OpenElement closed = std::move(open.back());
        open.pop_back();
        for (auto child = closed.children.rbegin(); child != closed.children.rend(); ++child)
            closed.element->prependChildElement(child->release());

        if (open.empty())
            root = std::move(closed.element);
        else
            open.back().children.push_back(std::move(closed.element));
    }

    // Names repeat from element to element; each is made an identifier once
    // (a lookup in JUCE's shared string pool, under its lock). The key of a
    // lookup is written into one string kept for it, which allocates nothing
    // once it has held the longest name.
    const juce::Identifier& identifierOf(const XML_Char* name) {
        lookupKey.assign(name);
        const auto found = identifiers.find(lookupKey);
        if (found != identifiers.end())
            return found->second;
        return identifiers.emplace(lookupKey, juce::Identifier(fromExpat(name))).first->second;
    }

    XML_Parser parser;
    const XmlReadLimits& limits;
    const XmlReader::RecordHandler& onRecord;
    std::unordered_map<std::string, juce::Identifier> identifiers;
    std::string lookupKey;
    std::vector<OpenElement> open;  // the built elements that are open
    size_t depth = 0;               // every element that is open, built or not
    std::string text;
    // The record being read, and the text of its open field so far.
    XmlRecord record;
    std::string fieldText;
    size_t nodes = 0;
};

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

XmlReadResult failure(const juce::String& error) {
    return {nullptr, error};
}

}  // namespace

XmlReadResult XmlReader::parse(const void* data, size_t size, const XmlReadLimits& limits) {
    return read(data, size, limits, {});
}

XmlReadResult XmlReader::parseRecords(const void* data, size_t size, const XmlReadLimits& limits,
                                      const RecordHandler& onRecord) {
    return read(data, size, limits, onRecord);
}

XmlReadResult XmlReader::read(const void* data, size_t size, const XmlReadLimits& limits,
                              const RecordHandler& onRecord) {
    if (size > limits.maxBytes)
        return failure("the XML is larger than " + juce::String(static_cast<juce::int64>(limits.maxBytes)) + " bytes");
    if (data == nullptr && size > 0)
        return failure("no XML data");

    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (parser == nullptr)
        return failure("out of memory");
    TreeBuilder builder(parser.get(), limits, onRecord);

    const auto* bytes = static_cast<const char*>(data);
    size_t offset = 0;
    do {
        const size_t slice = std::min(kSliceSize, size - offset);
        const bool last = offset + slice == size;
        if (XML_Parse(parser.get(), bytes + offset, static_cast<int>(slice), last ? XML_TRUE : XML_FALSE) !=
            XML_STATUS_OK) {
            if (builder.error.isNotEmpty())
                return failure(builder.error);
            return failure(juce::String(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " at line " +
                           juce::String(static_cast<juce::int64>(XML_GetCurrentLineNumber(parser.get()))));
        }
        offset += slice;
    } while (offset < size);

    if (builder.root == nullptr)
        return failure("no XML element");
    return {std::move(builder.root), {}};
}

XmlReadResult XmlReader::parse(const juce::String& text, const XmlReadLimits& limits) {
    return parse(text.toRawUTF8(), text::Utf8Text::byteCount(text), limits);
}

XmlReadResult XmlReader::parseFile(const juce::File& file, const XmlReadLimits& limits) {
    juce::FileInputStream input(file);
    if (!input.openedOk())
        return failure("cannot open " + file.getFullPathName());
    if (input.getTotalLength() > static_cast<juce::int64>(limits.maxBytes))
        return failure("the XML is larger than " + juce::String(static_cast<juce::int64>(limits.maxBytes)) + " bytes");

    juce::MemoryBlock bytes;
    // One byte over the bound tells a file that grew while it was read.
    input.readIntoMemoryBlock(bytes, static_cast<size_t>(limits.maxBytes) + 1);
    return parse(bytes.getData(), bytes.getSize(), limits);
}

}  // namespace framework::xml
