#pragma once

#include "appdatabase/EntityCollections.h"
#include "conversion/ConversionSummary.h"
#include "conversion/SonocraftJsonExport.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace developer {

// What the converter tab needs of the application model and the content database.
class ConverterServicesIf {
public:
    using ProductItem = std::pair<int, juce::String>;  // product id, name
    using ShouldStop = std::function<bool()>;

    virtual ~ConverterServicesIf() = default;

    // The product name of a product id; empty when the product list lacks it.
    virtual juce::String getProductName(int productId) const = 0;
    // Of the given product ids, those with stored presets, as (id, name) box
    // items in order; unnamed products and id 0 are left out.
    virtual std::vector<ProductItem> getProductItems(const juce::Array<int>& productIds) = 0;
    // Artists other than the local user with stored presets of the product and effect.
    virtual appdatabase::ArtistList getArtists(int productId, const juce::String& effectName) = 0;
    // The artist under which the factory templates are stored.
    virtual juce::String getTemplatesArtistName() const = 0;

    // Converts every stored preset some converter takes (any thread); none when
    // the presets could not be read. shouldStop is asked between presets.
    virtual std::optional<conversion::ConversionSummary> convertAll(const ShouldStop& shouldStop) = 0;
    // The JSON export of converted presets; an empty artist key exports every artist's.
    virtual conversion::SonocraftJsonExport::ExportResult exportJson(int originProductId,
                                                                     const juce::String& originEffect,
                                                                     int destinationProductId,
                                                                     const juce::String& destinationEffect,
                                                                     const juce::String& artistKey) = 0;
};

}  // namespace developer
