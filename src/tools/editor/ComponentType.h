#pragma once

#include <functional>
#include <span>
#include <string>
#include <tuple>

#include "tools/editor/FieldValues.h"

namespace huevella::tools {

/// What the editor knows about one type of component.
struct ComponentType {
    using Edit = std::function<void(Component&)>;
    using KindName = std::string (*)();

    struct Field {
        std::string name;
        KindName kind;
        /// Reads a value, and gives what stores it.
        std::function<Edit(FieldInput)> read;
    };

    struct Command {
        std::string label;
        std::vector<KindName> parameters;
        /// It is given a list with an argument for each parameter.
        std::function<void(Component&, const Json&)> run;
    };

    std::string name;
    std::type_index type;
    std::function<Component&(SceneObject&)> findOrAdd;
    std::vector<Field> fields;
    std::vector<Command> commands;

    static std::span<const ComponentType> All();
    /// These two throw when there is no such type.
    static const ComponentType& Named(std::string_view name);
    static const ComponentType& Of(std::type_index type);

    /// Sets fields of the object's component of this type, which is added if need be, and tells it
    /// so. The key "object" describes the object itself.
    Component& Fill(SceneObject& object, const Json& values) const;

    /// `call` is a command's label; for one with parameters, followed by "=" and a JSON list.
    void Run(Component& component, std::string_view call) const;

    /// Its name, fields and commands, line by line.
    std::string Listing() const;
};

/// Builds the `ComponentType` of `T`.
template <class T>
struct Describe : ComponentType {
    /// `prepare` gives a new component, or the scene, what it can't do without.
    explicit Describe(std::string name, void (*prepare)(T&) = nullptr)
        : ComponentType{std::move(name), typeid(T), [prepare](SceneObject& object) -> Component& {
                            if (T* found = object.Find<T>()) return *found;
                            T& added = object.Add<T>();
                            if (prepare) prepare(added);
                            return added;
                        }} {}

    template <class Value, class Base>
    Describe& With(std::string field, Value Base::*member) {
        return WithSetter<Value>(
            std::move(field), [member](T& target, const Value& value) { target.*member = value; });
    }

    template <class Value, class Setter>
    Describe& WithSetter(std::string field, Setter set) {
        const auto read = [set](FieldInput input) -> Edit {
            return [set, value = ReadAs<Value>(input)](Component& target) {
                std::invoke(set, static_cast<T&>(target), value);
            };
        };
        fields.push_back({std::move(field), Kind<Value>::Name, read});
        return *this;
    }

    template <class... Parameters, class Action>
    Describe& Does(std::string label, Action action) {
        const auto run = [action](Component& target, [[maybe_unused]] const Json& arguments) {
            [[maybe_unused]] std::size_t next = 0;
            // Braces read the arguments from left to right.
            std::apply(action, std::tuple<T&, Parameters...>{
                                   static_cast<T&>(target),
                                   ReadAs<Parameters>({arguments[next++], target.Object()})...});
        };
        commands.push_back({std::move(label), {Kind<Parameters>::Name...}, run});
        return *this;
    }
};

// The types, by topic.

std::vector<ComponentType> BuilderTypes();
std::vector<ComponentType> AuthoringTypes();
std::vector<ComponentType> PrototypeTypes();
std::vector<ComponentType> ExperimentTypes();
/// Those that fields refer to, or that the tools work on.
std::vector<ComponentType> SupportingTypes();

}  // namespace huevella::tools
