#pragma once

#include <vector>

namespace framework::datamodel {

// A value that may be absent. It is a vector of zero or one element, in
// memory and on the wire alike; a peer may still send more, and then the
// first one counts.
template <typename T>
class Optional : public std::vector<T> {
public:
    using std::vector<T>::vector;

    bool hasValue() const { return !this->empty(); }

    void set(const T& value) {
        this->clear();
        this->push_back(value);
    }

    // The held value, or one shared default per element type.
    const T& get() const {
        if (hasValue())
            return this->front();
        static const T absent{};
        return absent;
    }
};

}  // namespace framework::datamodel
