#pragma once

#include "appdatabase/BE_Artist.h"
#include "appdatabase/BE_Effect.h"
#include "appdatabase/BE_Product.h"
#include "appdatabase/BE_ProductType.h"
#include "appdatabase/BE_SelectType.h"
#include "appdatabase/Utf8TextOrder.h"

#include <map>

namespace appdatabase {

// Results of the catalogue readers: lists in row order, maps keyed by id.
using ArtistList = juce::ReferenceCountedArray<BE_Artist>;
using ProductList = juce::ReferenceCountedArray<BE_Product>;
using ProductTypeList = juce::ReferenceCountedArray<BE_ProductType>;
using SelectTypeList = juce::ReferenceCountedArray<BE_SelectType>;
using EffectList = juce::ReferenceCountedArray<BE_Effect>;

using ArtistMap = std::map<juce::String, BE_Artist::Ptr, Utf8TextOrder>;
using ProductMap = std::map<int, BE_Product::Ptr>;
using ProductTypeMap = std::map<int, BE_ProductType::Ptr>;
using SelectTypeMap = std::map<int, BE_SelectType::Ptr>;
using EffectMap = std::map<int, BE_Effect::Ptr>;

}  // namespace appdatabase
