/*
 * Follows one board request from its sending to its outcome, using a single optional record as its
 * whole state. asked fills the record, blocks the window with a busy text and starts the timer. An
 * answer or an unplugged pedal clears it through end, while a timeout only marks it overdue so
 * that a late answer can still be matched. Calls that find nothing awaited show no notice.
 */
#include "app/BoardMove.h"

#include "app/ApplicationCore.h"
#include "app/SlotStore.h"
#include "framework/commandProtocol/handler/ResultCode.h"
#include "model/ProductBoards.h"

namespace app {

using framework::commandProtocol::ResultCode;

BoardMove::BoardMove(ApplicationCore& coreToUse) : core(coreToUse) {}

void BoardMove::asked(int boardIndex, uint32_t sessionId) {
    auto& model = core.getModel();
    const int productId = model.getConnectedProductId();
    // The label and name are stored as text because onPedalGone needs them when the product is no
    // longer connected. Overwriting the record also drops an earlier request: its session id no
    // longer matches in onAnswered.
    awaited = Awaited{sessionId, "board " + model::ProductBoards::boardLabel(productId, boardIndex),
                      model.getProductName(productId), false};
    core.getMainContent().setBusyText(waitText(awaited->productName, awaited->board));
    core.getTimers().startTimer(ApplicationCore::boardAnswerTimer, kAnswerLimitMs);
}

// The ellipsis is built from its code point, which keeps the source plain ASCII. The division is
// in whole numbers, so 4000 ms reads as 4 seconds.
juce::String BoardMove::waitText(const juce::String& productName, const juce::String& board) {
    return "Waiting for " + productName + " to confirm that it plays " + board + juce::String::charToString(0x2026) +
           "\nThe window takes clicks again once it answers, at the latest in " + juce::String(kAnswerLimitMs / 1000) +
           " seconds.";
}

void BoardMove::onAnswered(uint32_t sessionId, int32_t resultCode) {
    if (!awaited.has_value() || awaited->sessionId != sessionId)
        return;
    // Copied because end() empties the record the notices below are built from.
    const auto move = *awaited;
    // Frees the window before any notice appears. A refusal is told whether it is late or not; a
    // success is told only when it is late, since one in time needs no words.
    end();
    // The report of the board it plays comes next, and the list frames that board.
    if (resultCode != ResultCode::kSuccess)
        core.getMainContent().showNotice(kNotChangedTitle,
                                         move.productName + " did not go to " + move.board + ": " +
                                             SlotStore::requestRefusalReason(resultCode, "it") +
                                             ".\nThe list frames the board it plays, as it reports it.");
    else if (move.overdue)
        core.getMainContent().showNotice(kChangedAfterAllTitle, move.productName + " answered late: it plays " +
                                                                    move.board + " after all.\nThe list frames it.");
}

void BoardMove::onAnswerOverdue() {
    // Stopped even when nothing is awaited, so the limit runs out once per request.
    core.getTimers().stopTimer(ApplicationCore::boardAnswerTimer);
    if (!awaited.has_value() || awaited->overdue)
        return;
    // A late answer is still told; the window is the user's again meanwhile.
    awaited->overdue = true;
    core.getMainContent().setBusyText({});
    core.getMainContent().setContentEnabled(true);
    core.getMainContent().showNotice(kNotConfirmedTitle,
                                     awaited->productName + " did not confirm that it plays " + awaited->board + ": " +
                                         SlotStore::noAnswerReason(kAnswerLimitMs) +
                                         ".\nThe list frames the board it last reported, until the pedal answers.");
}

// An overdue move is still awaited, so unplugging the pedal then brings a second notice.
void BoardMove::onPedalGone() {
    if (!awaited.has_value())
        return;
    const auto move = *awaited;
    end();
    core.getMainContent().showNotice(
        kNotConfirmedTitle, move.productName + " was unplugged before it confirmed that it plays " + move.board +
                                ".\nThe list frames the board it plays once it is plugged in again.");
}

void BoardMove::end() {
    // An overdue move had its busy text cleared already, and a text shown by now may belong to
    // other work. The record must be read before it is reset.
    if (awaited.has_value() && !awaited->overdue)
        core.getMainContent().setBusyText({});
    awaited.reset();
    core.getTimers().stopTimer(ApplicationCore::boardAnswerTimer);
}

}  // namespace app
