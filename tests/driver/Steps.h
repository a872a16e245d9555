#pragma once

#include <functional>
#include <string>

namespace huevella {

class Driver;

/// Reads one step of the command line. Throws `StepFailed` when there is no such step.
std::function<void(Driver&)> ParseStep(const std::string& step);

/// Makes that many random inputs: taps, double taps, holds, drags, keys and focus changes.
void Monkey(Driver& driver, int inputs);

}  // namespace huevella
