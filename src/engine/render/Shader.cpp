#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/Assets.h"

namespace huevella {
namespace {

// The words are listed in the order of the setting's values.
template <class Setting>
bool Choose(Setting& setting, std::string_view word,
            std::initializer_list<std::string_view> words) {
    // The position becomes the value: "match" is third, so it gives 2, Stencil::Match. For a bool,
    // "hard" gives false and "smooth" true. An unknown word leaves the setting as it was.
    const auto* found = std::ranges::find(words, word);
    if (found != words.end()) setting = static_cast<Setting>(found - words.begin());
    return found != words.end();
}

bool ApplyPragma(Shader& shader, std::string_view key, std::string_view word) {
    if (key == "blend") return Choose(shader.blend, word, {"alpha", "replace"});
    if (key == "stencil") return Choose(shader.stencil, word, {"ignore", "write", "match"});
    if (key == "cull") return Choose(shader.cull, word, {"none", "front", "back"});
    if (key == "edges") return Choose(shader.smoothEdges, word, {"hard", "smooth"});
    return false;
}

Shader ReadShader(std::string_view name) {
    const std::optional<Bytes> source = Assets::Read(fmt::format("shaders/{}.glsl", name));
    if (!source) throw std::runtime_error(fmt::format("There is no shader {}", name));

    Shader shader{std::string(name), std::string(AsText(*source))};
    std::istringstream lines(shader.source);
    for (std::string line; std::getline(lines, line);) {
        std::string directive, key, word;
        std::istringstream(line) >> directive >> key >> word;
        if (directive == "#pragma" && !ApplyPragma(shader, key, word)) {
            throw std::runtime_error(fmt::format("Shader {} has an unknown line: {}", name, line));
        }
    }
    return shader;
}

}  // namespace

const Shader& Shader::Named(std::string_view name) {
    static std::map<std::string, Shader, std::less<>> loaded;
    auto found = loaded.find(name);
    // Entries of a map don't move, so the references handed out stay valid as more are loaded.
    // When reading throws, nothing is stored and the next call tries again.
    if (found == loaded.end()) found = loaded.emplace(name, ReadShader(name)).first;
    return found->second;
}

}  // namespace huevella
