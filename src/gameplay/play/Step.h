#pragma once

namespace huevella {

enum class StepType { Draw, Decor, Paint };

/// One unit of undo: an outline to trace or an area to paint.
struct Step {
    StepType stepType = StepType::Draw;
    int index = 0;

    bool operator==(const Step&) const = default;
};

}  // namespace huevella
