#pragma once

#include "ui/librarian/DetailHostIf.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace librarian {

// The drop area for a new profile picture of the user, in place of the
// artist picture: a dashed ring with a camera and the size hint. A dropped
// file is handed to the application's command, which checks it.
class UserProfileImageDragAndDropComponent : public juce::Component, public juce::FileDragAndDropTarget {
public:
    static constexpr const char* kDropCaption = "Drag your profile image here. Minimum size: 400x400px, .JPG or .PNG";

    explicit UserProfileImageDragAndDropComponent(DetailHostIf& host);

    const juce::String& getDroppedFilePath() const { return droppedFilePath; }
    bool isDraggingOver() const { return isDragOver; }

    bool isInterestedInFileDrag(const juce::StringArray&) override { return true; }
    void fileDragEnter(const juce::StringArray&, int, int) override;
    void fileDragMove(const juce::StringArray&, int, int) override {}
    void fileDragExit(const juce::StringArray&) override;
    void filesDropped(const juce::StringArray& files, int, int) override;

    void paint(juce::Graphics& g) override;

private:
    DetailHostIf& host;
    juce::String dropCaption{kDropCaption};
    juce::String droppedFilePath;
    juce::Image cameraImage;
    bool isDragOver = false;
};

}  // namespace librarian
