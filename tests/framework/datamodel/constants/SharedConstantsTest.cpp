#include "framework/datamodel/constants/SharedConstants.h"

#include <gtest/gtest.h>

#include <set>

namespace framework::datamodel {
namespace {

// Effect models, products and conversion steps are looked up by their name:
// two entries of one list with the same text would make one of them unreachable.
TEST(SharedConstantsTest, ListsLookedUpByNameNameEachEntryOnce) {
    const auto distinct = [](const auto& list) {
        const std::set<std::string> texts(list.begin(), list.end());
        return texts.size() == list.size();
    };
    EXPECT_TRUE(distinct(kConversionStepNames));
    EXPECT_TRUE(distinct(kProductModelNames));
    EXPECT_TRUE(distinct(kPedalModelNames));
    EXPECT_TRUE(distinct(kBoardEffectModelNames));
    std::vector<std::string> effectModels(kBoardEffectModelNames.begin(), kBoardEffectModelNames.end());
    effectModels.insert(effectModels.end(), kPedalModelNames.begin(), kPedalModelNames.end());
    EXPECT_TRUE(distinct(effectModels)) << "a board model and a pedal model share a name";
}

}  // namespace
}  // namespace framework::datamodel
