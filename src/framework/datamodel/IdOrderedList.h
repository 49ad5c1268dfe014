#pragma once

#include <algorithm>
#include <vector>

namespace framework::datamodel::idOrderedList {

// Operations on the id-keyed lists of the live-preset records. Lookups are
// linear scans, so they also work on lists that arrived unsorted; inserts go
// before the first element whose id is not less than the new one, so lists
// built here stay ascending.

template <typename Element, typename Id>
Element* find(std::vector<Element>& list, Id id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const Element& e) { return e.id == id; });
    return it == list.end() ? nullptr : &*it;
}

template <typename Element, typename Id>
const Element* find(const std::vector<Element>& list, Id id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const Element& e) { return e.id == id; });
    return it == list.end() ? nullptr : &*it;
}

template <typename Element, typename Id, typename Make>
Element& findOrInsert(std::vector<Element>& list, Id id, Make make) {
    if (Element* found = find(list, id))
        return *found;
    const auto before = std::find_if(list.begin(), list.end(), [id](const Element& e) { return !(e.id < id); });
    return *list.insert(before, make());
}

template <typename Element, typename Id>
void keepOnly(std::vector<Element>& list, Id id) {
    if (list.size() == 1 && list.front().id == id)
        return;
    std::vector<Element> kept;
    for (Element& e : list)
        if (e.id == id)
            kept.push_back(std::move(e));
    list = std::move(kept);
}

}  // namespace framework::datamodel::idOrderedList
