/*
 * Keeps the context in a function-local static, whose initialisation C++ makes thread-safe.
 */
#include "framework/commandProtocol/ContextObj.h"

namespace framework::commandProtocol {

const ContextPtr& getProtocolContext() {
    static const ContextPtr context = std::make_shared<ContextObj>();
    return context;
}

}  // namespace framework::commandProtocol
