/*
 * Checks what the model does with presets and the user's picture: names, descriptions, stored
 * layer values, picture import, product name lists and saving through the controller. The fixture
 * class starts one model per test, and the helpers write picture files for it to accept or refuse.
 * Where a test must prove that something was stored, it reads it back through the storage or from
 * disk.
 */
#include "ModelTestProducts.h"
#include "model/AppModelFixture.h"

#include "catalogue/effects/PresetDataLayout.h"
#include "model/AppController.h"
#include "model/events/SavingUserSonocraftSucceededMessage.h"
#include "pedal/RecordingEventSink.h"

#include <juce_graphics/juce_graphics.h>

namespace {

constexpr const char* kMarlinEffect = "Marlin V4 Delay";

// The extension chooses the format, and the file is returned so that a call can be passed straight
// on. Each call needs a new file name, because FileOutputStream appends to a file that exists.
juce::File writePicture(const juce::File& file, int width, int height) {
    const juce::Image image(juce::Image::RGB, width, height, true);
    juce::FileOutputStream out(file);
    if (file.hasFileExtension("png"))
        juce::PNGImageFormat().writeImageToStream(image, out);
    else
        juce::JPEGImageFormat().writeImageToStream(image, out);
    return file;
}

// A PNG signature and header that claim a picture of that size, and nothing more.
juce::File writePngHeaderOnly(const juce::File& file, uint32_t width, uint32_t height) {
    juce::MemoryOutputStream out;
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.write(signature, sizeof(signature));
    // The length of the header data: four bytes each for width and height and five more. PNG
    // stores its numbers with the high byte first.
    out.writeIntBigEndian(13);
    out.write("IHDR", 4);
    out.writeIntBigEndian(static_cast<int>(width));
    out.writeIntBigEndian(static_cast<int>(height));
    // Nine bytes: the five that complete the header data and four in the place of its checksum.
    const uint8_t rest[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
    out.write(rest, sizeof(rest));
    // With no picture data behind the header the file is only 33 bytes long, whatever size it
    // claims.
    file.replaceWithData(out.getData(), out.getDataSize());
    return file;
}

class ContentActionsTest : public AppModelFixture {
protected:
    void SetUp() override { model = start(); }

    juce::File imageFolder() const { return profile.getDataFolder().getChildFile("img"); }

    std::unique_ptr<model::AppModel> model;
};

}  // namespace

TEST(ContentNames, LengthCountsCharacters) {
    EXPECT_TRUE(model::AppModel::isNameLengthValid(juce::String::repeatedString("a", 255)));
    EXPECT_FALSE(model::AppModel::isNameLengthValid(juce::String::repeatedString("a", 256)));
    // The euro sign takes three bytes in UTF-8, so this name has 765 bytes but still 255
    // characters. A limit counted in bytes would refuse it.
    EXPECT_TRUE(
        model::AppModel::isNameLengthValid(juce::String::repeatedString(juce::String::fromUTF8("\xe2\x82\xac"), 255)));
}

TEST_F(ContentActionsTest, NamesDescriptionAndFavourites) {
    EXPECT_EQ(model->getSonocraftName("f2"), "Factory Two");
    EXPECT_EQ(model->getSonocraftName("none"), "");
    // Without a selected preset there is nothing to describe, so the text is refused and not kept
    // for a later selection.
    EXPECT_FALSE(model->setSelectedSonocraftDescription("ignored").isStored());
    EXPECT_EQ(model->getSelectedSonocraftDescription(), "");

    model->getStorage().setCurrentSonocraft("f2");
    EXPECT_TRUE(model->setSelectedSonocraftDescription("Bright and short").isStored());
    EXPECT_EQ(model->getSelectedSonocraftDescription(), "Bright and short");
    // Clearing the selection and selecting again makes the last check read the stored preset and
    // not the one just edited.
    model->getStorage().clearCurrentSonocraft();
    model->getStorage().setCurrentSonocraft("f2");
    EXPECT_EQ(model->getStorage().getCurrentSonocraft()->description, "Bright and short");
}

TEST_F(ContentActionsTest, StoredLayerValuesAreReadOnlyFromLongEnoughData) {
    std::vector<std::vector<int32_t>> sections, modifiers;
    // The factory record's data is four bytes long.
    EXPECT_FALSE(model->readSonocraftLayerValues("f1", sections, modifiers));
    EXPECT_TRUE(sections.empty());
    EXPECT_FALSE(model->readSonocraftLayerValues("none", sections, modifiers));

    // The word count follows from the product and effect, so data is long enough or too short only
    // in relation to these two.
    const int words = catalogue::effects::getPresetDataWordCount(kMarlin, kMarlinEffect);
    ASSERT_GT(words, catalogue::effects::kPresetHeaderWordCount);
    juce::MemoryOutputStream blob;
    // Each word holds its own index, so a value read back tells which position it came from.
    for (int i = 0; i < words; ++i)
        blob.writeIntBigEndian(i);
    juce::String id;
    ASSERT_TRUE(model->getStorage().createUserSonocraft("Full", id, blob.getMemoryBlock(), kMarlin,
                                                        storage::TestContentDatabase::kEffectA, kMarlinEffect, {}));
    ASSERT_TRUE(model->readSonocraftLayerValues(id, sections, modifiers));
    ASSERT_FALSE(sections.empty());
    // The first layer value is the word right after the header, which shows that the header is
    // skipped as a whole.
    EXPECT_EQ(sections[0][0], catalogue::effects::kPresetHeaderWordCount);
    size_t read = 0;
    for (const auto& list : sections)
        read += list.size();
    for (const auto& list : modifiers)
        read += list.size();
    // Sections and modifiers together hold as many values as there are words after the header.
    EXPECT_EQ(read, static_cast<size_t>(words - catalogue::effects::kPresetHeaderWordCount));

    juce::String shortId;
    juce::MemoryBlock shortBlob(blob.getMemoryBlock());
    // One word less, four bytes, is enough for refusal: the lists must stay empty and not be
    // filled as far as the data reaches.
    shortBlob.setSize(shortBlob.getSize() - 4);
    ASSERT_TRUE(model->getStorage().createUserSonocraft("Short", shortId, shortBlob, kMarlin,
                                                        storage::TestContentDatabase::kEffectA, kMarlinEffect, {}));
    // The successful read above filled both lists, so they must be emptied for the last check to
    // mean anything.
    sections.clear();
    modifiers.clear();
    EXPECT_FALSE(model->readSonocraftLayerValues(shortId, sections, modifiers));
    EXPECT_TRUE(sections.empty() && modifiers.empty());
}

TEST_F(ContentActionsTest, ProfilePictureIsScaledCheckedAndReplaced) {
    ASSERT_TRUE(imageFolder().createDirectory().wasOk());
    const juce::File drops = profile.getRoot().getChildFile("drops");
    ASSERT_TRUE(drops.createDirectory().wasOk());

    EXPECT_TRUE(model->setUserProfileImage(writePicture(drops.getChildFile("wide.jpg"), 1200, 800).getFullPathName()));
    const juce::File jpg = imageFolder().getChildFile("UserProfileImage_local.jpg");
    ASSERT_TRUE(jpg.existsAsFile());
    const juce::Image stored = juce::ImageFileFormat::loadFrom(jpg);
    // The picture is halved from 1200 by 800 to 600 by 400, so the width is brought down to 600
    // and the proportions are kept.
    EXPECT_EQ(stored.getWidth(), 600);
    EXPECT_EQ(stored.getHeight(), 400);
    EXPECT_EQ(model->getUserProfileImagePath(), jpg.getFullPathName());

    // Refused: too small, a header claiming a huge picture, a format its extension does not name.
    EXPECT_FALSE(model->setUserProfileImage(writePicture(drops.getChildFile("small.png"), 400, 399).getFullPathName()));
    EXPECT_FALSE(
        model->setUserProfileImage(writePngHeaderOnly(drops.getChildFile("huge.png"), 30000, 30000).getFullPathName()));
    const juce::File disguised = drops.getChildFile("disguised.png");
    // At 500 by 500 the picture is large enough, so the mismatch of JPEG data and png extension is
    // left as the reason for refusal.
    ASSERT_TRUE(writePicture(drops.getChildFile("real.jpg"), 500, 500).copyFileTo(disguised));
    EXPECT_FALSE(model->setUserProfileImage(disguised.getFullPathName()));
    EXPECT_FALSE(model->setUserProfileImage(""));
    // A refused picture must leave the one stored before it in place.
    EXPECT_TRUE(jpg.existsAsFile());

    // A new PNG takes the place of the JPEG.
    EXPECT_TRUE(model->setUserProfileImage(writePicture(drops.getChildFile("tall.png"), 400, 1000).getFullPathName()));
    const juce::File png = imageFolder().getChildFile("UserProfileImage_local.png");
    EXPECT_FALSE(jpg.exists());
    EXPECT_EQ(juce::ImageFileFormat::loadFrom(png).getHeight(), 1000);
    EXPECT_EQ(model->getUserProfileImagePath(), png.getFullPathName());
    // No file ending in .new may be left beside the picture after the refusals and the
    // replacement.
    EXPECT_EQ(juce::File(model->getUserProfileImagePath())
                  .getParentDirectory()
                  .findChildFiles(juce::File::findFiles, false, "*.new")
                  .size(),
              0);
}

TEST_F(ContentActionsTest, BoardProductNamesLeaveOutLibraryNames) {
    const auto library = model->getLibraryProductNames();
    const auto boards = model->getBoardProductNamesNotInLibrary();
    for (const auto& name : boards)
        EXPECT_FALSE(library.contains(name)) << name;
    // Without this check an empty list would pass the loop above.
    EXPECT_FALSE(boards.isEmpty());
    // Checks both directions: a board name is listed exactly when the library lacks it, so none is
    // lost either.
    for (const auto& name : productStates->getBoardProductNames())
        EXPECT_EQ(boards.contains(name), !library.contains(name)) << name;
}

TEST_F(ContentActionsTest, SavedUserSonocraftIsAnnouncedWithItsId) {
    support::pedal::RecordingEventSink events;
    model::AppController controller(*model, events);
    juce::String refused;
    // A preset is saved for the connected product. With none connected the save fails and no event
    // may be sent.
    EXPECT_FALSE(controller.saveUserSonocraft("Nothing connected", refused).saved);
    EXPECT_TRUE(events.getEntries().empty());

    model->setConnectedProduct(true, kMarlin);
    juce::String id;
    EXPECT_TRUE(controller.saveUserSonocraft("Saved here", id).saved);
    // One save sends exactly one event, and it is not marked as posted.
    ASSERT_EQ(events.getTypes(), std::vector<int>{57});
    EXPECT_FALSE(events.getEntries()[0].posted);
    EXPECT_EQ(id.length(), 32);
    EXPECT_EQ(model->getSonocraftName(id), "Saved here");
}
