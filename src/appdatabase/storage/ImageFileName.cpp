/*
 * Turns the URL of an image into a file name that can be stored on disk. The name is first derived
 * from the last part of the URL and returned untouched when it passes the safety checks. Otherwise
 * it is cleaned, shortened and given a digest of the URL, so the same URL leads to the same name
 * each time.
 */
#include "appdatabase/storage/ImageFileName.h"

#include <juce_cryptography/juce_cryptography.h>

namespace appdatabase {

namespace {

constexpr int kMaxNameLength = 120;
constexpr int kDigestLength = 8;
constexpr const char* kFallbackName = "image";
constexpr juce::juce_wchar kReplacement = '_';

// Names Windows reserves for devices, with or without an extension.
constexpr const char* kReservedNames[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
};

// The name as the content services have always derived it from the URL.
juce::String deriveName(const juce::String& url) {
    const juce::String name = url.fromLastOccurrenceOf("/", false, false);
    if (!name.contains("&"))
        return name;

    const juce::String head = name.upToFirstOccurrenceOf("&", false, false);
    const juce::String tail = name.fromFirstOccurrenceOf("&", false, false);
    if (!head.contains("."))
        return head;

    // The text after the first "&" moves in front of the extension: "photo.png&w=200" becomes
    // "photo_w=200.png", then "photo_w200.png".
    const juce::String joined =
        head.upToFirstOccurrenceOf(".", false, false) + "_" + tail + head.fromFirstOccurrenceOf(".", true, false);
    return joined.removeCharacters("=&");
}

bool isSafeCharacter(juce::juce_wchar c) {
    return juce::CharacterFunctions::isLetterOrDigit(c) || c == '.' || c == '_' || c == '-' || c == '+' || c == '~' ||
           c == '(' || c == ')' || c == '%' || c == ',';
}

bool isReservedName(const juce::String& name) {
    // Cut at the first dot, because Windows reserves "nul.tar.png" just like "nul".
    const juce::String stem = name.upToFirstOccurrenceOf(".", false, false);
    for (const char* reserved : kReservedNames)
        if (stem.equalsIgnoreCase(reserved))
            return true;
    return false;
}

bool isSafeName(const juce::String& name) {
    // Windows drops a trailing dot, so the file would end up under another name than the one
    // returned.
    if (name.isEmpty() || name.length() > kMaxNameLength || name.containsOnly(".") || name.endsWithChar('.') ||
        isReservedName(name))
        return false;
    for (auto p = name.getCharPointer(); !p.isEmpty(); ++p)
        if (!isSafeCharacter(*p))
            return false;
    return true;
}

juce::String replaceUnsafeCharacters(const juce::String& name) {
    juce::String cleaned;
    for (auto p = name.getCharPointer(); !p.isEmpty(); ++p)
        cleaned += isSafeCharacter(*p) ? *p : kReplacement;
    return cleaned.trimCharactersAtStart(".").trimCharactersAtEnd(".");
}

juce::String digestOf(const juce::String& url) {
    // Hashes the whole URL, not the derived name, so URLs that differ only in their folders still
    // get different digests, barring a collision in these 8 hex digits.
    return juce::SHA256(url.toUTF8()).toHexString().substring(0, kDigestLength);
}

// The cleaned stem, "-", the digest, then the cleaned extension (when one is left).
juce::String makeSafeName(const juce::String& name, const juce::String& url) {
    juce::String cleaned = replaceUnsafeCharacters(name);
    juce::String extension;
    if (cleaned.containsChar('.')) {
        extension = cleaned.fromLastOccurrenceOf(".", true, false);
        cleaned = cleaned.upToLastOccurrenceOf(".", false, false);
    }
    // An ending of more than 16 characters, dot included, is dropped for good and not put back on
    // the stem.
    if (extension.length() > kDigestLength * 2)
        extension.clear();
    // "CON.png" arrives here as "CON" and becomes "image_CON"; a stem with nothing left becomes
    // "image".
    if (cleaned.isEmpty() || isReservedName(cleaned))
        cleaned = kFallbackName + juce::String(cleaned.isEmpty() ? "" : "_") + cleaned;

    // With ".png" the stem gets 120 - 4 - 8 - 1 = 107 characters. The longest extension kept, 16,
    // still leaves 95, so the room cannot turn negative.
    const int stemRoom = kMaxNameLength - extension.length() - kDigestLength - 1;
    return cleaned.substring(0, stemRoom) + "-" + digestOf(url) + extension;
}

}  // namespace

juce::String getImageFileName(const juce::String& url) {
    const juce::String name = deriveName(url);
    return isSafeName(name) ? name : makeSafeName(name, url);
}

}  // namespace appdatabase
