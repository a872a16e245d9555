#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

/// Bare JSON arrays of any type that has `to_json` and `from_json`.
namespace huevella::JsonHelper {

/// The object in which an array travels.
template <class T>
struct Wrapper {
    std::vector<T> array;

    friend void to_json(nlohmann::json& json, const Wrapper& wrapper) {
        json["array"] = wrapper.array;
    }
    friend void from_json(const nlohmann::json& json, Wrapper& wrapper) {
        json.at("array").get_to(wrapper.array);
    }
};

template <class T>
std::string arrayToJson(std::vector<T> array) {
    return nlohmann::json(Wrapper<T>{std::move(array)}).at("array").dump();
}

/// Nothing when the text is no array of such elements.
template <class T>
std::optional<std::vector<T>> getJsonArray(std::string_view json) {
    try {
        nlohmann::json wrapped;
        wrapped["array"] = nlohmann::json::parse(json);
        return wrapped.get<Wrapper<T>>().array;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace huevella::JsonHelper
