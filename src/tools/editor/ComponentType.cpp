/*
 * Keeps the table of component types and uses it to apply JSON fields and written commands to
 * components. All builds the table on its first call, and Named and Of search it. Fill reads the
 * values through ReadField into edits, then finds or adds the component and applies them. Run
 * splits a call into label and arguments and checks their number before the command sees them.
 */
#include "tools/editor/ComponentType.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/support/EditorHooks.h"

namespace huevella::tools {
namespace {

// Shows how a command is written, such as label=[kind, kind], or the label alone when it takes no
// parameters.
std::string Signature(const ComponentType::Command& command) {
    if (command.parameters.empty()) return command.label;
    std::vector<std::string> kinds;
    for (const auto kind : command.parameters) kinds.push_back(kind());
    return fmt::format("{}=[{}]", command.label, fmt::join(kinds, ", "));
}

// Errors gain the type and field in front, so one from a nested description carries the whole path
// to it.
ComponentType::Edit ReadField(const ComponentType& type, const std::string& name,
                              FieldInput input) {
    try {
        if (name == "object") {
            // This takes effect at once, on the owner and not on the component, so the edit that
            // is returned has nothing left to do.
            ReadObject(input.json, input.owner);
            return [](Component&) {};
        }
        const auto field = std::ranges::find(type.fields, name, &ComponentType::Field::name);
        if (field == type.fields.end()) throw std::invalid_argument("there is no such field");
        return field->read(input);
    } catch (const std::exception& error) {
        throw std::invalid_argument(fmt::format("{}.{}: {}", type.name, name, error.what()));
    }
}

}  // namespace

std::span<const ComponentType> ComponentType::All() {
    // Built once and constant from then on, so the references that Named and Of return stay valid.
    // The topic functions must not call All themselves, as it would enter its own initialisation
    // again.
    static const std::vector<ComponentType> all = [] {
        std::vector<ComponentType> types;
        for (const auto topic :
             {BuilderTypes, AuthoringTypes, PrototypeTypes, ExperimentTypes, SupportingTypes}) {
            std::ranges::move(topic(), std::back_inserter(types));
        }
        return types;
    }();
    return all;
}

const ComponentType& ComponentType::Named(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &ComponentType::name);
    if (found == All().end())
        throw std::invalid_argument(fmt::format("There is no component {}", name));
    return *found;
}

const ComponentType& ComponentType::Of(std::type_index type) {
    const auto found = std::ranges::find(All(), type, &ComponentType::type);
    if (found == All().end())
        throw std::logic_error(fmt::format("{} is not described", type.name()));
    return *found;
}

Component& ComponentType::Fill(SceneObject& object, const Json& values) const {
    if (!values.is_object()) {
        throw std::invalid_argument(fmt::format("The fields of {} must be a JSON object", name));
    }
    // All is read first, so that what the fields refer to is older, and starts sooner.
    std::vector<Edit> edits;
    // A value that can't be read throws here, before the component is added or any edit is applied
    // to it. What an "object" key has already changed stays changed.
    for (const auto& [field, value] : values.items())
        edits.push_back(ReadField(*this, field, {value, object}));

    Component& component = findOrAdd(object);
    for (const Edit& edit : edits) edit(component);
    // Called once, after the last edit, so the component sees all its new values together.
    if (auto* hooks = dynamic_cast<EditorHooks*>(&component)) hooks->OnFieldEdited();
    return component;
}

void ComponentType::Run(Component& component, std::string_view call) const {
    // Without "=" the label is the whole call, which is how the arguments below are known to be
    // left out.
    const std::string_view label = call.substr(0, call.find('='));
    const auto command = std::ranges::find(commands, label, &Command::label);
    if (command == commands.end()) {
        throw std::invalid_argument(fmt::format("{} has no command \"{}\"", name, label));
    }
    // Parsing is told not to throw: malformed JSON gives a value that is not an array, and so ends
    // in the same message as a wrong number of arguments.
    const Json arguments =
        label == call ? Json::array() : Json::parse(call.substr(label.size() + 1), nullptr, false);
    if (!arguments.is_array() || arguments.size() != command->parameters.size()) {
        throw std::invalid_argument("The command is written " + Signature(*command));
    }
    command->run(component, arguments);
}

std::string ComponentType::Listing() const {
    std::string text = name + '\n';
    for (const Field& field : fields)
        text += fmt::format("  field    {}: {}\n", field.name, field.kind());
    for (const Command& command : commands)
        text += fmt::format("  command  {}\n", Signature(command));
    return text;
}

}  // namespace huevella::tools
