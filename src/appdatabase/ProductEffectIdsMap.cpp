/*
 * Keeps a table from product id to effect ids behind one mutex, which each operation holds from
 * start to end. get hands out a copy, so a later set or clear does not change a list already read.
 */
#include "appdatabase/ProductEffectIdsMap.h"

#include <utility>

namespace appdatabase {

ProductEffectIdsMap& ProductEffectIdsMap::global() {
    static ProductEffectIdsMap instance;
    return instance;
}

void ProductEffectIdsMap::set(int productId, std::vector<int> effectIds) {
    const std::lock_guard<std::mutex> guard(lock);
    entries[productId] = std::move(effectIds);
}

std::vector<int> ProductEffectIdsMap::get(int productId) const {
    const std::lock_guard<std::mutex> guard(lock);
    // Looked up with find, as operator[] would add an empty entry that contains then reports.
    const auto found = entries.find(productId);
    return found == entries.end() ? std::vector<int>{} : found->second;
}

bool ProductEffectIdsMap::contains(int productId) const {
    const std::lock_guard<std::mutex> guard(lock);
    return entries.count(productId) > 0;
}

void ProductEffectIdsMap::clear() {
    const std::lock_guard<std::mutex> guard(lock);
    entries.clear();
}

}  // namespace appdatabase
