/*
 * Checks a preset's binary data against the recipe of its effect type and records the outcome as
 * one row per validation. A check runs from the recipe lookup through data length, section values
 * and modifier assignments to the artist, and stops at the first failure. The public entry points
 * take the lock, add the row and, where asked, keep its text. Usage events are sent only after the
 * lock is released. A database run starts from an empty row list, validates the stored presets
 * under one lock and turns the rows into report text.
 */
#include "conversion/SonocraftValidator.h"

#include "appdatabase/storage/ProductModelLookup.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/PresetDataLayout.h"
#include "conversion/ParsedSonocraftData.h"
#include "conversion/ValidationReport.h"

#include <utility>
#include <vector>

namespace conversion {

using appdatabase::BE_Sonocraft;
using appdatabase::ValidationIssue;
namespace ce = catalogue::effects;

namespace {

// Position i of a list, 0 outside it.
int32_t listValueAt(const std::vector<std::vector<int32_t>>& lists, int list, int i) {
    // Both indices are checked before the read, so a slot offset that runs past the parsed words
    // yields 0 and not an out-of-bounds access.
    if (list < 0 || static_cast<size_t>(list) >= lists.size())
        return 0;
    const auto& values = lists[static_cast<size_t>(list)];
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : 0;
}

// Whether the product's mask shows parameter p of the section; a mask the
// catalogue lacks, or a position beyond it, shows nothing.
bool isShown(SonocraftValidator::ParameterMaskLookup lookup, int section, int parameter, int productId,
             const std::string& effectName) {
    // A null lookup selects the catalogue's own masks; the size test must come before the element
    // is read.
    const auto* mask = (lookup != nullptr ? lookup : &ce::getProductParameterMask)(section, productId, effectName);
    return mask != nullptr && parameter >= 0 && static_cast<size_t>(parameter) < mask->size() &&
           (*mask)[static_cast<size_t>(parameter)];
}

juce::String range(const ce::EffectParameterDefinition& parameter) {
    return juce::String(parameter.min) + "/" + juce::String(parameter.max);
}

// The row under construction: the identifying fields are set once, each
// message fills its own detail fields.
struct Row {
    ValidationIssue issue;

