/*
 * Builds the application's handler on the link's clock, initial requests and connected flag, which
 * exist first because they belong to the base.
 */
#include "support/loopback/LoopbackConversation.h"

namespace support::loopback {

LoopbackConversation::LoopbackConversation(simulation::PedalboardIf& pedalboard,
                                           framework::commandProtocol::ContextPtr context, int product)
    : LoopbackLink(std::move(context), pedalboard, product), handler(appContext, timers, initialRequests, connection) {
    attach(handler);
}

}  // namespace support::loopback
