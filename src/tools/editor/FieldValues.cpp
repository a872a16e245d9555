/*
 * Turns JSON into the values of fields, assets, components and scene objects. The Read overloads
 * check the form of a value first and throw with a description of what they expected. Larger
 * values are put together from smaller ones through ReadAs and Member. ReadObject and
 * ReadComponent go through ComponentType::Fill, which leads back to these readers, so descriptions
 * can nest. The owner travels with each input, because "self" means a component of that object.
 */
#include "tools/editor/FieldValues.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "tools/editor/ComponentType.h"
#include "tools/support/MeshServices.h"
#include "tools/support/WholeFiles.h"

namespace huevella::tools {
namespace {

// The text is completed with "is expected", so it should name the thing that was wanted.
void Expect(bool holds, std::string_view what) {
    if (!holds) throw std::invalid_argument(fmt::format("{} is expected", what));
}

// Refuses an unknown key, so that a misspelt one is reported instead of passed over. A known key
// may be missing.
void ExpectKeys(const Json& json, std::initializer_list<std::string_view> keys) {
    const auto isKnown = [&](const auto& item) { return std::ranges::count(keys, item.key()) > 0; };
    const auto items = json.items();
    Expect(json.is_object() && std::all_of(items.begin(), items.end(), isKnown),
           fmt::format("an object with no keys but {}", fmt::join(keys, ", ")));
}

template <class T>
T Member(FieldInput input, const char* key, T fallback = {}) {
    // The fallback is for a missing key only; a value that is present but wrong is still an error.
    return input.json.contains(key) ? ReadAs<T>({input.json[key], input.owner}) : fallback;
}

// Numbers that are left out at the end are those of `vector`.
Vec4 ReadNumbers(FieldInput input, std::size_t least, std::size_t most, Vec4 vector,
                 std::string_view what) {
    // The upper limit also guards the loop below, which writes one component for each number:
    // `most` must not exceed the 4 of `vector`.
    Expect(input.json.is_array() && input.json.size() >= least && input.json.size() <= most, what);
    for (int axis = 0; const float number : ReadAs<std::vector<float>>(input))
        vector[axis++] = number;
    return vector;
}

// The name or the form of the value tells its kind.
void ReadProperty(FieldInput input, const std::string& name, Material& material) {
    // The order of the tests matters. A texture is written as a text, so it has to be caught
    // before texts are taken for colours, and _Color may be a list, so it has to be caught before
    // lists are taken for vectors.
    if (name.ends_with("Tex")) {
        material.SetTexture(name, ReadAs<std::shared_ptr<Texture>>(input));
    } else if (name == "_StencilRef" || name == "_Cull") {
        material.SetInt(name, ReadAs<int>(input));
    } else if (name == "_Color" || input.json.is_string()) {
        material.SetColor(name, ReadAs<Color>(input));
    } else if (input.json.is_array()) {
        material.SetVector(name, ReadNumbers(input, 1, 4, Vec4(0), "[x, y, z, w]"));
    } else {
        material.SetFloat(name, ReadAs<float>(input));
    }
}

}  // namespace

void Read(FieldInput input, bool& value) {
    Expect(input.json.is_boolean(), "true or false");
    value = input.json.get<bool>();
}

void Read(FieldInput input, int& value) {
    // A number written as 2.0 is refused. The range is checked as a double, before the conversion
    // could overflow, and is symmetric, so -2147483648 is refused too.
    Expect(input.json.is_number_integer() &&
               std::abs(input.json.get<double>()) <= std::numeric_limits<int>::max(),
           "a whole number");
    value = input.json.get<int>();
}

void Read(FieldInput input, float& value) {
    // Whole numbers pass as well; 1e39 does not, as it is beyond the range of a float.
    Expect(input.json.is_number() &&
               std::abs(input.json.get<double>()) <= std::numeric_limits<float>::max(),
           "a number");
    value = input.json.get<float>();
}

void Read(FieldInput input, std::string& value) {
    Expect(input.json.is_string(), "a text");
    value = input.json.get<std::string>();
}

void Read(FieldInput input, Vec2& value) {
    value = ReadNumbers(input, 2, 2, Vec4(0), "[x, y]");
}

void Read(FieldInput input, Vec3& value) {
    // [1, 2] becomes (1, 2, 0).
    value = ReadNumbers(input, 2, 3, Vec4(0), "[x, y] or [x, y, z]");
}

void Read(FieldInput input, Color& value) {
    constexpr std::string_view FORMS = "\"#rrggbb\" or [r, g, b, a]";
    if (!input.json.is_string()) {
        // A missing alpha stays 1, so [1, 0, 0] is an opaque red.
        const Vec4 channels = ReadNumbers(input, 3, 4, Vec4(1), FORMS);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const auto text = input.json.get<std::string>();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is not a hex digit, so reaching the end proves
    // that all six are: "#ff8000" passes, "#ff80zz" does not.
    Expect(text.size() == 7 && text[0] == '#' && std::from_chars(&text[1], end, rgb, 16).ptr == end,
           FORMS);
    value = Color::Hex(rgb);
}

void Read(FieldInput input, MeshType& value) {
    Expect(input.json == "XYZ" || input.json == "XY" || input.json == "XZ", "XYZ, XY or XZ");
    // XZ is what remains, which holds only because other values were refused above.
    value = input.json == "XYZ" ? MeshType::XYZ : input.json == "XY" ? MeshType::XY : MeshType::XZ;
}

void Read(FieldInput input, Curve& value) {
    ExpectKeys(input.json, {"points", "closed", "smooth"});
    // Without "smooth" the curve is straight, and without "closed" it is open.
    const auto make = Member<bool>(input, "smooth") ? Curve::Through : Curve::Straight;
    value = make(Member<std::vector<Vec2>>(input, "points"), Member<bool>(input, "closed"));
}

void Read(FieldInput input, TextAsset& value) {
    // The value is the path of a file, which is read right away.
    value.text = AsText(ReadOrThrow(ReadAs<std::string>(input)));
}

void Read(FieldInput input, Sprite& value) {
    Read(input, value.texture);
}

void Read(FieldInput input, Template& value) {
    // Keeps its own copy of the description, since the function may run long after the JSON is
    // gone. Mistakes inside it therefore show when the template is used, not when it is read.
    value = [description = input.json](SceneObject& root) { ReadObject(description, root); };
}

void Read(FieldInput input, std::shared_ptr<Mesh>& value) {
    ExpectKeys(input.json, {"vertices", "triangles", "subMeshes", "uvs"});
    // "triangles" is short for one more group, placed last: two lists in "subMeshes" and a
    // "triangles" make three groups.
    auto groups = Member<std::vector<std::vector<int>>>(input, "subMeshes");
    if (input.json.contains("triangles"))
        groups.push_back(Member<std::vector<int>>(input, "triangles"));
    // The triangles are left empty here because SetSubMeshes supplies them. The normals depend on
    // them and so come last.
    value = MakeMesh(Member<std::vector<Vec3>>(input, "vertices"), {},
                     Member<std::vector<Vec2>>(input, "uvs"));
    value->SetSubMeshes(groups);
    value->RecalculateNormals();
}

void Read(FieldInput input, std::shared_ptr<Material>& value) {
    Expect(input.json.is_object(), "an object with a shader and its properties");
    value = std::make_shared<Material>(Member<std::string>(input, "shader", "Standard"));
    for (const auto& [name, property] : input.json.items()) {
        // The shader was used to create the material and is not one of its properties.
        if (name != "shader") ReadProperty({property, input.owner}, name, *value);
    }
}

void Read(FieldInput input, std::shared_ptr<Texture>& value) {
    value = Texture::FromPng(ReadOrThrow(ReadAs<std::string>(input)));
    // FromPng reports data it can't decode as null, which becomes an error here instead of an
    // empty texture.
    Expect(value != nullptr, "a PNG file");
}

void Read(FieldInput input, std::shared_ptr<RenderTexture>& value) {
    const auto size = ReadAs<std::vector<int>>(input);
    // The number of entries is tested first, so a shorter list is refused before its entries are
    // used.
    Expect(size.size() == 2 && std::max(size[0], size[1]) <= MAX_PNG_SIDE,
           fmt::format("[width, height] of up to {}", MAX_PNG_SIDE));
    value = std::make_shared<RenderTexture>(size[0], size[1]);
}

Component& ReadComponent(FieldInput input, std::type_index type) {
    const ComponentType& described = ComponentType::Of(type);
    // "self" finds or adds the component on the owner. Otherwise a new object, named after the
    // type, gets the component and becomes the owner for the fields inside, so a "self" there
    // means the new object.
    if (input.json == "self") return described.findOrAdd(input.owner);
    return described.Fill(SceneObject::Create(described.name), input.json);
}

void ReadObject(const Json& description, SceneObject& object) {
    const FieldInput input{description, object};
    ExpectKeys(description, {"name", "position", "angles", "scale", "components"});
    // What the description leaves out keeps its present value, so an existing object can be
    // changed in part.
    object.name = Member(input, "name", object.name);
    if (description.contains("position")) object.SetPosition(Member<Vec3>(input, "position"));
    if (description.contains("angles")) object.SetAngles(Member<Vec3>(input, "angles"));
    if (description.contains("scale")) object.SetLocalScale(Member<float>(input, "scale"));

    // Components come after the name and the placement, so the object is already in position when
    // their fields are read.
    const Json components = description.value("components", Json::object());
    for (const auto& [type, fields] : components.items())
        ComponentType::Named(type).Fill(object, fields);
}

std::string NameOfKind(std::type_index type) {
    // Sprites and textures share a word because both are written as the path of a PNG file.
    static const std::map<std::type_index, std::string> words{
        {typeid(bool), "switch"},       {typeid(int), "integer"},
        {typeid(float), "number"},      {typeid(std::string), "text"},
        {typeid(Vec2), "point"},        {typeid(Vec3), "point3"},
        {typeid(Color), "colour"},      {typeid(MeshType), "plane"},
        {typeid(Curve), "curve"},       {typeid(TextAsset), "text file"},
        {typeid(Sprite), "image"},      {typeid(Texture), "image"},
        {typeid(Template), "object"},   {typeid(Mesh), "mesh"},
        {typeid(Material), "material"}, {typeid(RenderTexture), "render texture"}};
    const auto word = words.find(type);
    // A type without a word here is taken for a component, and Of throws if it is not described.
    return word == words.end() ? ComponentType::Of(type).name : word->second;
}

}  // namespace huevella::tools
