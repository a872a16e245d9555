#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/geometry/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "tools/builders/GeometryDebug.h"
#include "tools/svg/SVGTool.h"

// How each kind of field is written in JSON. docs/editor.md has the same for the editor's user.
namespace huevella::tools {

using Json = nlohmann::json;

/// The JSON value of a field, and the object whose component has the field.
struct FieldInput {
    const Json& json;
    SceneObject& owner;
};

// Each of these throws when the value is not of that kind.

void Read(FieldInput input, bool& value);
void Read(FieldInput input, int& value);
void Read(FieldInput input, float& value);
void Read(FieldInput input, std::string& value);
void Read(FieldInput input, Vec2& value);
void Read(FieldInput input, Vec3& value);
void Read(FieldInput input, Color& value);
void Read(FieldInput input, MeshType& value);
void Read(FieldInput input, Curve& value);
void Read(FieldInput input, TextAsset& value);
void Read(FieldInput input, Sprite& value);
void Read(FieldInput input, Template& value);
void Read(FieldInput input, std::shared_ptr<Mesh>& value);
void Read(FieldInput input, std::shared_ptr<Material>& value);
void Read(FieldInput input, std::shared_ptr<Texture>& value);
void Read(FieldInput input, std::shared_ptr<RenderTexture>& value);

/// "self" is the owner's component of that type; fields make one on a new object.
Component& ReadComponent(FieldInput input, std::type_index type);

template <class T>
void Read(FieldInput input, Handle<T>& value) {
    value = static_cast<T&>(ReadComponent(input, typeid(T)));
}

template <class T>
void Read(FieldInput input, std::vector<T>& list) {
    if (!input.json.is_array()) throw std::invalid_argument("a list is expected");
    for (const Json& item : input.json) Read({item, input.owner}, list.emplace_back());
}

template <class T>
T ReadAs(FieldInput input) {
    T value{};
    Read(input, value);
    return value;
}

/// Names, places and equips an object as its description says.
void ReadObject(const Json& description, SceneObject& object);

/// The word for a kind of value, or the name of a type of component.
std::string NameOfKind(std::type_index type);

template <class T>
struct Kind {
    static std::string Name() { return NameOfKind(typeid(T)); }
};
template <class T>
struct Kind<Handle<T>> : Kind<T> {};
template <class T>
struct Kind<std::shared_ptr<T>> : Kind<T> {};
template <class T>
struct Kind<std::vector<T>> {
    static std::string Name() { return "[" + Kind<T>::Name() + "]"; }
};

}  // namespace huevella::tools
