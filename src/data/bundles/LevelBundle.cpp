/*
 * Converts a LevelBundle to and from a FlatBuffers file. Writing goes through the Put overloads,
 * which build from the innermost part outwards; reading verifies the buffer and the format
 * version, then copies it out through the matching Get overloads. A reader shares one allowance
 * among its copies, so a small buffer cannot unfold into a huge result. A new field has to be
 * added to both directions and in the same position as in the schema, since the values are passed
 * by position.
 */
#include "data/bundles/LevelBundle.h"

#include <algorithm>
#include <utility>

#include "data/formats/FlatBufferSupport.h"
#include "data/schema/LevelBundle_generated.h"

namespace huevella {
namespace {

// Read turns away a bundle with any other number, so raising this makes earlier files unreadable.
constexpr int FORMAT_VERSION = 1;
// Of puts this before the picture's id, and LevelAsset finds the level by it.
constexpr std::string_view LEVEL_MARK = "level_";

/// One overload for each record. The two directions mirror each other.
class BundleWriter {
public:
    // FlatBuffers cannot begin a vector, string or table while another table is being built.
    // Therefore the children are finished first here and in each Put that returns an offset.
    Bytes Finish(const LevelBundle& source) {
        const auto assets = TablesOf<bundle::Asset>(source.assets);
        return FinishedBytes(builder, bundle::CreateBundle(builder, FORMAT_VERSION, assets),
                             bundle::BundleIdentifier());
    }

private:
    // Points, colours and knots are structs of fixed size, stored in place, so these overloads
    // need no builder.
    static bundle::Point Put(Vec2 point) { return {point.x, point.y}; }
    static bundle::Rgba Put(Color color) { return {color.r, color.g, color.b, color.a}; }
    static bundle::Knot Put(const ControlPoint& point) {
        return {Put(point.position), Put(point.handleIn), Put(point.handleOut)};
    }

    template <class Flat, class Item>
    auto Structs(const std::vector<Item>& items) {
        std::vector<Flat> flat;
        for (const Item& item : items) flat.push_back(Put(item));
        return builder.CreateVectorOfStructs(flat);
    }

    // The tables are written first, one by one, and then a vector of their offsets in the order of
    // the items.
    template <class Flat, class Item>
    flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<Flat>>> TablesOf(
        const std::vector<Item>& items) {
        std::vector<flatbuffers::Offset<Flat>> offsets;
        for (const Item& item : items) offsets.push_back(Put(item));
        return builder.CreateVector(offsets);
    }

    flatbuffers::Offset<bundle::Path> Put(const Curve& curve) {
        // The knots are an argument, so their vector is complete before CreatePath begins its
        // table.
        return bundle::CreatePath(builder, Structs<bundle::Knot>(curve.points), curve.closed);
    }

    flatbuffers::Offset<bundle::Image> Put(const ImageDescription& image) {
        return bundle::CreateImageDirect(builder, &image.png, image.pixelsPerUnit);
    }

    flatbuffers::Offset<bundle::Outline> Put(const OutlineDescription& outline) {
        // Swapping two neighbouring flags here would still compile, so compare the order with the
        // schema and with the reader's Get for outlines.
        const OutlineSettings& s = outline.settings;
        return bundle::CreateOutlineDirect(builder, outline.name.c_str(), Put(outline.spline),
                                           s.isLoop, s.isRoundJoin, s.lineWidth, s.sortingOrder,
                                           s.drawSpeedMultiplier, s.isToggleColorAreaAfterFinish,
                                           s.keepDefaultSampleMode);
    }

    flatbuffers::Offset<bundle::Area> Put(const AreaDescription& area) {
        const ColorAreaSettings& s = area.settings;
        // The name, spline and boundary are finished one after another before CreateArea starts
        // the table.
        const auto name = builder.CreateString(area.name);
        const auto spline = Put(area.spline);
        const auto boundary = Structs<bundle::Point>(s.boundaryPoints);
        // These are passed by address and copied into the table, so they must be named values that
        // live until the call.
        const bundle::Rgba right = Put(s.rightColor);
        const bundle::Rgba other1 = Put(s.otherColor1);
        const bundle::Rgba other2 = Put(s.otherColor2);
        const bundle::Point start = Put(s.startPosition);
        return bundle::CreateArea(builder, name, spline, boundary, &right, &other1, &other2,
                                  s.sortingOrder, s.tolerance, &start, s.areaPointMultiplier);
    }

    flatbuffers::Offset<bundle::Decor> Put(const DecorDescription& decor) {
        const bundle::Point position = Put(decor.position);
        const bundle::Point scale = Put(decor.scale);
        return bundle::CreateDecorDirect(builder, decor.name.c_str(), Put(decor.image), &position,
                                         &scale, decor.sortingOrder);
    }

    flatbuffers::Offset<bundle::Level> Put(const LevelDescription& level) {
        const auto outlines = TablesOf<bundle::Outline>(level.outlines);
        const auto areas = TablesOf<bundle::Area>(level.areas);
        const auto decor = TablesOf<bundle::Decor>(level.decor);
        const auto description = builder.CreateString(level.pictureDescription);
        const auto image = Put(level.pictureFullImage);
        // The zero is a mere placeholder. Without a center, null is passed below and the field is
        // left out, so a center at 0 0 stays distinct from none.
        const bundle::Point center = Put(level.center.value_or(Vec2(0)));
        return bundle::CreateLevel(builder, outlines, areas, decor, description, image,
                                   level.brushSizeMultiplier, level.center ? &center : nullptr);
    }

