/*
 * Converts the catalogue between its records and a FlatBuffer. Writing goes from the inside out:
 * texts and child tables come first, then the vectors that point to them, then the table that
 * holds it all. Reading verifies the buffer and then copies it into records through one
 * CatalogueReader, whose allowance limits how much the whole catalogue may unfold to. When that
 * runs out the result is dropped as a whole, never returned in part.
 */
#include "data/formats/CatalogueFile.h"

#include <set>

#include "data/formats/FlatBufferSupport.h"
#include "data/schema/Catalogue_generated.h"

namespace huevella {
namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

// The order of creation decides the bytes, and they must match those of other writers. So every
// part gets a statement of its own: as arguments of one call they would be made in any order.

Offset<flatbuffers::String> WriteText(FlatBufferBuilder& builder, const OptionalText& text) {
    // A zero offset leaves the field out of the table. So a missing text reads back as missing,
    // while an empty one is stored and reads back as empty.
    return text ? builder.CreateString(*text) : 0;
}

Offset<PictureFBS> WritePicture(FlatBufferBuilder& builder, const CloudPicture& picture) {
    // Texts have to be complete before the table is begun; the builder does not allow a string to
    // be created while a table is open.
    const auto thumbnailUrl = WriteText(builder, picture.thumbnailUrl);
    const auto dataUrl = WriteText(builder, picture.dataUrl);
    const auto title = WriteText(builder, picture.title);
    return CreatePictureFBS(builder, picture.id, static_cast<int>(picture.type), picture.adsCount,
                            picture.version, thumbnailUrl, dataUrl, title);
}

Offset<NameCategoryFBS> WriteName(FlatBufferBuilder& builder,
                                  const LocalisedNames::value_type& name) {
    const auto code = builder.CreateString(name.first);
    const auto value = WriteText(builder, name.second);
    return CreateNameCategoryFBS(builder, code, value);
}

Offset<CategoryFBS> WriteCategory(FlatBufferBuilder& builder, const CloudCategory& category) {
    // The order here is name tables, picture ids, names, icon, which is not the order of the
    // arguments below. Moving a statement changes the bytes although the content stays the same.
    const auto nameTables = WriteEach(builder, category.name, WriteName);
    const auto pictureIds = builder.CreateVector(category.pictureIds);
    const auto names = builder.CreateVector(nameTables);
    const auto iconUrl = WriteText(builder, category.iconUrl);
    return CreateCategoryFBS(builder, category.id, names, category.adsCount,
                             static_cast<int>(category.type), category.isBonus, iconUrl,
                             pictureIds);
}

Offset<ViewFBS> WriteView(FlatBufferBuilder& builder, const CloudView& view) {
    const auto categoryTables = WriteEach(builder, view.categories, WriteCategory);
    const auto name = WriteText(builder, view.name);
    const auto shuffleLastDate = WriteText(builder, view.shuffleLastDate);
    // Writes a vector of length zero, which is not the same bytes as a field that is left out.
    const auto noShuffle = builder.CreateVector(std::vector<int>());
    const auto categories = builder.CreateVector(categoryTables);
    return CreateViewFBS(builder, view.id, name, shuffleLastDate, noShuffle, categories);
}

// Copies verified tables into records. Each Record overload handles one type of table, and All
// picks the overload by that type, going down from views to categories. One reader serves one
// buffer, since the allowance is used up along the way.
class CatalogueReader {
public:
    explicit CatalogueReader(ByteView buffer) : allowance(buffer) {}

    std::optional<CloudGameData> Read(const FileFBS& file) {
        CloudGameData catalogue{.views = All<CloudView>(file.views()),
                                .pictures = All<CloudPicture>(file.pictures()),
                                .prefixURL = Text(file.prefix_url())};
        // The allowance only ever shrinks, so this one check at the end notices a refusal at any
        // depth. The methods below can therefore return something empty when refused, without
        // reporting it.
        if (allowance.IsOverdrawn()) return std::nullopt;
        return catalogue;
    }

private:
    template <class Item>
    std::vector<Item> All(const auto* tables) {
        // The charge comes before ReadEach reserves memory for the records. For example, a buffer
        // of 1,000 bytes allows 1,000 + 16,777,216 bytes, so with records of 100 bytes each,
        // 200,000 tables are refused before any is made.
        if (tables && !allowance.AdmitsRecordsOf<Item>(*tables)) return {};
        return ReadEach(tables, [&](const auto& table) -> Item { return Record(table); });
    }

    OptionalText Text(const flatbuffers::String* text) {
        return text ? OptionalText(allowance.Copy(*text)) : std::nullopt;
    }

    /// A name without a language is skipped, and so is a second one in the same language.
    LocalisedNames Names(const CategoryFBS& category) {
        LocalisedNames names;
        if (!category.name() ||
            !allowance.AdmitsRecordsOf<LocalisedNames::value_type>(*category.name())) {
            return names;
        }
        names.reserve(category.name()->size());
        // Remembers the languages seen so far. The first name in a language wins: of "en" Cats,
        // "de" Katzen, "en" Dogs, the first two stay, in that order. The text of a skipped name is
        // not copied, so it costs no allowance.
        std::set<std::string> languages;
        for (const NameCategoryFBS* name : *category.name()) {
            const OptionalText code = Text(name->code());
            if (code && languages.insert(*code).second)
                names.emplace_back(*code, Text(name->value()));
        }
        return names;
    }

    CloudPicture Record(const PictureFBS& picture) {
        return {.id = picture.id(),
                .type = static_cast<PictureType>(picture.type()),
                .adsCount = picture.ads_count(),
                .version = picture.version(),
                .thumbnailUrl = Text(picture.thumbnail_url()),
                .dataUrl = Text(picture.data_url()),
                .title = Text(picture.title())};
    }

    CloudCategory Record(const CategoryFBS& category) {
        CloudCategory record{.id = category.id(),
                             .name = Names(category),
                             .adsCount = category.ads_count(),
                             .type = static_cast<CollectionType>(category.type()),
                             .isBonus = category.is_bonus()};
        // A vector that was left out and one that is refused both leave the list empty; in the
        // second case Read then drops the whole catalogue.
        if (const auto* ids = category.picture_ids(); ids && allowance.Admits(*ids)) {
            record.pictureIds.assign(ids->begin(), ids->end());
        }
        return record;
    }

    CloudView Record(const ViewFBS& view) {
        return {.id = view.id(),
                .name = Text(view.name()),
                .categories = All<CloudCategory>(view.categories())};
    }

    CopyAllowance allowance;
};

}  // namespace

Bytes EncodeCatalogue(const CloudGameData& catalogue) {
    FlatBufferBuilder builder(FLAT_BUILDER_CAPACITY);
    // Pictures are created before views, though the root table below takes the views first. This
    // order is part of the format's bytes.
    const auto pictures =
        builder.CreateVector(WriteEach(builder, catalogue.pictures, WritePicture));
    const auto views = builder.CreateVector(WriteEach(builder, catalogue.views, WriteView));
    const auto prefixUrl = WriteText(builder, catalogue.prefixURL);
    return FinishedBytes(builder, CreateFileFBS(builder, views, pictures, prefixUrl));
}

std::optional<CloudGameData> DecodeCatalogue(ByteView bytes) {
    // No identifier is passed, so none is checked; only the structure decides whether the bytes
    // are accepted.
    const auto* file = VerifiedRoot<FileFBS>(bytes);
    return file ? CatalogueReader(bytes).Read(*file) : std::nullopt;
}

}  // namespace huevella
