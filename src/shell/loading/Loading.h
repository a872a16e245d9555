#pragma once

#include <memory>
#include <vector>

#include "data/records/PictureKey.h"
#include "engine/core/Color.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace huevella {

class Polyline;
class SLPictureData;
class ShowAOAController;
class Spline;
class Texture;

/// Runs the first scene: starts the data store, draws a progress line, and leaves past the app-open
/// ad, either for the very first picture or for Home.
class Loading : public Component {
public:
    /// Bounces open, and drops into place.
    Handle<SceneObject> paintPanel;
    Handle<SceneObject> logoRect;
    /// The way that the progress line takes, marked with dots.
    Handle<Spline> loadingSpline;
    Color loadingLineColor = BLACK;
    Handle<SceneObject> pencil;
    Handle<SceneObject> dotContainer;
    Template dotTemplate;
    Handle<ShowAOAController> showAppOpenController;

    void ShowAppOpenAds();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    using Step = void (Loading::*)();

    void PlaceDots();
    Routine Open();
    void LoadScene();

    /// False when the catalogue lacks it.
    bool PrepareFirstPicture();
    void OnFirstThumbnail(PictureKey key, std::shared_ptr<Texture> texture);
    Routine GoToFirstPicture();
    void RequestPicture();

    Routine GoToHome();
    void ActivateNextScene();

    void PassAppOpenGate(Step next);
    Routine DrawUpTo(float share);
    Routine DrawTheRest();
    void DrawCurrentPoint();

    Handle<Polyline> loadingLine;
    std::vector<Vec3> points;
    int currentPointIndex = 0;
    std::shared_ptr<SLPictureData> firstPictureBeforeHome;
    std::shared_ptr<Texture> firstThumbnail;
    HeldSceneLoad asyncOperation;
};

}  // namespace huevella
