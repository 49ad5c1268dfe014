#pragma once

#include "appdatabase/DBalQueries.h"

#include <functional>

namespace cloud {

// Gives every content record whose pictures are older than the record the
// local names of its pictures, as one source stores them: the content
// service's downloads, or the pictures the program carries.
class ContentPictures {
public:
    // Stores (or finds) the picture of a URL; answers its local file name.
    using Store = std::function<bool(const juce::String& url, juce::String& localName)>;

    struct Changes {
        bool artists = false, products = false, effects = false, productTypes = false, selectTypes = false;
        bool any() const { return artists || products || effects || productTypes || selectTypes; }
    };

    struct Run {
        Store store;
        std::function<bool()> shouldStop;  // optional: asked between the kinds
        std::function<void(int)>
            startPackage;  // optional: told 1, 2, 3 as the artist, product and effect pictures start
    };

    // False when a picture could not be stored or the run was stopped; the
    // records whose pictures were all stored are updated either way. Each
    // picture that could not be stored is named once in unstored, when given:
    // its address, or the record when it has none.
    static bool link(appdatabase::DBalQueries& database, const Run& run, Changes& changes,
                     juce::StringArray* unstored = nullptr);
};

}  // namespace cloud
