/*
 * Draws a round drop area and passes a dropped image path on to the application. The drag
 * callbacks keep one flag that switches paint between a plain disc and the full picture. A drop
 * stores the path and then invokes a command on the host; the file itself is neither opened nor
 * checked here.
 */
#include "ui/librarian/UserProfileImageDragAndDropComponent.h"

#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/CommandIds.h"

namespace librarian {

UserProfileImageDragAndDropComponent::UserProfileImageDragAndDropComponent(DetailHostIf& detailHost)
    : host(detailHost), cameraImage(ui::getImageResource("cameraprofileimage_png")) {}

void UserProfileImageDragAndDropComponent::fileDragEnter(const juce::StringArray&, int, int) {
    isDragOver = true;
    repaint();
}

void UserProfileImageDragAndDropComponent::fileDragExit(const juce::StringArray&) {
    isDragOver = false;
    repaint();
}

// Only the first file of a drop counts. The path is stored before the command is invoked, so that
// a handler can already read it through getDroppedFilePath. An empty list keeps the previous path,
// and the drag flag is cleared either way.
void UserProfileImageDragAndDropComponent::filesDropped(const juce::StringArray& files, int, int) {
    if (!files.isEmpty()) {
        droppedFilePath = files[0];
        if (droppedFilePath.isNotEmpty())
            host.invokeCommand(ui::commands::theUserAddedANewUserProfileImage);
    }
    isDragOver = false;
    repaint();
}

void UserProfileImageDragAndDropComponent::paint(juce::Graphics& g) {
    const int w = getWidth();
    const int h = getHeight();
    // The height alone sets the circle, which therefore stays round and at the left edge whatever
    // the width.
    const float side = static_cast<float>(h);
    g.setColour(ui::palette::darkest);
    g.fillEllipse(0.0f, 0.0f, side, side);
    // While files hover, the plain disc is the whole picture.
    if (isDragOver)
        return;

    g.setColour(ui::palette::dark);
    juce::Path ring;
    const float centre = static_cast<float>(h / 2);
    ring.addCentredArc(centre, centre, side / 2.0f, side / 2.0f, 0.0f, 0.0f, juce::MathConstants<float>::twoPi, true);
    const float dash = side * 0.044f;
    const float dashes[] = {dash, dash};
    juce::Path dashed;
    juce::PathStrokeType stroke(side * 0.018f);
    stroke.createDashedStroke(dashed, ring, dashes, 2);
    g.fillPath(dashed);

    g.setColour(ui::palette::lightGrey);
    g.setFont(ui::makeSansFont16());
    float l = 0.0f;
    int y = 0;
    // Up to 200 wide there is no caption and the camera is centred vertically. At 200 by 200, l is
    // 40, its height about 34.9 and y is 82.
    if (w <= 200) {
        l = static_cast<float>(w) * 0.2f;
        y = static_cast<int>(centre - l / 39.0f * 34.0f / 2.0f);
    } else {
        g.drawFittedText(dropCaption, static_cast<int>(side * 0.2f), static_cast<int>(side * 0.05f),
                         static_cast<int>(side * 0.6f), h, juce::Justification::centred, 4);
        // Beside the caption the camera is relatively smaller and sits higher: at 300 by 300, l is
        // 45 and y is 90.
        l = static_cast<float>(w) * 0.15f;
        y = static_cast<int>(side / 3.3f);
    }
    // The height follows from the width at a ratio of 39 to 34, the same one used for y above.
    const float m = l / 39.0f * 34.0f;
    if (cameraImage.isValid())
        g.drawImageWithin(cameraImage, static_cast<int>(centre - l / 2.0f), y, static_cast<int>(l), static_cast<int>(m),
                          juce::RectanglePlacement::centred, true);
}

}  // namespace librarian
