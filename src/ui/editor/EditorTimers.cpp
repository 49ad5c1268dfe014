/*
 * Supplies the application's timer factory, each call of which creates a new JuceTimerService.
 */
#include "ui/editor/EditorTimers.h"

#include "framework/commandProtocol/handler/JuceTimerService.h"

namespace ui::editor {

TimerFactory makeMessageLoopTimerFactory() {
    return [] { return std::make_unique<framework::commandProtocol::JuceTimerService>(); };
}

}  // namespace ui::editor
