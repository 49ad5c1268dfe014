#pragma once

#include <cstdint>
#include <memory>

namespace framework::commandProtocol {

// The one protocol context of the process. Every command holds the same
// shared pointer, so all commands draw session ids from one counter and stamp
// the same sender id.
struct ContextObj {
    uint32_t sessionCounter = 1;
    uint32_t senderId = 0;
    uint32_t protocolVersion = 8;
    int32_t commandHandlerVersion = -1;
};

using ContextPtr = std::shared_ptr<ContextObj>;

// The process-wide context. Created on first use, so it exists before any
// command regardless of the order in which static objects are initialised.
const ContextPtr& getProtocolContext();

}  // namespace framework::commandProtocol
