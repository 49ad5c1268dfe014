/*
 * Answers the product settings tab from public fields and a list of status parameters, and writes
 * its requests down. A request has no effect on the answers, so a test that wants the tab to see a
 * new state must change the fields itself.
 */
#pragma once

#include "ui/editor/ProductSettingsHostIf.h"

#include <vector>

namespace ui::editor::testing {

// The pedal side of the product settings tab with plain fields a test sets;
// requests are recorded.
class FakeProductSettingsHost : public ProductSettingsHostIf {
public:
    struct StatusParameter {
        juce::String name;
        juce::String type;  // "dip", "onoff" or anything else
        juce::String first;
        juce::String second;
        bool on = false;
    };

    bool isConnected() const override { return connected; }
    bool isMultiEffectProductConnected() const override { return multiEffect; }
    int getBypassDipSwitch() const override { return bypass; }
    int getKillDryDipSwitch() const override { return killDry; }
    int getStatusParameterCount() const override { return static_cast<int>(status.size()); }
    // at() throws for an index outside the list, and a negative one turns into a huge size_t and
    // throws too. The other per-parameter getters do the same.
    juce::String getStatusParameterName(int i) const override { return status.at(size_t(i)).name; }
    bool isStatusParameterVirtualDipSwitch(int i) const override { return status.at(size_t(i)).type == "dip"; }
    bool isStatusParameterOnOffSwitch(int i) const override { return status.at(size_t(i)).type == "onoff"; }
    juce::String getStatusParameterFirstCaption(int i) const override { return status.at(size_t(i)).first; }
    juce::String getStatusParameterSecondCaption(int i) const override { return status.at(size_t(i)).second; }
    bool isStatusParameterOn(int i) const override { return status.at(size_t(i)).on; }
    int getExpressionPedalSense() const override { return sense; }
    bool getOnOffSettingCaptions(const juce::String&, const juce::String& key, juce::String& onCaption,
                                 juce::String& offCaption) const override {
        // Only keys starting with "OnOff", in that case, have captions: "OnOffBoost" gives
        // "OnOffBoost on" and "OnOffBoost off". For other keys both caption arguments keep what
        // they held.
        if (!key.startsWith("OnOff"))
            return false;
        onCaption = key + " on";
        offCaption = key + " off";
        return true;
    }
    // Only noted: the parameter's on flag stays as it was.
    void toggleStatusParameter(int index, const juce::String& name) override { toggled.push_back({index, name}); }
    void sendSettingToConnectedProduct(const juce::String& group, const juce::String& key) override {
        // Stored as one string, so group "G" and key "K" are found as "G/K".
        sent.push_back(group + "/" + key);
    }
    void showCalibrateExpressionPedalDialog() override { ++calibrateRequests; }

    bool connected = true;
    bool multiEffect = false;
    int bypass = 0;
    int killDry = 0;
    std::vector<StatusParameter> status;
    int sense = 0;
    std::vector<std::pair<int, juce::String>> toggled;
    std::vector<juce::String> sent;
    int calibrateRequests = 0;
};

}  // namespace ui::editor::testing
