// Imports the stored content files of a data folder into a database, as the
// content updater does, then exits: the process a test kills midway.
//
//     content_update_child <application data root> <database file>

#include "settings/AppSettings.h"
#include "appdatabase/DBal.h"
#include "appdatabase/storage/ContentFiles.h"
#include "cloud/content/ContentUpdater.h"
#include "pedal/ManualMessageThread.h"
#include "storage/StorageFakes.h"

#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: content_update_child <data root> <database>\n";
        return 2;
    }
    appdatabase::setApplicationDataRoot(juce::File(juce::CharPointer_UTF8(argv[1])));
    appdatabase::DBal database(juce::CharPointer_UTF8(argv[2]), "");
    if (!database.isOpened())
        return 3;

    support::pedal::ManualMessageThread messageThread;
    settings::AppSettings settings(appdatabase::getContentFolder(), messageThread);
    storage::FakeValidator validator;
    cloud::ContentUpdater::Services services;
    services.database = &database;
    services.validation.shared = &validator;
    cloud::ContentUpdater updater(settings, services);
    std::cout << "importing" << std::endl;
    return updater.updateDatabaseFromXml(true, nullptr, nullptr) ? 0 : 1;
}
