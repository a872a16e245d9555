/*
 * Builds two kinds of advertising card from the same parts: native ads and a cross-promotion
 * video. Helpers lay out a media mount, the words beside it and an ad badge, and store each widget
 * in the field through which its controller fills it. Texts that come with the ad start empty. The
 * caller supplies the area and a placeholder: the native cell is handed the placeholder, while the
 * promotion hides it itself when an ad arrives.
 */
#include "app/scenes/home/AdPages.h"

#include "QuorvaneFoundation/CrossPromotion/QVNVideoAdController.h"
#include "app/theme/Widgets.h"
#include "platform/video/VideoPlayer.h"
#include "services/native/CellNativeAdsUIController.h"

namespace huevella {
namespace {

using QuorvaneFoundation::QVNVideoAdController;

constexpr float AD_MARGIN = 28;
constexpr float MEDIA_HEIGHT = 328;
constexpr Vec2 SQUARE_MEDIA{MEDIA_HEIGHT, MEDIA_HEIGHT};
// AddMedia insets the image by 14 on every side, which leaves 450 by 300 here and 300 by 300 in
// the square mount.
constexpr Vec2 WIDE_MEDIA{478, MEDIA_HEIGHT};
constexpr float ROW_HEIGHT = 72;
constexpr Vec2 BADGE_SIZE{76, 52};

/// A white mount at the left of the card. Gives the image in it.
UiImage& AddMedia(UiRect& card, std::string name, Vec2 size) {
    UiRect& mount = Panel(card, "Mount", WHITE, Shape::RoundedSmall);
    mount.Pin(Anchor::LEFT, {AD_MARGIN, 0}, size);
    UiImage& image = ImageSlot(mount, std::move(name));
    image.Area().Fill(14);
    return image;
}

/// What media of that width leave of the card.
UiRect& AddWords(UiRect& card, float mediaWidth) {
    // With media there is a margin on both sides of the mount: 478 + 56 = 534 for the wide one and
    // 328 + 56 = 384 for the square one. Without media the words start at 28.
    const float left = mediaWidth > 0 ? mediaWidth + 2 * AD_MARGIN : AD_MARGIN;
    return card.CreateChild("Words").Fill({left, AD_MARGIN, AD_MARGIN, AD_MARGIN});
}

/// Tells a child, and a parent, that this is no part of the game.
void AddAdBadge(UiRect& card) {
    UiRect& badge = Panel(card, "AdBadge", Theme::SUN, Shape::Pill);
    badge.Pin(Anchor::TOP_LEFT, {14, -14}, BADGE_SIZE);
    Label(badge, "Label", "Ad", TextLook::Caption, Theme::INK);
}

// Relies on the button having a child named "Label" with a UiText on it; the search result is used
// unchecked.
UiText& LabelOf(Button& button) {
    return button.Object().FindChild("Label")->Get<UiText>();
}

// The indent is 88 when the row must clear something: the small icon ends at 72, and the badge at
// 14 + 76 = 90 on the card, where the words begin at 28. On the right, 56 leaves room for the 44
// wide AdChoices mark and a gap of 12.
void AddHeadline(NativeAdsRendererUI& layout, UiRect& words, float indent) {
    UiRect& row = words.CreateChild("TopRow").AlongTop(ROW_HEIGHT);
    layout.headline = Label(row, "Headline", "", TextLook::Heading, Theme::INK, TextAlign::Left);
    layout.headline->Area().Fill({.left = indent, .right = 56});
    layout.bojHeadline = layout.headline->Object();

    layout.adchoice = ImageSlot(row, "AdChoices");
    layout.objAdchoices = layout.adchoice->Area().Pin(Anchor::RIGHT, {0, 0}, {44, 44}).Object();
}

void AddBody(NativeAdsRendererUI& layout, UiRect& words) {
    layout.bodyText = Label(words, "Body", "", TextLook::Caption, Theme::INK_SOFT, TextAlign::Left);
    layout.bodyText->Area().Fill({.top = ROW_HEIGHT + 4, .bottom = Theme::TOUCH_SIZE + 4});
    layout.objBodyText = layout.bodyText->Object();
}

void AddRatingAndAction(NativeAdsRendererUI& layout, UiRect& words) {
    UiRect& row = words.CreateChild("BottomRow").AlongBottom(Theme::TOUCH_SIZE);
    layout.star =
        Artwork(row, "Star", "ui/star_on").Area().Pin(Anchor::LEFT, {0, 0}, {56, 56}).Object();
    layout.rating = Label(row, "Rating", "", TextLook::Caption, Theme::INK, TextAlign::Left);
    // The star ends at 56, the rating runs from 62 to 138 and the button starts at 144, so a gap
    // of 6 separates each pair. Changing one width means moving its neighbours.
    layout.rating->Area().Pin(Anchor::LEFT, {62, 0}, {76, ROW_HEIGHT});

    Button& action = PrimaryButton(row, "NativeAdAction", "");
    action.Area().Fill({.left = 144});
    layout.cta = LabelOf(action);
    layout.ctaButton = action.Object();
    layout.listObjectAction = {layout.ctaButton};
}

// An image claims the wide mount, so an icon beside it shrinks into the headline row; alone, the
// icon gets the square mount. Fields for parts that a layout lacks are left unset.
NativeAdsRendererUI& AddLayout(UiRect& area, std::string name, bool hasIcon, bool hasImage) {
    UiRect& card = area.CreateChild(std::move(name));
    auto& layout = card.Add<NativeAdsRendererUI>();
    UiRect& words = AddWords(card, hasImage ? WIDE_MEDIA.x : hasIcon ? SQUARE_MEDIA.x : 0);

    if (hasImage) {
        layout.image = AddMedia(card, "Image", WIDE_MEDIA);
        layout.listObjectImage = {layout.image->Object()};
    }
    if (hasIcon) {
        layout.icon = hasImage ? ImageSlot(words, "Icon") : AddMedia(card, "Icon", SQUARE_MEDIA);
        if (hasImage) layout.icon->Area().Pin(Anchor::TOP_LEFT, {0, 0}, Vec2(ROW_HEIGHT));
        layout.objIcon = layout.icon->Object();
    }
    // The headline makes room for the small icon, or for the badge when no mount lies under that.
    AddHeadline(layout, words, hasIcon == hasImage ? ROW_HEIGHT + 16 : 0);
    AddBody(layout, words);
    AddRatingAndAction(layout, words);
    AddAdBadge(card);
    return layout;
}

}  // namespace

void BuildNativeAd(UiRect& area, SceneObject& placeholder) {
    auto& cell = area.Add<CellNativeAdsUIController>();
    cell.option1 = AddLayout(area, "IconLayout", true, false);
    cell.option2 = AddLayout(area, "ImageLayout", false, true);
    cell.option3 = AddLayout(area, "IconAndImageLayout", true, true);
    cell.option4 = AddLayout(area, "TextLayout", false, false);
    cell.loadingObj = placeholder;
    // The loader is added last, when all the layouts and the placeholder are in place, so a
    // response finds the cell complete.
    area.Add<NativeAdsController>().OnLoaded.Add(cell, &CellNativeAdsUIController::OnResponse);
}

Component& BuildCrossPromotion(UiRect& area, SceneObject& placeholder) {
    UiRect& card = area.CreateChild("Promotion");
    card.Object().SetActive(false);

    auto& player = area.Add<platform::VideoPlayer>();
    player.screen = AddMedia(card, "Video", WIDE_MEDIA);
    UiRect& words = AddWords(card, WIDE_MEDIA.x);
    UiText& title = Label(words, "Title", "", TextLook::Heading);
    title.Area().Fill({.bottom = Theme::TOUCH_SIZE + 16});
    Button& action = PrimaryButton(words, "PromotionAction", "Open");
    action.Area().AlongBottom(Theme::TOUCH_SIZE, 8, 16);
    AddAdBadge(card);

    auto& ad = area.Add<QVNVideoAdController>();
    // Switched off before its fields are filled in, and not switched on again here. That is left
    // to whoever holds the returned component.
    ad.SetEnabled(false);
    ad._videoPlayer = player;
    ad._txtTitle = title;
    ad._txtCta = LabelOf(action);
    ad._placement = "top_banner";
    // The card stays hidden until an ad is received, and then takes the placeholder's place. The
    // placeholder belongs to the caller, so the handler keeps a Handle to it and not a plain
    // reference.
    ad.OnAdReceived.Add(card, [&card, placeholder = Handle(placeholder)] {
        card.Object().SetActive(true);
        placeholder->SetActive(false);
    });
    action.onClick.Add(ad, &QVNVideoAdController::OnCtaClick);
    return ad;
}

}  // namespace huevella
