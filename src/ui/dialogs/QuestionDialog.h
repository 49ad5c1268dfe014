#pragma once

#include "ui/dialogs/ButtonDialog.h"

#include <functional>
#include <utility>

namespace ui {

// A dialog that asks one question at a time: the answer to the question of
// the last showing comes once a button is pressed, after the dialog has gone.
template <typename Answer>
class QuestionDialog : public ButtonDialog {
protected:
    using ButtonDialog::ButtonDialog;

    // What to call with the answer of the next showing.
    void awaitAnswer(std::function<void(Answer)> answer) { pendingAnswer = std::move(answer); }

    void answerWith(Answer answer) {
        // Taken first: close may show the next dialog, and the answer may ask again.
        auto pending = std::exchange(pendingAnswer, nullptr);
        close();
        if (pending)
            pending(answer);
    }

private:
    std::function<void(Answer)> pendingAnswer;
};

}  // namespace ui
