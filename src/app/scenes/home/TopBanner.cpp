/*
 * Builds the Library's top banner: a pager of four pages with a row of dots below. AddPage gives
 * each page a card holding a placeholder and, over it, a Content object, on which the page's own
 * builder then puts its offer or ad. Page changes reach both the TopBannerController and the
 * cross-promotion, which runs only on its own page. All pages have to be added before BuildSteps,
 * which makes one dot for each.
 */
#include "app/scenes/home/AdPages.h"
#include "app/scenes/home/HomeParts.h"
#include "app/theme/Widgets.h"
#include "engine/ui/ScrollSnap.h"
#include "services/ads/ShowInterstitialController.h"
#include "services/ads/ShowRewardedController.h"
#include "shell/banner/PictureTopBanner.h"
#include "shell/banner/TopBannerController.h"

namespace huevella {
namespace {

constexpr float STEPS_HEIGHT = 56;
constexpr float STEP_PITCH = 44;
constexpr Padding CARD_MARGINS{.left = 50, .right = 50, .top = 30};
constexpr float PICTURE_SIZE = 328;
constexpr float INNER_MARGIN = 28;
/// The part of a card that its picture leaves.
constexpr Padding BESIDE_PICTURE{.left = PICTURE_SIZE + 2 * INNER_MARGIN, .right = INNER_MARGIN};

/// A page that shows a quiet saying until something covers it. Gives the place for that.
UiRect& AddPage(ScrollSnap& pager, std::string name, Color color, std::string saying) {
    // The margins belong to the card, so the page itself keeps its full size in the pager.
    UiRect& card = Panel(pager.AddPage(std::move(name)), "Card", color).Fill(CARD_MARGINS);
    UiRect& placeholder = card.CreateChild("Placeholder");
    Artwork(placeholder, "Rainbow", "loading/rainbow")
        .Area()
        .Pin(Anchor::LEFT, {44, 0}, {350, 280});
    Label(placeholder, "Saying", std::move(saying), TextLook::Heading, Theme::INK_SOFT)
        .Area()
        .Fill({.left = 430, .right = 44});

    // Created after the placeholder, to lie over it, and beside it in the same card, where
    // PlaceholderUnder looks.
    UiRect& content = card.CreateChild("Content");
    content.Add<ContentTopBanner>();
    return content;
}

/// Lays a picture and a title out, and gives the place for the button.
UiRect& BuildOffer(UiRect& content, PictureTopBanner& page, Color color, std::string title) {
    // A panel in the colour that the callers also give the card, so that it hides the
    // placeholder's picture and saying while it shows.
    UiRect& offer = Panel(content, "Offer", color);
    page.offer = offer.Object();
    UiRect& mount = Panel(offer, "Mount", WHITE, Shape::RoundedSmall);
    mount.Pin(Anchor::LEFT, {INNER_MARGIN, 0}, Vec2(PICTURE_SIZE));
    page._pictureImage = ImageSlot(mount, "Thumbnail");
    page._pictureImage->Area().Fill(14);

    UiRect& words = offer.CreateChild("Words").Fill(BESIDE_PICTURE);
    Label(words, "Title", std::move(title), TextLook::Heading)
        .Area()
        .AlongTop(150, INNER_MARGIN + 6);
    return words.CreateChild("Action").AlongBottom(Theme::TOUCH_SIZE, INNER_MARGIN + 8, 36);
}

// The button starts disabled, so that it cannot be pressed before the page has something to offer.
// The page reaches it through `openNowBtn` to enable it.
void WireButton(PictureTopBanner& page, Button& button, Callback<> click) {
    // Gives up the fixed size that the button was made with and takes up the whole action strip.
    button.Area().Fill();
    button.SetInteractable(false);
    button.onClick.Add(std::move(click));
    page.openNowBtn = button;
}

void BuildFreeAdsPage(ScrollSnap& pager) {
    UiRect& content =
        AddPage(pager, "FreeAdsPage", Theme::BLUSH, "Every picture\nneeds your colours");
    auto& page = content.Add<FreeAdsPicTopBanner>();
    UiRect& action =
        BuildOffer(content, page, Theme::BLUSH, "Watch a video to\nunlock this picture");
    WireButton(page, TextButton(action, "OpenNow", "Open now", ButtonTone::Reward, "ad"),
               {page, &FreeAdsPicTopBanner::OnOpenNowClick});
    // OnAdSuccess is bound to the ad's closing and receives its bool. OnAdFailed is for an ad that
    // is not to be had or does not show.
    page.showRewardedController =
        AddRewardedAd(content.Object(), "top_banner", {page, &FreeAdsPicTopBanner::OnAdSuccess},
                      {page, &FreeAdsPicTopBanner::OnAdFailed});
}

void BuildFreeBonusPage(ScrollSnap& pager) {
    UiRect& content =
        AddPage(pager, "FreeBonusPage", Theme::MEADOW, "Take your time\nand have fun");
    auto& page = content.Add<FreeBonusPicTopBanner>();
    UiRect& action = BuildOffer(content, page, Theme::MEADOW, "A free picture,\njust for you");
    WireButton(page, PrimaryButton(action, "ColorNow", "Colour now", "brush"),
               {page, &FreeBonusPicTopBanner::OnColorNowClick});
    page.showInterstitialController = content.Add<ShowInterstitialController>();
    page.showInterstitialController->SetPlacement("top_banner");
    // This callback brings no result, so the page is told `true` however the interstitial ended.
    page.showInterstitialController->_onFinished.Add(page, [&page] { page.OnAdSuccess(true); });
}

// Goes up from the content to its card and down to the sibling. The name has to match the one in
// AddPage, since the result is dereferenced.
SceneObject& PlaceholderUnder(UiRect& content) {
    return *content.Object().Parent()->FindChild("Placeholder");
}

void BuildNativeAdPage(ScrollSnap& pager) {
    UiRect& content =
        AddPage(pager, "NativeAdPage", Theme::MIST, "Trace the lines,\nthen paint them in");
    BuildNativeAd(content, PlaceholderUnder(content));
}

void BuildCrossPromotionPage(ScrollSnap& pager) {
    // Must be read before AddPage: the count so far is the new page's index, so after three pages
    // it is 3.
    const int ownPage = pager.PageCount();
    UiRect& content =
        AddPage(pager, "CrossPromotionPage", Theme::LILAC, "There are no\nwrong colours");
    Component& ad = BuildCrossPromotion(content, PlaceholderUnder(content));
    // The ad starts disabled. Each page change sets it again, so leaving the page stops it and
    // coming back starts it.
    pager.onPageChanged.Add(ad, [&ad, ownPage](int page) { ad.SetEnabled(page == ownPage); });
}

SceneObject& AddDot(UiRect& row, std::string name, Color color, float size, float x) {
    return Artwork(row, std::move(name), "ui/dot", color)
        .Area()
        .Center(Vec2(size), {x, 0})
        .Object();
}

// Spreads the dots evenly about the row's middle. For four pages the offsets are 44 times -1.5,
// -0.5, 0.5 and 1.5, which is -66, -22, 22 and 66.
void BuildSteps(UiRect& row, TopBannerController& banner) {
    const int count = banner.scrollSnap->PageCount();
    for (int page = 0; page < count; ++page) {
        const float x = STEP_PITCH * (float(page) - float(count - 1) / 2);
        banner.steps.emplace_back(AddDot(row, "Step", Theme::VIOLET.WithAlpha(0.5f), 20, x));
    }
    // Larger than the other dots and made after them, so that it covers the one it stands on. At 0
    // it is in the row's middle, which for four pages is between two dots, so the controller has
    // to place it.
    banner.currentStep = AddDot(row, "CurrentStep", Theme::PRIMARY, 28, 0);
}

}  // namespace

void BuildTopBanner(UiRect& area) {
    auto& pager = area.CreateChild("BannerPages").Fill({.bottom = STEPS_HEIGHT}).Add<ScrollSnap>();
    BuildFreeAdsPage(pager);
    BuildFreeBonusPage(pager);
    BuildNativeAdPage(pager);
    BuildCrossPromotionPage(pager);

    auto& banner = area.Add<TopBannerController>();
    // Has to be set before BuildSteps, which counts the pages through it.
    banner.scrollSnap = pager;
    pager.onPageChanged.Add(banner, &TopBannerController::GoToCurrentStep);
    BuildSteps(area.CreateChild("Steps").AlongBottom(STEPS_HEIGHT), banner);
}

}  // namespace huevella
