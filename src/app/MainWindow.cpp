#include "app/MainWindow.h"

#include "ui/lookandfeel/Palette.h"

namespace app {

MainWindow::MainWindow(std::function<void()> onCloseRequested)
    : juce::DocumentWindow(kTitle, ui::palette::darkest, juce::DocumentWindow::allButtons),
      onClose(std::move(onCloseRequested)) {
    setUsingNativeTitleBar(true);
    setContentNonOwned(&content, true);
    setResizable(true, true);
    setResizeLimits(800, 500, 4096, 4096);
    centreWithSize(content.getWidth(), content.getHeight());
    setVisible(true);
}

MainWindow::~MainWindow() {
    clearContentComponent();
}

void MainWindow::closeButtonPressed() {
    if (onClose)
        onClose();
}

}  // namespace app
