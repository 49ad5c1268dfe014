/*
 * Walks the user through calibrating both ends of an expression pedal with one dialog and one
 * action button. The step counter decides what nextStep() does: 0 sends the heel end, 1 sends the
 * toe end, 2 closes the dialog and restores it for the next use. A step advances only after its
 * send has succeeded.
 */
#include "ui/dialogs/CalibrateExpPedalDialog.h"

#include "ui/lookandfeel/EmbeddedResources.h"

namespace ui {

CalibrateExpPedalDialog::CalibrateExpPedalDialog(DialogServicesIf& servicesToUse)
    : ButtonDialog("Calibrate expression pedal", kHeelDownPrompt, getImageResource("exppedalheeldowndialog_png"),
                   {"Cancel", "Calibrate"}),
      services(servicesToUse) {
    bindButtons({[this] { cancel(); }, [this] { nextStep(); }});
    setDefaultButton(1);
}

void CalibrateExpPedalDialog::cancel() {
    close();
    step = 0;
}

void CalibrateExpPedalDialog::reportFailedSend() {
    showWarning(kNotSent);
    resized();
}

void CalibrateExpPedalDialog::nextStep() {
    switch (step) {
        case 0:
            if (!services.sendExpressionPedalCalibration(false)) {
                reportFailedSend();
                return;
            }
            setMessage(kToeDownPrompt);
            setIcon(getImageResource("exppedaltoedowndialog_png"));
            step = 1;
            break;
        case 1:
            if (!services.sendExpressionPedalCalibration(true)) {
                reportFailedSend();
                return;
            }
            setMessage(kCalibrated);
            setIcon(getImageResource("successdialogicon_png"));
            // With Cancel hidden, the remaining button is the only usable one, so Escape presses
            // it just as Return does.
            getButton(0).setVisible(false);
            getButton(1).setButtonText("Done");
            step = 2;
            break;
        case 2:
            // close() puts back the message and icon only, so the step, the hidden button and the
            // button text are restored here.
            step = 0;
            close();
            getButton(0).setVisible(true);
            getButton(1).setButtonText("Calibrate");
            break;
        default:
            break;
    }
    resized();
}

}  // namespace ui
