#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/play/Step.h"

namespace huevella {

/// The stack of the steps started so far. Its top is the one being worked on.
class UndoController final : public Component {
public:
    /// Raised for each step that leaves the stack.
    Event<Step> OnUndo;

    void Push(Step step) { steps.push_back(step); }
    bool CanUndo() const { return !steps.empty(); }
    /// Oldest first.
    const std::vector<Step>& Steps() const { return steps; }

    /// Starts the current step over when something was drawn in it, otherwise the one before.
    void Undo();
    /// Takes the top step off the stack.
    void SingleUndo();
    /// Takes the top step off, and the one below if there is one.
    void DoubleUndo();

private:
    std::vector<Step> steps;
};

}  // namespace huevella
