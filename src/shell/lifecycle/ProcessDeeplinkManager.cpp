/*
 * Keeps the latest link in one surviving component. A launch link goes through the same handler as
 * links that arrive later, and a later link without "bonus_id" leaves the pending flag set.
 */
#include "shell/lifecycle/ProcessDeeplinkManager.h"

#include "engine/runtime/Application.h"
#include "engine/scene/SceneObject.h"

namespace huevella {

void ProcessDeeplinkManager::OnCreate() {
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Application::OnDeepLink().Add(*this, &ProcessDeeplinkManager::onDeeplinkActivated);
    if (Application::LaunchUrl().empty()) {
        deeplinkUrl = "[none]";
    } else {
        onDeeplinkActivated(Application::LaunchUrl());
    }
    Object().KeepAcrossScenes();
}

void ProcessDeeplinkManager::onDeeplinkActivated(const std::string& url) {
    deeplinkUrl = url;
    if (url.find("bonus_id") != std::string::npos) isPendingDeeplink = true;
}

}  // namespace huevella
