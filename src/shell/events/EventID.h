/*
 * Lists the ids by which the dispatcher sorts its listeners. The values count up from None at 0,
 * so inserting one shifts those after it.
 */
#pragma once

namespace huevella {

/// What can be posted on the `EventDispatcher`.
enum class EventID {
    None,
    DoPaint,
    BuyVip,
    BuyEaster,
    BuyMotherPack,
    BuyNoads,
    DeletePic,
    ClearPicInprogress,
    ClearPicComplete,
    ClearPicCreate,
    OpenAppNotFinish,
    ReloadPic,
    IAPPurchaseCompleted,
    JoinGroup,
    ClaimedQuest,
    BuyUSIndependenceDaySale,
    BuyChristmas,
    BuySparkle,
    BuyFatherPack,
    NoAvailableVideo,
    SuggestItemPopupClose,
    PanelLoadingClose,
    // Posted by SDKInitializer::OpenBonusCategory, with an empty parameter.
    OpenDeeplink,
    OnDoneOpenDeeplink,
    ReloadLoadingPicture,
    UpdateTopBanner,
    YouAreVipCollect,
};

}  // namespace huevella
