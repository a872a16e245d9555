/*
 * Follows the pens from the offer after a finished picture to the shop, where they are unlocked by
 * watching ads and chosen. The tests set the number of completed pictures to bring pens within
 * reach, act through taps, and then read the shelf as a short string or compare the sprite in the
 * player's hand. Rewarded ads can be watched, cut short or run out, and a pen may be unlocked in
 * the first case alone.
 */
#include "SkippingJourney.h"
#include "data/store/DataManager.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/pens/GameResourceManager.h"
#include "gameplay/pens/ShopPenItemUI.h"

namespace huevella {
namespace {

class PenJourney : public SkippingJourney {
protected:
    void OpenShop() {
        driver->TapOn("PenShop");
        // An ad may come up between the tap and the shop, so each try closes one if it is there.
        driver->Await("the shop", [this] {
            driver->DismissAd();
            return driver->CanTap("CloseShop");
        });
        driver->RunSeconds(0.6);
    }

    void AwaitCompletion() {
        driver->Await("the buttons", [this] { return driver->CanTap("Next"); });
    }

    /// One letter for each pen: Selected, Owned, for an Ad, or out of reach (-).
    static std::string Shelf() {
        std::string shelf;
        for (const auto* cell : Scenes::FindObject("PopupShopPen")->FindAllBelow<ShopPenItemUI>()) {
            // The order matters, as the first icon that is active decides: the check mark wins
            // over the overlay, and the overlay over the ad sign.
            shelf += cell->checkIcon->IsActive() ? 'S'
                     : cell->overlay->IsActive() ? '-'
                     : cell->adIcon->IsActive()  ? 'A'
                                                 : 'O';
        }
        return shelf;
    }

    static bool IsInHand(int id) {
        return GameplayController::Instance->penController->penShellpriteRenderer->sprite ==
               GameResourceManager::Instance->gamePenData.penDataDict.at(id).penShellSprite;
    }
};

TEST_F(PenJourney, TheFirstPictureOffersAPenThatAnAdUnlocksForTheNext) {
    OpenApple();
    TapAndWatch("Skip");
    Do({"wait:2.5"});
    // The way to decline appears with a delay: it is not yet there after 2.5 seconds, so tests
    // that decline wait longer.
    EXPECT_FALSE(driver->CanTap("NoThanks"));
    EXPECT_TRUE(GameData::CurrentPicture->IsCompleted());

    TapAndWatch("Unlock");
    AwaitCompletion();
    EXPECT_TRUE(GameData::GetPenUnlock(1));
    EXPECT_EQ(GameData::CompletedPicturesCount(), 1);

    TapToPlay("Next");
    EXPECT_TRUE(IsInHand(1));
}

TEST_F(PenJourney, AnOfferOutlastsAFailedAdAndOnceDeclinedIsNotRepeated) {
    OpenApple();
    TapAndWatch("Skip");
    // Comes after the skip, which needs a rewarded ad of its own.
    RunOutOfRewardedAds();
    Do({"tap:Unlock", "wait:3", "tap:NoThanks"});
    AwaitCompletion();

    EXPECT_FALSE(GameData::GetPenUnlock(1));
    EXPECT_EQ(GameData::CurrentPen(), 0);
    // Pen 1 is still locked but has been shown, so the next offer moves on to pen 2.
    EXPECT_EQ(GameResourceManager::Instance->GetFirstLockedPenAndNotShow()->penID, 2);
}

TEST_F(PenJourney, TheBackKeyClosesTheOfferAndThePictureIsCompletedOnce) {
    OpenApple();
    TapAndWatch("Skip");
    driver->Await("the offer", [] { return Scenes::FindObject("PopupUnlockPen") != nullptr; });
    // The second press arrives while the offer may already be closing. It must not complete the
    // picture a second time.
    Do({"back", "back"});
    AwaitCompletion();

    EXPECT_EQ(GameData::CompletedPicturesCount(), 1);
    EXPECT_TRUE(Files::Exists(DataManager::FullColorPathForId(APPLE)));
}

TEST_F(PenJourney, TheOneCatalogueIsStillThereAtHomeAfterAPicture) {
    OpenApple();
    std::size_t catalogues = 0;
    for (SceneObject* root : Scenes::Roots())
        catalogues += root->FindAllBelow<GameResourceManager>().size();
    EXPECT_EQ(catalogues, 1u);

    Do({"home"});
    ASSERT_TRUE(GameResourceManager::Instance);
    EXPECT_EQ(GameResourceManager::Instance->GetFirstLockedPen()->penID, 1);
}

TEST_F(PenJourney, TheShopSellsThePensWithinReachAndSwitchesBetweenThoseOwned) {
    OpenApple();
    GameData::SetCompletedPicturesCount(5);
    OpenShop();
    // Five pictures bring pens 1 and 2 within reach. Pen 3 needs 10, so it and those after it stay
    // blocked.
    EXPECT_EQ(Shelf(), "SAA----");
    EXPECT_EQ(TextOf("Pen3"), "Complete 10 pictures");
    EXPECT_FALSE(driver->CanTap("Pen3"));

    TapAndWatch("Pen2");
    // The new pen is selected at once, and pen 0 goes from selected to owned.
    EXPECT_EQ(Shelf(), "OAS----");
    EXPECT_TRUE(IsInHand(2));

    Do({"tap:Pen0", "tap:CloseShop"});
    EXPECT_TRUE(IsInHand(0));
    OpenShop();
    EXPECT_EQ(Shelf(), "SAO----");
}

TEST_F(PenJourney, AnAdThatIsCutShortOrFailsUnlocksNothing) {
    OpenApple();
    GameData::SetCompletedPicturesCount(1);
    OpenShop();

    Do({"tap:Pen1", "tap:AdClose", "wait:3"});
    RunOutOfRewardedAds();
    Do({"tap:Pen1", "tap:OK"});
    // Pen 1 is still to be had for an ad, after one that was closed early and one that never came.
    EXPECT_EQ(Shelf(), "SA-----");
}

TEST_F(PenJourney, NothingIsTracedBehindTheShop) {
    OpenApple();
    GameData::SetCompletedPicturesCount(1);
    // Holds the middle of the screen for a second, then tells whether the game has gone into
    // drawing.
    const auto tracesWhileHeld = [this] {
        driver->Press({Screen::Width() / 2.0f, Screen::Height() / 2.0f});
        driver->RunSeconds(1);
        driver->Release();
        return GameData::isInDrawPart;
    };
    OpenShop();
    RunOutOfRewardedAds();
    Do({"tap:Pen1", "tap:OK"});
    EXPECT_FALSE(tracesWhileHeld());

    Do({"back"});
    // The same hold does draw once the shop is closed, which proves that the shop was what stopped
    // it before.
    EXPECT_TRUE(tracesWhileHeld());
}

}  // namespace
}  // namespace huevella
