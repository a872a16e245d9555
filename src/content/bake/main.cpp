// huevella-bake OUT_DIR SOURCE...: turns each .svg into a PNG and each .sound into a WAV file.

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "content/bake/Score.h"
#include "content/bake/Synthesiser.h"
#include "content/svg/SvgRaster.h"

namespace {

using namespace huevella;
using Path = std::filesystem::path;

// A single check after the flush covers every step, because a failed open or write leaves the
// stream in a failed state that the flush doesn't clear.
void Write(const Path& file, const std::vector<std::uint8_t>& bytes) {
    create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!stream.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

// Keeps only the file name of the source, so art/sun.svg ends up as OUT_DIR/sun.png. Sources from
// different folders therefore need different names.
void Bake(const Path& source, const Path& outFolder) {
    Path output = outFolder / source.filename();
    if (source.extension() == ".svg") {
        Write(output.replace_extension(".png"), SvgRaster::FromFile(source).ToPng());
    } else if (source.extension() == ".sound") {
        Write(output.replace_extension(".wav"), EncodeWav(Synthesise(ReadScore(source))));
    } else {
        throw std::runtime_error("neither a drawing nor a sound");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "Usage: huevella-bake OUT_DIR SOURCE...\n");
        return 2;
    }
    // The first source that fails ends the run with 1, and the files written before it stay. The
    // message adds the source's path, since the one for an unknown extension doesn't name it.
    for (int i = 2; i < argc; ++i) {
        try {
            Bake(argv[i], argv[1]);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", argv[i], error.what());
            return 1;
        }
    }
}
