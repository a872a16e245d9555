/*
 * Prepares a run of the game in a fixed order: settings, embedded service, engine, scene names,
 * first scene. The settings are layered and a later layer wins, so the file from `--settings`
 * gives way to `--service` and to the secret from the environment. The engine is built once the
 * settings name a service.
 */
#include "app/App.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/AdIdService.h"
#include "app/CrossPromotionService.h"
#include "app/Registry.h"
#include "app/UserFolders.h"
#include "content/service/ContentService.h"
#include "data/formats/BuiltInFiles.h"
#include "data/state/StringConstants.h"
#include "engine/io/Assets.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scenes.h"

namespace huevella {
namespace {

constexpr const char* FOLDER_NAME = "huevella";

void ApplySettings(const Options& options) {
    if (!options.settings.empty()) {
        const auto changes =
            nlohmann::json::parse(Files::ReadText(options.settings).value_or(""), nullptr, false);
        // A file that can't be read becomes empty text, which parses to a discarded value, so it
        // ends here just like malformed JSON.
        if (!changes.is_object())
            throw std::runtime_error(options.settings.string() + " does not hold a JSON object");
        Settings::Overlay(changes);
    }
    if (!options.service.empty()) Settings::Overlay({{"service", {{"url", options.service}}}});
    if (const char* secret = std::getenv("HUEVELLA_SERVICE_SECRET")) {
        Settings::Overlay({{"service", {{"secret", secret}}}});
    }
    // Must come before `ContentService` is built, which gets its folder from this entry.
    if (!options.content.empty()) Assets::Redirect(CONTENT_ASSETS, options.content);
}

/// Starts the embedded service and points the settings at it, unless they name another.
std::unique_ptr<ContentService> ConfigureService(const Options& options) {
    ApplySettings(options);
    if (!Settings::Section("service").value("url", "").empty()) return nullptr;

    auto service = std::make_unique<ContentService>(Assets::PathOf(CONTENT_ASSETS));
    // Also replaces a secret given in the file or the environment by the service's own.
    Settings::Overlay({{"service", {{"url", service->Address()}, {"secret", service->Secret()}}}});
    // Comes first, because it settles the app secret that `ServeCrossPromotion` reads as it adds
    // its routes.
    ServeAdIds(*service);
    ServeCrossPromotion(*service);
    return service;
}

Environment EnvironmentFor(const Options& options) {
    Environment environment{.launchUrl = options.link, .networkReachable = !options.offline};
    if (options.dataDir.empty()) {
        environment.dataFolder = UserFolders::Data() / FOLDER_NAME;
        environment.cacheFolder = UserFolders::Cache() / FOLDER_NAME;
        environment.picturesFolder = UserFolders::Pictures();
    } else {
        // Made absolute, so a later change of the working directory doesn't move it.
        environment.dataFolder = std::filesystem::absolute(options.dataDir);
        environment.cacheFolder = environment.dataFolder / "cache";
        environment.picturesFolder = environment.dataFolder / "gallery";
    }
    return environment;
}

}  // namespace

App::App(const Options& options, Display display, AudioDevice audio)
    : service(ConfigureService(options)),
      engine({EnvironmentFor(options), options.screen, display, audio}) {
    RegisterScenesAndTemplates();
    Scenes::Load(StringConstants::SCENE_NAME_LOADING);
}

// Defined here, where `ContentService` is a complete type, as `unique_ptr` needs to delete it.
App::~App() = default;

}  // namespace huevella
