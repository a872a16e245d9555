#pragma once

#include <stdexcept>

#include "engine/io/Files.h"

namespace huevella::tools {

// Whole files, for tools that give up when they can't have them.

inline Bytes ReadOrThrow(const Path& path) {
    std::optional<Bytes> contents = Files::Read(path);
    if (!contents) throw std::runtime_error(path.string() + " cannot be read");
    return std::move(*contents);
}

/// When it throws, the file is as it was.
inline void WriteOrThrow(const Path& path, ByteView contents) {
    if (!Files::Write(path, contents))
        throw std::runtime_error(path.string() + " cannot be written");
}

}  // namespace huevella::tools
