#pragma once

#include <map>
#include <mutex>
#include <vector>

namespace appdatabase {

// Product cms id to the effect ids of its content record, in record order.
// Written by the content constructor of BE_Product and read when the product
// is stored (its joinProductEffect rows) and by the content cache.
class ProductEffectIdsMap {
public:
    static ProductEffectIdsMap& global();

    void set(int productId, std::vector<int> effectIds);
    // The product's list; empty when it has none.
    std::vector<int> get(int productId) const;
    bool contains(int productId) const;
    void clear();

private:
    mutable std::mutex lock;
    std::map<int, std::vector<int>> entries;
};

}  // namespace appdatabase
