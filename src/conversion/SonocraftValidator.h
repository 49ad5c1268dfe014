#pragma once

#include "appdatabase/SonocraftGroups.h"
#include "appdatabase/storage/PresetValidatorIf.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "appdatabase/storage/ValidationIssue.h"
#include "catalogue/effects/EffectTypeDefinition.h"
#include "conversion/ValidatorServicesIf.h"

#include <functional>
#include <string>
#include <vector>

namespace conversion {

// Decides whether a stored preset fits the recipe of its product (effect type
// sections and limits, modifiers, visibility masks) and keeps one report row
// per validation for the text report. One instance is shared between the
// content-service threads, the start-up import and the developer tools
// (juce::SharedResourcePointer gives every holder the same one); `lock`
// guards every member, so callers on different threads may interleave.
class SonocraftValidator : public appdatabase::PresetValidatorIf {
public:
    // The recipe lookups (catalogue::effects::findEffectType and getProductParameterMask).
    using EffectTypeLookup = const catalogue::effects::EffectTypeDefinition* (*)(const std::string& fullName);
    using ParameterMaskLookup = const std::vector<bool>* (*)(int32_t sectionIndex, int32_t productId,
                                                             const std::string& effectTypeName);

    struct Services {
        ValidatorServicesIf* application = nullptr;        // product names and analytics; may be null
        appdatabase::SonocraftStorage* storage = nullptr;  // for validateEntireDatabase; may be null
        ParameterMaskLookup parameterMask = nullptr;       // null: the product catalogue's masks
        EffectTypeLookup effectType = nullptr;             // null: the effect-type catalogue
    };

    SonocraftValidator() = default;
    explicit SonocraftValidator(Services services);

    // The shared instance is built without services; the application sets them once it has them.
    void setServices(Services services);

    // Adds exactly one row; true for the rows of a valid preset (also the bass
    // products, which have no recipe). With printEachIssue the row's text
    // block replaces lastIssueText.
    bool validateSonocraft(const appdatabase::BE_Sonocraft& sonocraft, bool printEachIssue) override;

    // validateSonocraft, and the usage event "invalid sonocraft" when it fails.
    bool validateAndReport(const appdatabase::BE_Sonocraft& sonocraft, bool printEachIssue) override;

    // What validateEntireDatabase writes instead of a report when it has no
    // preset to validate.
    static constexpr const char* kNothingReadText =
        "Nothing was validated: the sonocrafts could not be read from the database.";
    static constexpr const char* kNothingStoredText = "Nothing was validated: the database holds no sonocrafts.";

    // Validates every stored preset and writes the report; true when none
    // failed and every preset could be read. Without a preset to validate
    // (no storage, a failed read, an empty database) it writes one of the
    // texts above instead and answers false. shouldStop, when given, is asked
    // before each preset; a stop answers false.
    bool validateEntireDatabase(const std::function<bool()>& shouldStop = {});

    // Appends a report about the current rows to the report text, then reset().
    void writeReport(const juce::String& title);
    void appendReportLine(const juce::String& line);
    // Replaces lastIssueText by the row's text block.
    void printIssue(const appdatabase::ValidationIssue& issue);

    // Drops the rows; the texts stay.
    void reset();
    // Empties the report text, then reset().
    void clearReport();

    juce::String getReportText() const;
    juce::String getLastIssueText() const;
    appdatabase::ValidationIssueList getIssues() const;

private:
    bool validateLocked(const appdatabase::BE_Sonocraft& sonocraft, bool printEachIssue);
    appdatabase::ValidationIssue check(const appdatabase::BE_Sonocraft& sonocraft) const;
    void logInvalid(const appdatabase::BE_Sonocraft& sonocraft);

    juce::CriticalSection lock;
    Services services;
    juce::String lastIssueText;
    juce::String reportText;
    appdatabase::ValidationIssueList issues;
};

}  // namespace conversion
