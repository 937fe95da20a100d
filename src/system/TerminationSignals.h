#pragma once

#include <functional>

// SIGTERM and SIGINT end the program as the user's own way out does: the handler runs on the
// event loop, not inside the signal.
namespace TerminationSignals {

void install(std::function<void()> onSignal);

} // namespace TerminationSignals
