#include "app/MainContentComponent.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace app {

MainContentComponent::Layout MainContentComponent::computeLayout(juce::Rectangle<int> bounds) {
    Layout layout;
    const int librarianWidth = bounds.getWidth() >= 2 * kLibrarianWidth ? kLibrarianWidth : bounds.getWidth() / 2;
    layout.librarian = bounds.removeFromLeft(librarianWidth);
    layout.rightPane = bounds;
    return layout;
}

MainContentComponent::MainContentComponent() {
    setComponentID("mainContent");
    librarian.setComponentID("librarian");
    detailView.setComponentID("detailView");
    emptyView.setComponentID("emptyView");
    editor.setComponentID("editor");

    gettingReady.setText(kGettingReadyText, juce::dontSendNotification);
    gettingReady.setJustificationType(juce::Justification::centred);
    gettingReady.setFont(ui::makeSansFont20());
    gettingReady.setColour(juce::Label::textColourId, ui::palette::lightGrey);
    librarian.addAndMakeVisible(gettingReady);

    addAndMakeVisible(librarian);
    addChildComponent(detailView);
    addAndMakeVisible(emptyView);
    addChildComponent(editor);
    setSize(1280, 800);
}

void MainContentComponent::paint(juce::Graphics& g) {
    g.fillAll(ui::palette::darkest);
    const auto layout = computeLayout(getLocalBounds());
    g.setColour(ui::palette::dark);
    g.fillRect(layout.librarian);
    g.setColour(ui::palette::greyBlue);
    g.fillRect(layout.librarian.getRight() - 1, layout.librarian.getY(), 1, layout.librarian.getHeight());
}

void MainContentComponent::resized() {
    const auto layout = computeLayout(getLocalBounds());
    librarian.setBounds(layout.librarian);
    gettingReady.setBounds(librarian.getLocalBounds().withSizeKeepingCentre(layout.librarian.getWidth(), 40));
    detailView.setBounds(layout.rightPane);
    emptyView.setBounds(layout.rightPane);
    editor.setBounds(layout.rightPane);
}

void MainContentComponent::showEditor() {
    detailView.setVisible(false);
    emptyView.setVisible(false);
    editor.setVisible(true);
    resized();
}

void MainContentComponent::hideEditor() {
    editor.setVisible(false);
    resized();
}

void MainContentComponent::showDetailView() {
    detailView.setVisible(true);
    editor.setVisible(false);
    resized();
}

void MainContentComponent::showDetailOrEmpty(bool showDetail) {
    detailView.setVisible(showDetail);
    emptyView.setVisible(!showDetail);
    editor.setVisible(false);
    resized();
}

void MainContentComponent::showEmptyView() {
    detailView.setVisible(false);
    emptyView.setVisible(true);
}

void MainContentComponent::showDetailIfLibrarianVisible() {
    if (librarian.isVisible()) {
        detailView.setVisible(true);
        emptyView.setVisible(false);
    }
}

void MainContentComponent::showContentOfKind(int kind) {
    if (kind == 0 || kind == 1) {
        detailView.setVisible(false);
        emptyView.setVisible(true);
        if (kind == 0)
            hideEditor();
        else
            showEditor();
    } else if (kind == 2) {
        showDetailIfLibrarianVisible();
        hideEditor();
    }
}

void MainContentComponent::onContentReady() {
    setEnabled(true);
    gettingReady.setVisible(false);
}

void MainContentComponent::onDeviceDisconnected() {
    hideEditor();
}

}  // namespace app
