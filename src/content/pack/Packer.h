#pragma once

#include <string>
#include <vector>

#include "engine/io/Files.h"

namespace huevella {

/// What became of one picture of the catalogue.
struct PackReport {
    int id = 0;
    std::string file;
    /// The rest is left empty when the output of an earlier run still holds.
    bool wasPacked = false;
    int outlines = 0;
    int areas = 0;
    float brushSize = 0;
};

/// Packs the pictures that `source`'s catalogue.json lists into `out`, on all cores, and removes
/// from there those that it no longer lists. Pictures that have not changed since a run with the
/// same `packerVersion` are kept. A `Refusal` has a line for every bad picture and leaves `out` as
/// it was.
std::vector<PackReport> PackFolder(const Path& source, const Path& out,
                                   const std::string& packerVersion);

/// A short text that changes when the bytes do.
std::string Fingerprint(ByteView bytes);

}  // namespace huevella
