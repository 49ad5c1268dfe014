#pragma once

#include <string>

namespace framework::uuid {

// Source of the text ids the board gives to presets it stores without one.
class UuidGeneratorIf {
public:
    virtual ~UuidGeneratorIf() = default;

    virtual std::string generate() = 0;
    virtual void reseed() = 0;
};

}  // namespace framework::uuid
