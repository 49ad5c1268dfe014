#pragma once

#include "ui/dialogs/DialogServicesIf.h"
#include "ui/dialogs/ProgressBarDialog.h"

namespace ui {

// Lists the products activated for beta content and downloads the beta
// SonoCrafts of all of them.
class DownloadBetaContentDialog : public ProgressBarDialog {
public:
    explicit DownloadBetaContentDialog(DialogServicesIf& services);

    // The product list and label of a dialog of that size and header proportion.
    struct Layout {
        juce::Rectangle<int> productsLabel, productsBox;
    };
    static Layout computeLayout(int width, int height, float headerProportion);

    void startDownload();
    void refreshActivatedProducts();
    void onProductActivated();
    void reset();
    void processFinished(bool success) override;

    juce::ComboBox& getProductsBox() { return productsBox; }
    juce::Label& getProductsLabel() { return productsLabel; }

    void resized() override;

private:
    void cancel();

    DialogServicesIf& services;
    juce::String savedFirstButtonText;
    juce::Label productsLabel{{}, "Beta-Activated products:"};
    juce::ComboBox productsBox;
};

}  // namespace ui
