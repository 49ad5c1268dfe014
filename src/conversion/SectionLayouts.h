#pragma once

#include <vector>

// The parameter lists, name by name, that the conversion steps recognise
// before they rewrite a section or add one.
namespace conversion::layouts {

extern const std::vector<const char*> kOldRouter;
extern const std::vector<const char*> kAdvancedRouter;
extern const std::vector<const char*> kOldDelay;
extern const std::vector<const char*> kNewDelay;
extern const std::vector<const char*> kChorus;
extern const std::vector<const char*> kModulation;
extern const std::vector<const char*> kOldReverb;
extern const std::vector<const char*> kNewReverb;
extern const std::vector<const char*> kMultiOctaver;

// The sections the adding steps insert.
extern const std::vector<const char*> kTapeDelay;
extern const std::vector<const char*> kAdvancedOctaver;
extern const std::vector<const char*> kOctaver;  // the first ten of the advanced octaver
extern const std::vector<const char*> kLooper;

}  // namespace conversion::layouts
