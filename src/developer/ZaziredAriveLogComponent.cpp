/*
 * Turns a raw log record into text and shows it in one label, each record replacing the last.
 */
#include "developer/ZaziredAriveLogComponent.h"

#include "developer/DeveloperStyle.h"
#include "developer/records/DeviceLogText.h"

namespace developer {

ZaziredAriveLogComponent::ZaziredAriveLogComponent() {
    style::setUpReadoutLabel(*this, logLabel, style::labelFont());
}

ZaziredAriveLogComponent::~ZaziredAriveLogComponent() = default;

void ZaziredAriveLogComponent::showLogData(const juce::MemoryBlock& record) {
    // An empty result means the record was refused. For one of 20 bytes the label then begins
    // "Device log record of 20 bytes ignored", so the previous record's text does not stay on
    // show.
    const auto text = formatDeviceLogRecord(static_cast<const uint8_t*>(record.getData()), record.getSize());
    logLabel.setText(text ? *text
                          : "Device log record of " + juce::String(record.getSize()) + " bytes ignored (expected " +
                                juce::String(kDeviceLogRecordSize) + ")",
                     juce::dontSendNotification);
    repaint();
}

void ZaziredAriveLogComponent::paint(juce::Graphics& g) {
    g.fillAll(style::kViewBackground);
}

void ZaziredAriveLogComponent::resized() {
    logLabel.setBounds(style::readoutBounds(getLocalBounds()));
}

}  // namespace developer
