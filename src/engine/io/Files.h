#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Bytes.h"

namespace huevella {

using Path = std::filesystem::path;

/// Whole files. Nothing here throws, and any thread may call it.
namespace Files {

/// Nothing when the file is missing or can't be read.
std::optional<Bytes> Read(const Path& path);
std::optional<std::string> ReadText(const Path& path);

enum class Durability {
    /// Whole after a crash of the program.
    Atomic,
    /// Whole after a power cut too: for what the player would miss.
    Synced,
};

/// Replaces the file, making its folders first. When it fails, the old file is as it was.
[[nodiscard]] bool Write(const Path& path, ByteView contents,
                         Durability durability = Durability::Atomic);

bool Exists(const Path& path);
/// True when the file is gone afterwards.
bool Remove(const Path& path);

/// Moves a file that could not be understood to a name that is not taken yet.
[[nodiscard]] bool SetAside(const Path& path);

}  // namespace Files
}  // namespace huevella
