/*
 * Gives the drawing tests a known screen and short ways to fill it. The constructor fixes the size
 * before SetUp runs; SetUp places the camera, and from then on a test can add components, sketches
 * or meshes and read world coordinates as pixels. Ink sums up the finished picture.
 */
#pragma once

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/DrawingTest.h"

namespace huevella {

constexpr Color RED = Color::Hex(0xff0000);
constexpr Color GREEN = Color::Hex(0x00ff00);
constexpr Color BLUE = Color::Hex(0x0000ff);

/// An overlay that draws what a test tells it to.
class Sketch : public Drawable {
public:
    explicit Sketch(std::function<void(Painter&)> draw) : draw(std::move(draw)) {}
    bool IsOverlay() const override { return true; }
    void Draw(Painter& painter) override { draw(painter); }

private:
    std::function<void(Painter&)> draw;
};

/// A white screen of 200 by 200, and a camera that shows each world unit as the pixel of that
/// place.
class Stage : public DrawingTest {
protected:
    static constexpr int SIDE = 200;

    Stage() { config.screen = {SIDE, SIDE}; }

    void SetUp() override {
        DrawingTest::SetUp();
        camera = Place<Camera>({SIDE * 0.5f, SIDE * 0.5f, -10});
        camera->orthographicSize = SIDE * 0.5f;
    }

    template <class T, class... Args>
    static T& Place(Vec3 position, Args&&... args) {
        SceneObject& object = SceneObject::Create();
        object.SetPosition(position);
        return object.Add<T>(std::forward<Args>(args)...);
    }

    static void AddSketch(std::function<void(Painter&)> draw) {
        Place<Sketch>({}, std::move(draw));
    }

    // All triangles share the first corner: four corners give 0, 1, 2 and 0, 2, 3, and fewer than
    // three give none. That corner must see all the others, or triangles would overlap.
    static std::shared_ptr<Mesh> Fan(std::vector<Vec3> corners) {
        std::vector<int> triangles;
        for (int i = 2; i < std::ssize(corners); ++i)
            triangles.insert(triangles.end(), {0, i - 1, i});
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::move(corners));
        mesh->SetTriangles(triangles);
        return mesh;
    }

    /// It faces the camera.
    static std::shared_ptr<Mesh> Square(Vec2 min, float side) {
        const Vec2 max = min + side;
        return Fan({{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}});
    }

    static MeshRenderer& Show(std::shared_ptr<Mesh> mesh, Color color,
                              const char* shader = "Flat") {
        MeshRenderer& renderer = Place<MeshRenderer>({});
        renderer.Object().Add<MeshFilter>().mesh = std::move(mesh);
        // Each object gets a material of its own, so a test can change one without touching the
        // rest.
        renderer.material = std::make_shared<Material>(shader);
        renderer.material->SetColor("_Color", color);
        return renderer;
    }

    /// How many pixels' worth of something without blue lies on the white.
    static float Ink(const Bitmap& screen) {
        float ink = 0;
        // Black, red and green count as 1, blue and white as 0, and a pixel half covered with
        // black as a half, so the sum can be compared with an area.
        for (const Pixel pixel : screen.pixels) ink += 1 - pixel.b / 255.0f;
        return ink;
    }

    Handle<Camera> camera;
};

}  // namespace huevella
