/*
 * Turns a raw usage record into label text, or into a notice giving the received and expected
 * sizes when the formatter returns nothing.
 */
#include "developer/ZaziredAriveUsageLogComponent.h"

#include "developer/DeveloperStyle.h"
#include "developer/records/UsageLogText.h"

namespace developer {

ZaziredAriveUsageLogComponent::ZaziredAriveUsageLogComponent() {
    style::setUpReadoutLabel(*this, usageLabel, style::labelFont());
}

ZaziredAriveUsageLogComponent::~ZaziredAriveUsageLogComponent() = default;

void ZaziredAriveUsageLogComponent::showUsageLogData(const juce::MemoryBlock& record) {
    // The formatter gets the size with the pointer and answers with an optional. An empty one
    // selects the notice, so a rejected record also replaces the previous text; 100 bytes give
    // "Usage record of 100 bytes ignored", followed by the expected size.
    const auto text = formatUsageLogRecord(static_cast<const uint8_t*>(record.getData()), record.getSize());
    usageLabel.setText(text ? *text
                            : "Usage record of " + juce::String(record.getSize()) + " bytes ignored (expected " +
                                  juce::String(kUsageLogRecordSize) + ")",
                       juce::dontSendNotification);
    repaint();
}

void ZaziredAriveUsageLogComponent::paint(juce::Graphics& g) {
    g.fillAll(style::kViewBackground);
}

void ZaziredAriveUsageLogComponent::resized() {
    usageLabel.setBounds(style::readoutBounds(getLocalBounds()));
}

}  // namespace developer