    flatbuffers::Offset<bundle::Asset> Put(const LevelBundle::Asset& asset) {
        return bundle::CreateAssetDirect(builder, asset.name.c_str(), Put(asset.level));
    }

    // Gathers the bytes of one bundle, which is why Write makes a new writer for each call.
    flatbuffers::FlatBufferBuilder builder;
};

/// Reads a buffer that has been verified, so required fields are there.
class BundleReader {
public:
    explicit BundleReader(ByteView buffer) : allowance(buffer) {}

    std::optional<LevelBundle> Read(const bundle::Bundle& flat) {
        LevelBundle result{All<LevelBundle::Asset>(flat.assets())};
        // A refused copy yields an empty part and the reading goes on, so the result may have
        // holes. This one check at the end throws it away as a whole.
        if (allowance.IsOverdrawn()) return std::nullopt;
        return result;
    }

private:
    template <class Item>
    std::vector<Item> All(const auto* flatItems) {
        std::vector<Item> items;
        // Charged for what is made of each, as a table shared over and over is made anew each time.
        if (!allowance.AdmitsRecordsOf<Item>(*flatItems)) return items;
        for (const auto* flat : *flatItems) items.push_back(Get(flat));
        return items;
    }

    static Vec2 Get(const bundle::Point* point) { return {point->x(), point->y()}; }
    static Color Get(const bundle::Rgba* c) { return {c->r(), c->g(), c->b(), c->a()}; }

    static ControlPoint Get(const bundle::Knot* knot) {
        return {Get(&knot->position()), Get(&knot->handle_in()), Get(&knot->handle_out())};
    }

    Curve Get(const bundle::Path* path) {
        return {All<ControlPoint>(path->knots()), path->closed()};
    }

    ImageDescription Get(const bundle::Image* image) {
        const auto* png = image->png();
        // The size is charged before the bytes are copied.
        if (!allowance.Admits(*png)) return {};
        return {Bytes(png->data(), png->data() + png->size()), image->pixels_per_unit()};
    }

    OutlineDescription Get(const bundle::Outline* o) {
        // Braces evaluate their parts from left to right, and the values fill the members in the
        // order of their declaration, so these lines must follow the structs.
        return {allowance.Copy(*o->name()),
                Get(o->spline()),
                {o->is_loop(), o->is_round_join(), o->line_width(), o->sorting_order(),
                 o->draw_speed_multiplier(), o->is_toggle_color_area_after_finish(),
                 o->keep_default_sample_mode()}};
    }

    AreaDescription Get(const bundle::Area* a) {
        return {allowance.Copy(*a->name()),
                Get(a->spline()),
                {All<Vec2>(a->boundary_points()), Get(a->right_color()), Get(a->other_color1()),
                 Get(a->other_color2()), a->sorting_order(), a->tolerance(),
                 Get(a->start_position()), a->area_point_multiplier()}};
    }

    DecorDescription Get(const bundle::Decor* d) {
        return {allowance.Copy(*d->name()), Get(d->image()), Get(d->position()), Get(d->scale()),
                d->sorting_order()};
    }

    LevelDescription Get(const bundle::Level* level) {
        return {All<OutlineDescription>(level->outlines()),
                All<AreaDescription>(level->areas()),
                All<DecorDescription>(level->decor()),
                allowance.Copy(*level->description()),
                Get(level->full_image()),
                level->brush_size_multiplier(),
                level->center() ? std::optional(Get(level->center())) : std::nullopt};
    }

    LevelBundle::Asset Get(const bundle::Asset* asset) {
        return {allowance.Copy(*asset->name()), Get(asset->level())};
    }

    CopyAllowance allowance;
};

}  // namespace

// Gives a bundle of one asset; picture 7 is named "level_7".
LevelBundle LevelBundle::Of(int pictureId, LevelDescription level) {
    LevelBundle result;
    result.assets.push_back(
        {std::string(LEVEL_MARK) + std::to_string(pictureId), std::move(level)});
    return result;
}

std::optional<LevelBundle> LevelBundle::Read(ByteView bytes) {
    // Nothing may be read from the buffer before this check. Null means that it is damaged or
    // carries another identifier.
    const auto* flat = VerifiedRoot<bundle::Bundle>(bytes, bundle::BundleIdentifier());
    if (!flat || flat->format_version() != FORMAT_VERSION) return std::nullopt;
    return BundleReader(bytes).Read(*flat);
}

Bytes LevelBundle::Write() const {
    return BundleWriter().Finish(*this);
}

const LevelBundle::Asset* LevelBundle::LevelAsset() const {
    // Searches from the end, so the last of several matches wins. The mark may stand anywhere in
    // the name, so "big_level_3" matches as well.
    const auto last = std::find_if(assets.rbegin(), assets.rend(), [](const Asset& asset) {
        return asset.name.find(LEVEL_MARK) != std::string::npos;
    });
    // The pointer leads into the assets vector, so it is valid only until that changes.
    return last == assets.rend() ? nullptr : &*last;
}

LevelBundle::Asset* LevelBundle::LevelAsset() {
    // Shares the search above. Casting const away is allowed because this overload is called only
    // on a bundle that isn't const.
    return const_cast<Asset*>(std::as_const(*this).LevelAsset());
}

}  // namespace huevella
