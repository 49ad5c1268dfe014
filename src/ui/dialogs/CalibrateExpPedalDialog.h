#pragma once

#include "ui/dialogs/ButtonDialog.h"
#include "ui/dialogs/DialogServicesIf.h"

namespace ui {

// Two-step calibration of the expression pedal: heel down, then toe down. A
// step whose command did not reach the pedal says so and is not passed.
class CalibrateExpPedalDialog : public ButtonDialog {
public:
    static constexpr const char* kHeelDownPrompt = "Press heel down on your expression pedal and press calibrate";
    static constexpr const char* kToeDownPrompt = "Now press toe down on your expression pedal and press calibrate";
    static constexpr const char* kCalibrated = "The pedal should now be calibrated";
    static constexpr const char* kNotSent =
        "The calibration could not be sent - is the pedal connected?\nConnect it and press calibrate again.";

    explicit CalibrateExpPedalDialog(DialogServicesIf& services);

    void nextStep();
    void cancel();
    int getStep() const { return step; }

private:
    // The send of one end failed: the step stays, the user may try again.
    void reportFailedSend();

    DialogServicesIf& services;
    int step = 0;
};

}  // namespace ui