    // Returns the row by reference so that the caller can add the details of its message; check
    // then returns a copy of it.
    ValidationIssue& with(const char* message, bool passed, const juce::String& artistName) {
        issue.message = message;
        issue.isValid = passed;
        issue.artistName = artistName;
        return issue;
    }
};

}  // namespace

SonocraftValidator::SonocraftValidator(Services services_) : services(services_) {}

// Validations hold the same lock, so one that is already running finishes with the services it
// started with.
void SonocraftValidator::setServices(Services services_) {
    const juce::ScopedLock sl(lock);
    services = services_;
}

// Reads the services without locking, so the caller must hold the lock. The first failure returns,
// which means a preset with several faults shows only the earliest one in this order, and a later
// fault appears once that one is gone.
ValidationIssue SonocraftValidator::check(const BE_Sonocraft& sonocraft) const {
    const juce::String artistName = sonocraft.artist != nullptr ? sonocraft.artist->name : juce::String();
    const bool bass = isBassContentProduct(sonocraft.productId);
    const std::string effectName = bass ? std::string() : getSonocraftEffectTypeName(sonocraft).toStdString();
    const auto* effectType = (services.effectType != nullptr ? services.effectType : &ce::findEffectType)(effectName);
    // The resolved id serves the product name, modifier and mask lookups, while the row keeps the
    // product id stored in the preset.
    const int productId = ce::resolveContentProductId(sonocraft.productId);

    Row row;
    row.issue.sonocraftId = sonocraft.id;
    row.issue.productId = juce::String(sonocraft.productId);
    row.issue.productName =
        services.application != nullptr ? services.application->getProductName(productId) : juce::String();
    row.issue.sonocraftName = sonocraft.name;
    row.issue.sonocraftEffectName = sonocraft.sonocraftEffectName;

    // A missing recipe passes for a bass product and fails for the others. Nothing below may run
    // without a recipe, since it is dereferenced from here on.
    if (effectType == nullptr)
        return bass ? row.with(ValidationIssue::kNoRecipeBassProduct, true, artistName)
                    : row.with(ValidationIssue::kNoRecipe, false, artistName);

    // The data checks below put this creator id into the row's artist field; the visibility checks
    // and the success row put the artist's name there.
    const juce::String& creator = sonocraft.creatorId;
    // The catalogue is constant: its list of effect ids is read once.
    static const juce::Array<int> validatedEffectIds = appdatabase::ProductModelLookup::getSupportedContentEffectIds();
    if (!validatedEffectIds.contains(sonocraft.effectId)) {
        auto& issue = row.with(ValidationIssue::kUnknownEffectId, false, creator);
        issue.effectId = juce::String(sonocraft.effectId);
        return issue;
    }

    const auto& sections = effectType->sections;
    const int sectionCount = static_cast<int>(sections.size());
    // An effect type without sections has no data to compare and goes straight to the artist
    // check.
    if (sectionCount > 0) {
        const auto& modifierArea = ce::getModifierArea(productId, effectName);
        // Each parameter and each modifier word takes four bytes after the lead. With 30
        // parameters and 10 modifier words the blob must be exactly kLeadSize + 160 bytes long.
        const int expected =
            ParsedSonocraftData::kLeadSize + 4 * (effectType->totalParameterCount() + modifierArea.words);
        const ParsedSonocraftData parsed(sonocraft);
        // A blob the parse cannot take apart (its own layout differs) never
        // passes on values that merely read as 0.
        const int actual = static_cast<int>(sonocraft.data.getSize());
        // Two cases share this message. If the recipe asks for 200 bytes and the blob has 180, the
        // row shows 200 against 180. If both are 200 but the parse failed, the row shows the size
        // the parser expected, as the recipe's own figure would look like a match.
        if (expected != actual || !parsed.isParsed()) {
            auto& issue = row.with(ValidationIssue::kWrongDataLength, false, creator);
            issue.expectedDataSize = juce::String(expected != actual ? expected : parsed.getExpectedSize());
            issue.actualDataSize = juce::String(actual);
            return issue;
        }

        for (int s = 0; s < sectionCount; ++s) {
            const auto& section = sections[static_cast<size_t>(s)];
            for (int p = 0; p < section.parameterCount; ++p) {
                const auto& parameter = section.parameters[p];
                const int32_t v = listValueAt(parsed.sectionValues, s, p);
                // Both limits are inclusive: for a range of 0 to 127, the values 0 and 127 pass
                // while -1 and 128 fail.
                if (v > parameter.max || v < parameter.min) {
                    auto& issue = row.with(ValidationIssue::kParameterOutOfRange, false, creator);
                    // Here the effect id field holds the section's position in the recipe, not the
                    // effect id of the preset as in the unknown-id row.
                    issue.effectId = juce::String(s);
                    issue.parameterId = juce::String(p);
                    issue.parameterValue = juce::String(v);
                    issue.parameterRange = range(parameter);
                    return issue;
                }
            }
        }

        // Only presets of an editable artist go through the visibility checks further down; a
        // missing artist counts as not editable.
        const bool editableArtist = sonocraft.artist != nullptr && sonocraft.artist->canBeEdited;
        for (int k = 0; k < modifierArea.count; ++k) {
            const auto* modifier = modifierArea.modifiers[static_cast<size_t>(k)];
            const int dataSize = modifierArea.sizes[static_cast<size_t>(k)];
            // The catalogue's lookups by product and position answer from this same record.
            const int assigned = modifier != nullptr ? modifier->getParameterCountForEffect(effectName) : -1;
            // An absent modifier gives -1 for both counts, so the loop below does not run and the
            // division by the assigned count is never reached with 0 or less.
            const int curvePoints = modifier != nullptr ? modifier->curvePointCount : -1;
            for (int j = 0; j < assigned; ++j) {
                // The modifier's words are split evenly among its assigned parameters. With 24
                // words and 2 parameters a slot has 12 words: slot 1 starts at word 12 with the
                // section, word 13 is the parameter and the curve points begin at word 14.
                const int at = j * (dataSize / assigned);
                const int32_t fx = listValueAt(parsed.modifierValues, k, at);
                const int32_t par = listValueAt(parsed.modifierValues, k, at + 1);
                // Too high an index is an error, but a negative one in either word marks a slot to
                // skip. The upper test comes first, so a section index that is too high fails even
                // when the parameter is negative.
                if (fx >= sectionCount) {
                    auto& issue = row.with(ValidationIssue::kEffectIdTooHigh, false, creator);
                    issue.effectId = juce::String(fx);
                    issue.numberOfEffects = juce::String(sectionCount);
                    return issue;
                }
                if (fx < 0 || par < 0)
                    continue;
                const auto& section = sections[static_cast<size_t>(fx)];
                if (par >= section.parameterCount) {
                    auto& issue = row.with(ValidationIssue::kParameterIdTooHigh, false, creator);
                    issue.effectId = juce::String(fx);
                    issue.numberOfEffects = juce::String(sectionCount);
                    issue.parameterId = juce::String(par);
                    issue.numberOfParameters = juce::String(section.parameterCount);
                    return issue;
                }
                // Both indices are now known to lie inside the recipe, which the curve, visibility
                // and mask checks below rely on.
                const auto& parameter = section.parameters[par];
                for (int l = 0; l < curvePoints; ++l) {
                    const int32_t c = listValueAt(parsed.modifierValues, k, at + 2 + l);
                    // Curve points are held to the same inclusive limits as the parameter they
                    // drive.
                    if (c > parameter.max || c < parameter.min) {
                        auto& issue = row.with(ValidationIssue::kCurvePointOutOfRange, false, creator);
                        issue.effectId = juce::String(fx);
                        issue.parameterId = juce::String(par);
                        issue.parameterValue = juce::String(c);
                        issue.parameterRange = range(parameter);
                        issue.modifierIndex = juce::String(k);
                        issue.assignedParameterIndex = juce::String(j);
                        issue.curvePointIndex = juce::String(l);
                        return issue;
                    }
                }
                if (!editableArtist)
                    continue;

                // A section may name another parameter as the switch that makes it visible; -1 in
                // either index means it has none. The switch must itself be hidden by the mask and
                // must be stored as 1.
                const int cs = section.visibilitySectionIndex;
                const int cp = section.visibilityParameterIndex;
                if (cs != -1 && cp != -1) {
                    if (isShown(services.parameterMask, cs, cp, productId, effectName)) {
                        auto& issue = row.with(ValidationIssue::kVisibilityControlShown, false, artistName);
                        issue.effectId = juce::String(cs);
                        issue.parameterId = juce::String(cp);
                        return issue;
                    }
                    const int32_t x = listValueAt(parsed.sectionValues, cs, cp);
                    if (x != 1) {
                        // A stored 0 means the modifier drives a section that is switched off;
                        // another value, such as 2, is no valid switch state and gets its own
                        // message.
                        auto& issue = row.with(x == 0 ? ValidationIssue::kModifierOnHiddenEffect
                                                      : ValidationIssue::kVisibilityControlNotBoolean,
                                               false, artistName);
                        issue.effectId = juce::String(cs);
                        issue.parameterId = juce::String(cp);
                        issue.parameterValue = juce::String(x);
                        return issue;
                    }
                }
                // The driven parameter must be shown. A missing mask counts as showing nothing, so
                // it lets the switch test above pass but fails here.
                if (!isShown(services.parameterMask, fx, par, productId, effectName)) {
                    auto& issue = row.with(ValidationIssue::kModifierOnHiddenParameter, false, artistName);
                    issue.effectId = juce::String(fx);
                    issue.parameterId = juce::String(par);
                    return issue;
                }
            }
        }
    }

    // Tested last, so a preset with faulty data and no artist is reported for its data.
    if (sonocraft.artist == nullptr) {
        if (sonocraft.product == nullptr) {
            row.issue.productId = {};
            row.issue.productName = {};
        }
        return row.with(ValidationIssue::kArtistMissing, false, creator);
    }
    return row.with(ValidationIssue::kSuccess, true, artistName);
}

// The caller must hold the lock. The text is formatted and the result read before the row is moved
// into the list, because the moved-from row may no longer hold its contents.
bool SonocraftValidator::validateLocked(const BE_Sonocraft& sonocraft, bool printEachIssue) {
    auto issue = check(sonocraft);
    if (printEachIssue)
        printIssue(issue);
    const bool passed = issue.isValid;
    issues.add(std::move(issue));
    return passed;
}

bool SonocraftValidator::validateSonocraft(const BE_Sonocraft& sonocraft, bool printEachIssue) {
    const juce::ScopedLock sl(lock);
    return validateLocked(sonocraft, printEachIssue);
}

// The validation has released the lock by the time the event is sent.
bool SonocraftValidator::validateAndReport(const BE_Sonocraft& sonocraft, bool printEachIssue) {
    const bool ok = validateSonocraft(sonocraft, printEachIssue);
    if (!ok)
        logInvalid(sonocraft);
    return ok;
}

void SonocraftValidator::logInvalid(const BE_Sonocraft& sonocraft) {
    ValidatorServicesIf* application = nullptr;
    {
        // The pointer is copied under the lock and used outside it, so a slow event does not hold
        // up other validations. The application object must stay alive until the call returns.
        const juce::ScopedLock sl(lock);
        application = services.application;
    }
    if (application == nullptr)
        return;

    juce::StringPairArray parameters(true);
    // The shared dimensions go in first, so a preset field with the same key replaces them; keys
    // are compared without regard to case.
    application->addAnalyticsDimensions(parameters);
    parameters.set("sonocraft_cmsId", sonocraft.id);
    // A user's own preset name stays on the machine; the prefix still tells the kind.
    parameters.set("sonocraft_name", sonocraft.isUser ? juce::String("User: ") : sonocraft.name);
    parameters.set("sonocraft_artist", sonocraft.creatorId);
    parameters.set("sonocraft_product", juce::String(sonocraft.productId));
    application->logEvent("invalid sonocraft", parameters, 0);
}

bool SonocraftValidator::validateEntireDatabase(const std::function<bool()>& shouldStop) {
    // Declared outside the locked block because the events are sent after the full list has gone
    // out of scope.
    std::vector<BE_Sonocraft::Ptr> failed;
    bool result = true;
    {
        // Held for the whole run, so rows from other threads cannot mix into this report. The
        // nested calls lock again, which works because the critical section is re-entrant.
        const juce::ScopedLock sl(lock);
        // Rows left from earlier single validations would otherwise be counted in this report.
        reset();
        appdatabase::SonocraftList all;
        const bool read = services.storage != nullptr && services.storage->getAllSonocrafts(all);
        // A report over no presets would read as a success.
        if (!read || all.isEmpty()) {
            appendReportLine(read ? kNothingStoredText : kNothingReadText);
            return false;
        }
        for (const auto& sonocraft : all) {
            // A stop ends the loop but not the method: the presets checked so far still get their
            // report, and their failures still send events.
            if (shouldStop && shouldStop()) {
                result = false;
                break;
            }
            if (!validateLocked(*sonocraft, false))
                failed.push_back(sonocraft);
        }
        result = result && failed.empty();
        writeReport("Validate entire database.");
    }
    // The events go out after the lock is released: the analytics may block.
    for (const auto& sonocraft : failed)
        logInvalid(*sonocraft);
    return result;
}

// The formatter reorders the row list it is given. The rows are dropped afterwards, so the next
// report does not count them again, while the text accumulates.
void SonocraftValidator::writeReport(const juce::String& title) {
    const juce::ScopedLock sl(lock);
    reportText += ValidationReport::formatReport(title, issues);
    reset();
}

void SonocraftValidator::appendReportLine(const juce::String& line) {
    const juce::ScopedLock sl(lock);
    reportText += line + "\n";
}

void SonocraftValidator::printIssue(const ValidationIssue& issue) {
    const juce::ScopedLock sl(lock);
    lastIssueText = ValidationReport::formatIssueBlock(issue);
}

void SonocraftValidator::reset() {
    const juce::ScopedLock sl(lock);
    issues.clear();
}

// The last issue text is kept; only the report text and the rows go.
void SonocraftValidator::clearReport() {
    const juce::ScopedLock sl(lock);
    reportText.clear();
    reset();
}

juce::String SonocraftValidator::getReportText() const {
    const juce::ScopedLock sl(lock);
    return reportText;
}

juce::String SonocraftValidator::getLastIssueText() const {
    const juce::ScopedLock sl(lock);
    return lastIssueText;
}

// Returns a copy taken under the lock, so the caller can walk it while other threads add rows.
appdatabase::ValidationIssueList SonocraftValidator::getIssues() const {
    const juce::ScopedLock sl(lock);
    return issues;
}

}  // namespace conversion
