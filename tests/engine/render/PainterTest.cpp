/*
 * Draws shapes, sprites, text and particles on the white Stage and judges the finished frame by
 * its pixels. Direct drawings go in through AddSketch, whose function runs again whenever the
 * sketch is drawn, while components are placed in the scene. Shows compares single pixels, Ink
 * measures the covered area, and DrawCalls tells what the last frame cost.
 */
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Rendering.h"
#include "engine/render/Stage.h"
#include "engine/shapes/Line.h"
#include "engine/shapes/Polyline.h"
#include "engine/text/WorldText.h"

namespace huevella {
namespace {

using Painting = Stage;

std::shared_ptr<Texture> Plain(Pixel pixel, int side = 4, Texture::Storage storage = {}) {
    return std::make_shared<Texture>(Bitmap(side, side, pixel), Filter::Smooth, storage);
}

TEST_F(Painting, SpriteStandsUprightOnItsPivotWithoutDarkFringes) {
    Bitmap image(2, 2);
    image.At(0, 0) = {255, 0, 0, 255};
    // Two texels at 0.05 to the unit are 40 units wide, so the red one covers 50 to 70 across. At
    // 70, halfway between two texel centres, red must fade to half without the clear texels
    // darkening it.
    Place<SpriteRenderer>({50, 100, 0}, Sprite{std::make_shared<Texture>(image), {0, 0}, 0.05f});
    const Bitmap screen = DrawScreen();
    EXPECT_TRUE(Shows(screen.At(52, 102), RED));
    EXPECT_TRUE(Shows(screen.At(52, 138), WHITE));
    EXPECT_TRUE(Shows(screen.At(48, 102), WHITE));
    EXPECT_TRUE(Shows(screen.At(70, 102), Mix(RED, WHITE, 0.5f), 8));
}

TEST_F(Painting, FineDetailAveragesOutWhenShownSmall) {
    Bitmap stripes(333, 333, {255, 255, 255, 255});
    for (int y = 0; y < stripes.height; ++y) {
        for (int x = 0; x < stripes.width; x += 4) stripes.At(x, y) = {0, 0, 0, 255};
    }
    const auto smooth = std::make_shared<Texture>(stripes);
    const auto pointed = std::make_shared<Texture>(stripes, Filter::Nearest);
    AddSketch([=](Painter& painter) {
        // The first two squeeze nine texels into a pixel and come out a quarter black with either
        // filter. At half size pixel 2 holds texels 4 and 5, one black and one white. At three
        // times the size column 0 fills pixels 0 to 2; this drawing comes last because it covers
        // the third from y 150 up.
        painter.DrawTexture(*smooth, {{0, 0}, {37, 37}});
        painter.DrawTexture(*pointed, {{0, 40}, {37, 77}});
        painter.DrawTexture(*pointed, {{0, 80}, {166.5f, 246.5f}});
        painter.DrawTexture(*pointed, {{0, 150}, {999, 1149}});
    });
    const Bitmap screen = DrawScreen();
    for (const int y : {9, 49}) {
        for (int x = 0; x < 35; ++x) {
            EXPECT_TRUE(Shows(screen.At(x, y), Mix(WHITE, BLACK, 0.25f))) << x << ", " << y;
        }
    }
    EXPECT_TRUE(Shows(screen.At(2, 100), Mix(WHITE, BLACK, 0.5f)));
    // Shown larger, it keeps its hard edges.
    EXPECT_TRUE(Shows(screen.At(2, 160), BLACK) && Shows(screen.At(3, 160), WHITE));
}

TEST_F(Painting, SlicedSpriteKeepsItsBordersAndStopsAtTheClip) {
    Bitmap frame(12, 12, {255, 0, 0, 255});
    for (int i = 0; i < 16; ++i) frame.At(4 + i % 4, 4 + i / 4) = {0, 0, 255, 255};
    const Sprite sprite{.texture = std::make_shared<Texture>(frame, Filter::Nearest),
                        .borders = SliceBorders::All(4)};
    AddSketch([=](Painter& painter) {
        painter.SetClip(Rect{{0, 0}, {100, SIDE}});
        painter.DrawSliced(sprite, {{10, 10}, {190, 100}});
        painter.SetClip(std::nullopt);
        painter.DrawSliced(sprite, {{10, 110}, {190, 190}});
    });
    const Bitmap screen = DrawScreen();
    // The border keeps its 4 pixels, 10 to 13, where plain stretching would make it 60 wide.
    EXPECT_TRUE(Shows(screen.At(13, 50), RED));
    EXPECT_TRUE(Shows(screen.At(14, 50), BLUE));
    EXPECT_TRUE(Shows(screen.At(99, 50), BLUE));
    EXPECT_TRUE(Shows(screen.At(100, 50), WHITE));
    EXPECT_TRUE(Shows(screen.At(150, 150), BLUE));
}

TEST_F(Painting, GridOfCellsTakesFewDrawCallsAndKeepsItsOrder) {
    const auto picture = Plain({0, 255, 0, 255});
    AddSketch([=](Painter& painter) {
        for (int i = 0; i < 16; ++i) {
            const Vec2 corner = Vec2(i % 4, i / 4) * 50.0f;
            painter.FillRect(Rect::FromSize(corner, {48, 48}), RED);
            painter.DrawTexture(*picture, Rect::FromSize(corner + 4.0f, {40, 40}));
            painter.FillRect(Rect::FromSize(corner + 8.0f, {8, 8}), BLUE);
            painter.DrawText(LayOutText("a", {.size = 12}), corner + 30.0f);
        }
    });
    const Bitmap screen = DrawScreen();
    // Three calls for 64 drawings mean that like ones are gathered across cells, which keeps the
    // picture right because the cells lie apart.
    EXPECT_EQ(Rendering::DrawCalls(), 3);
    // In the last cell, at 150, the picture starts at 154 and the blue at 158, so these pixels
    // show the three layers one by one.
    EXPECT_TRUE(Shows(screen.At(152, 152), RED));
    EXPECT_TRUE(Shows(screen.At(156, 156), GREEN));
    EXPECT_TRUE(Shows(screen.At(160, 160), BLUE));
}

TEST_F(Painting, WhatAnOpaqueScreenHidesIsNotDrawnButAVeilHidesNothing) {
    Show(Square({0, 0}, 50), RED);
    Color cover = BLUE.WithAlpha(0.5f);
    // The sketch holds cover by reference, so the next frame takes its new value.
    AddSketch([&](Painter& painter) { painter.FillRect({{0, 0}, {SIDE, SIDE}}, cover); });
    EXPECT_TRUE(Shows(DrawScreen().At(20, 20), Mix(RED, BLUE, 0.5f)));
    cover = BLUE;
    EXPECT_TRUE(Shows(DrawScreen().At(20, 20), BLUE));
    // With an opaque cover even the fill costs no draw call.
    EXPECT_EQ(Rendering::DrawCalls(), 0);
}

TEST_F(Painting, PackedSpritesSurviveAnOverflowingAtlas) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (std::uint8_t i = 0; i < 12; ++i) {
        textures.push_back(Plain({0, 0, std::uint8_t(i * 20), 255}, 600, Texture::Storage::Packed));
    }
    AddSketch([&](Painter& painter) {
        for (int i = 0; const auto& texture : textures) {
            painter.DrawTexture(*texture, Rect::FromSize({10 * i++, 0}, {10, 10}), WHITE,
                                {{0, 0}, {0.01f, 0.01f}});
        }
    });
    const Bitmap screen = DrawScreen();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(screen.At(10 * i, 0).b, i * 20);
    EXPECT_EQ(Rendering::DrawCalls(), 2);

