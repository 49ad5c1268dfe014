#pragma once

#include "framework/commandProtocol/handler/TimerServiceIf.h"

#include <functional>
#include <memory>

namespace ui::editor {

using TimerService = framework::commandProtocol::TimerServiceIf;
// Makes one timer service per animated component; the application's runs on
// the message loop, tests drive theirs by hand.
using TimerFactory = std::function<std::unique_ptr<TimerService>()>;

TimerFactory makeMessageLoopTimerFactory();

}  // namespace ui::editor
