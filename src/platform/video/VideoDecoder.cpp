#include "platform/video/VideoDecoder.h"

#include <filesystem>

#include <dlfcn.h>

#include "engine/core/Log.h"

// FFmpeg brings well over a hundred libraries with it. Linking them would add a good tenth of a
// second to every launch, so the decoder is a module beside the program that loads on first use.

namespace huevella::platform {
namespace {

using OpenVideo = decltype(&HuevellaOpenVideo);

OpenVideo LoadModule() {
    const auto file =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("libhuevella-video.so");
    void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* function = module ? dlsym(module, "HuevellaOpenVideo") : nullptr;
    if (!function) Log::Error("Videos can't be played: {}", dlerror());
    return reinterpret_cast<OpenVideo>(function);
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(Bytes file) {
    static const OpenVideo open = LoadModule();
    std::unique_ptr<VideoDecoder> decoder;
    if (open) open(file, decoder);
    return decoder;
}

}  // namespace huevella::platform
