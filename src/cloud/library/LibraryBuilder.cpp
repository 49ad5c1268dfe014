// Build step: imports the content XML files of a folder through the content
// import into a new database keyed with the content key, the database the
// executable carries and the storage installs on first start. The pictures
// rendered from "<name>.svg" in the picture folder travel in the executable's
// image archives; the records are linked to them.
//
//     sonocraft_library_builder <content folder> <database file> [<picture folder>]

#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/storage/ImageFileName.h"
#include "cloud/content/ContentPackageImport.h"
#include "conversion/SonocraftValidator.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <content folder> <database file> [<picture folder>]\n", argv[0]);
        return 2;
    }
    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const auto folder = cwd.getChildFile(argv[1]);
    const auto target = cwd.getChildFile(argv[2]);
    cloud::ContentPictures::Store carriedPictures;
    if (argc == 4)
        carriedPictures = [pictures = cwd.getChildFile(argv[3])](const juce::String& url, juce::String& localName) {
            localName = appdatabase::getImageFileName(url);
            return localName.isNotEmpty() && pictures.getChildFile(localName + ".svg").existsAsFile();
        };

    conversion::SonocraftValidator validator;
    if (!cloud::ContentPackageImport::buildDatabase(folder, target, appdatabase::ContentDatabaseKey::deriveDefault(),
                                                    validator, carriedPictures)) {
        std::fprintf(stderr, "building %s from %s failed\n", target.getFullPathName().toRawUTF8(),
                     folder.getFullPathName().toRawUTF8());
        target.deleteFile();
        return 1;
    }
    return 0;
}