    // The sketch reads this list by reference. Ten textures are let go here, and after many frames
    // the two that remain need a single call.
    textures = {textures.back(), textures.front()};
    for (int frame = 0; frame < 400; ++frame) Rendering::DrawFrame();
    EXPECT_EQ(DrawScreen().At(5, 5).b, 220);
    EXPECT_EQ(Rendering::DrawCalls(), 1);
}

TEST_F(Painting, LinesCoverTheAreaOfTheirShape) {
    const std::vector<Vec3> corner{{40, 40, 0}, {140, 40, 0}, {140, 140, 0}};
    const std::vector<Vec3> square{{40, 40, 0}, {140, 40, 0}, {140, 140, 0}, {40, 140, 0}};
    // The lines below are 100 times 0.2, or 20, wide, so a round end has a radius of 10.
    constexpr float DISC = PI * 100;
    // Two legs of 100 by 20 overlap in a 10 by 10 square at the corner, leaving 3900; a mitre adds
    // 100 outside and a round join a quarter disc. The closed square does this four times. The
    // line that turns back covers its first stretch alone, plus half a disc at the turn.
    const struct {
        const char* name;
        std::vector<Vec3> points;
        bool closed;
        LineJoins joins;
        LineCaps caps;
        float area;
    } cases[] = {
        {"slanted", {{30, 30, 0}, {90, 110, 0}}, false, {}, {}, 2000},
        {"capped", {{30, 30, 0}, {90, 110, 0}}, false, {}, LineCaps::Round, 2000 + DISC},
        {"mitred", corner, false, LineJoins::Mitred, {}, 4000},
        {"round", corner, false, LineJoins::Round, {}, 3900 + DISC / 4},
        {"closed", square, true, LineJoins::Mitred, {}, 8000},
        {"closed round", square, true, LineJoins::Round, {}, 7600 + DISC},
        {"doubled point", {{40, 40, 0}, {40, 40, 0}, {140, 40, 0}}, false, {}, {}, 2000},
        {"turning back", {{40, 40, 0}, {140, 40, 0}, {90, 40, 0}}, false, {}, {}, 2000 + DISC / 2},
        {"no length", {{40, 40, 0}, {40, 40, 0}}, true, {}, LineCaps::Round, 0},
    };
    Polyline& line = Place<Polyline>({});
    line.thickness = 100;
    for (const auto& shape : cases) {
        line.points.clear();
        for (const Vec3 point : shape.points) line.points.push_back({point, BLACK, 0.2f});
        line.closed = shape.closed;
        line.joins = shape.joins;
        line.caps = shape.caps;
        EXPECT_NEAR(Ink(DrawScreen()), shape.area, 12) << shape.name;
    }
}

TEST_F(Painting, LineScalesWithItsObjectAndFadesWhenThinnerThanAPixel) {
    Line& line = Place<Line>({50, 50.3f, 0});
    line.end = {50, 0, 0};
    line.thickness = 0.25f;
    line.color = BLACK;
    line.Object().SetLocalScale(2);
    // Scaled by two, the line is 100 long and 0.5 thick, which makes 50 pixels of ink although no
    // pixel is fully covered.
    EXPECT_NEAR(Ink(DrawScreen()), 50, 8);
}

TEST_F(Painting, TextHasItsColoursInsideItsOutlineAndFadesAway) {
    WorldText& text = Place<WorldText>({100, 100, 0});
    text.SetStyle({.size = 120, .color = RED, .outlineWidth = 4, .outlineColor = BLACK});
    text.SetText("I<color=#00ff00>I</color>");
    const Bitmap screen = DrawScreen();

    // A run of one colour adds one mark and white adds none, so the string lists the colours in
    // the order the row meets them.
    std::string crossed;
    for (int x = 0; x < SIDE; ++x) {
        const Pixel pixel = screen.At(x, 100);
        for (const auto& [color, mark] : {std::pair(RED, 'r'), {GREEN, 'g'}, {BLACK, '|'}}) {
            if (Shows(pixel, color) && !crossed.ends_with(mark)) crossed += mark;
        }
    }
    EXPECT_EQ(crossed, "|r|g|");

    FadeTo(text, 0, 0.1f);
    RunSeconds(0.2);
    EXPECT_EQ(Ink(DrawScreen()), 0);
}

TEST_F(Painting, ParticlesAreThrownFlyAndEnd) {
    auto& effect = Place<ParticleEffect>({20, 100, 0}, ParticleSettings{.colors = {RED},
                                                                        .burst = 3,
                                                                        .perSecond = 20,
                                                                        .seconds = 0.26f,
                                                                        .directionDegrees = {0, 0},
                                                                        .speed = {200, 200},
                                                                        .size = {10, 10}});
    effect.Play();
    RunSeconds(0.5);
    // The burst gives 3, and 0.26 seconds at 20 a second give 5 more. After half a second the
    // first have flown 100 units, from 20 to 120, and with a size of 10 they cover pixel 122.
    EXPECT_EQ(effect.ParticleCount(), 8);
    EXPECT_TRUE(Shows(DrawScreen().At(122, 100), RED));
    RunSeconds(0.9);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Ink(DrawScreen()), 0);
}

}  // namespace
}  // namespace huevella
