/*
 * Creates a simulated pedalboard on demand, backed by a database file that is deleted both when
 * this object is made and when it goes.
 */
#include "app/InspectorPedalboard.h"

namespace app {

InspectorPedalboard::InspectorPedalboard(const juce::File& dataFolder) : file(dataFolder.getChildFile(kFileName)) {
    removeFiles();
}

InspectorPedalboard::~InspectorPedalboard() {
    // Gives up this object's share before the files are deleted, since the pedalboard works on
    // them.
    device.reset();
    removeFiles();
}

std::shared_ptr<framework::commandProtocol::CommandRequestDispatcher> InspectorPedalboard::getDispatcher() {
    if (device == nullptr)
        device = std::make_shared<simulation::SimulatedPedalboard>(simulation::SimulatedPedalboard::kLiveSlots,
                                                                   simulation::SimulatedPedalboard::kProtocolVersion,
                                                                   file.getFullPathName().toStdString());
    if (!device->isReady())
        return nullptr;
    // The returned pointer addresses the dispatcher but shares ownership of the whole pedalboard,
    // so the dispatcher cannot outlive its device.
    return {device, &device->dispatcher};
}

void InspectorPedalboard::removeFiles() const {
    file.deleteFile();
    // SQLite names its rollback journal after the database file with "-journal" added.
    file.getSiblingFile(file.getFileName() + "-journal").deleteFile();
}

}  // namespace app
