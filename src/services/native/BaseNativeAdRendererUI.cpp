/*
 * Connects the objects of a layout to the parts of a native ad. OnResponse first lets the derived
 * layout fill itself, then has the objects given colliders and registered. PartsOf builds the list
 * that both of these steps walk, so they cover the same objects.
 */
#include "services/native/BaseNativeAdRendererUI.h"

#include "platform/ads/NativeAds.h"

namespace huevella {
namespace {

using platform::NativeAdPart;

struct PartObjects {
    NativeAdPart part;
    std::vector<Handle<SceneObject>> objects;
};

/// What the layout has, in the order it is registered. The images go as one.
std::vector<PartObjects> PartsOf(const BaseNativeAdRendererUI& layout) {
    std::vector<PartObjects> parts{{NativeAdPart::Icon, {layout.objIcon}},
                                   {NativeAdPart::Headline, {layout.bojHeadline}},
                                   {NativeAdPart::BodyText, {layout.objBodyText}},
                                   {NativeAdPart::Price, {layout.objPrice}},
                                   {NativeAdPart::Images, layout.listObjectImage},
                                   {NativeAdPart::Store, {layout.objStore}},
                                   {NativeAdPart::Advertiser, {layout.objAdvertiserText}},
                                   {NativeAdPart::AdChoicesLogo, {layout.objAdchoices}}};
    // Each button gets an entry of its own, unlike the images: two images and two buttons give one
    // Images entry with two objects and two CallToAction entries.
    for (const auto& action : layout.listObjectAction) {
        parts.push_back({NativeAdPart::CallToAction, {action}});
    }
    // Empty handles have to go first, as only then does a part the layout lacks have an empty list
    // and get dropped below.
    for (PartObjects& part : parts) std::erase(part.objects, Handle<SceneObject>());
    std::erase_if(parts, [](const PartObjects& part) { return part.objects.empty(); });
    return parts;
}

}  // namespace

void BaseNativeAdRendererUI::OnResponse(const NativeAdData& data,
                                        std::shared_ptr<NativeAdContainer> container) {
    RendererUi(data);
    // Without a container the ad is still drawn, but nothing is registered.
    if (container) RegisterObject(*container);
}

void BaseNativeAdRendererUI::RegisterObject(const NativeAdContainer& container) {
    EnsureColliders();
    for (const auto& [part, objects] : PartsOf(*this)) container.NativeAd->Register(part, objects);
}

void BaseNativeAdRendererUI::EnsureColliders() const {
    for (const PartObjects& part : PartsOf(*this)) {
        for (const auto& object : part.objects) {
            // A collider that is already there, such as one added while the layout was filled, is
            // kept.
            if (!object->Find<platform::BoxCollider>()) AddBoxColliderToObject(*object);
        }
    }
}

void BaseNativeAdRendererUI::AddBoxColliderToObject(SceneObject& obj) {
    const Rect box = UiRect::Of(obj).LocalBox();
    auto& collider = obj.Add<platform::BoxCollider>();
    collider.size = box.Size();
    collider.center = box.Center();
}

}  // namespace huevella
