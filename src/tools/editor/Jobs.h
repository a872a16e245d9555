#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"

// What the editor's subcommands do. Each throws when it fails; an empty path asks for nothing.
namespace huevella::tools {

/// What to do to one component: first its fields are set, and then its commands run in order.
struct Edits {
    Path fields;
    std::vector<std::string> commands;
};

struct ComponentJob {
    std::string component;
    Edits edits;
    Path obj;
    Path png;
};

struct LevelJob {
    Path bundle;
    /// At most one of these three picks what is edited; otherwise it is the level itself.
    std::string area;
    std::optional<int> decor;
    std::string addedComponent;
    Edits edits;
    Path out;
    Path png;
    Path screenshot;
};

struct TryOutJob {
    std::string scene;
    bool markers = false;
    /// With steps or a PNG it runs off screen.
    std::vector<std::string> steps;
    Path png;
};

/// Prints one type of component, or all of them and the try-out scenes.
void List(const std::string& component);

void Run(const ComponentJob& job, const Path& dataFolder);
void Run(const LevelJob& job, const Path& dataFolder);
void Run(const TryOutJob& job, const Path& dataFolder);

}  // namespace huevella::tools
