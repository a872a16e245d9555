#include "fuzz/Fuzzer.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/io/Files.h"

namespace huevella::fuzz {

void Require(bool holds, const char* promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

/// The seeds go into the corpus folder, when the command line ends with one.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const Path corpus = (*arguments)[*count - 1];
    if (!std::filesystem::is_directory(corpus)) return 0;

    int number = 0;
    for (const Bytes& seed : Seeds()) {
        Require(Files::Write(corpus / fmt::format("seed-{}", ++number), seed), "a seed is written");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Try({bytes, size});
    return 0;
}

}  // namespace huevella::fuzz
