/*
 * Turns a source folder into a folder of packed pictures, catalogues and a thumbnail blob. The
 * catalogue is read first, then the pictures are packed in memory on several threads; writing
 * starts only when none was refused, and pictures that the catalogue has dropped are removed last.
 * `outputs` runs parallel to `catalogue.pictures`, so one index serves both. `oldStamps`, the text
 * of the last run's stamp file, decides both which pictures are kept as they are and which are
 * removed.
 */
#include "content/pack/Packer.h"

#include <atomic>
#include <functional>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "content/PackedLayout.h"
#include "content/pack/PicturePacking.h"
#include "content/pack/Refusal.h"
#include "content/pack/SourceCatalogue.h"
#include "data/bundles/LevelBundle.h"
#include "data/formats/BuiltInFiles.h"
#include "data/formats/CatalogueFile.h"

namespace huevella {
namespace {

constexpr const char* SOURCE_CATALOGUE = "catalogue.json";
/// One line for each picture, which stands for all that went into it and all that came out.
constexpr const char* STAMPS = "stamps.txt";

struct PictureOutput {
    Bytes bundle;
    Bytes thumbnail;
    std::string stamp;
    PackReport report;
    /// Why it was refused, if it was.
    std::string refusal;
};

std::string ReadSource(const Path& path) {
    auto text = Files::ReadText(path);
    if (!text) throw Refusal("the file cannot be read");
    return std::move(*text);
}

// The threads draw indices from a shared counter until it passes `count`. The vector of `jthread`s
// is destroyed before the counter, and joins them, so all work is done when this returns. `work`
// must not throw: an exception that leaves a thread ends the program. `hardware_concurrency` may
// be 0, hence the minimum of one.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

class FolderPacker {
public:
    FolderPacker(Path source, Path out, std::string packerVersion)
        : source(std::move(source)), out(std::move(out)), packerVersion(std::move(packerVersion)) {}

    std::vector<PackReport> Run() {
        catalogue = Within(SOURCE_CATALOGUE, [&] {
            return SourceCatalogue::FromJson(ReadSource(source / SOURCE_CATALOGUE));
        });
        PackInMemory();
        WritePictures();
        WriteCatalogues();
        WriteThumbnailBlob();
        // Works from the stamps in memory, since `WritePictures` has replaced the file by now.
        RemoveUnlistedPictures();

        std::vector<PackReport> reports;
        for (const PictureOutput& output : outputs) reports.push_back(output.report);
        return reports;
    }

private:
    void PackInMemory() {
        // Without a stamp file the text is empty: no picture matches, so all are packed, and none
        // is removed.
        oldStamps = Files::ReadText(out / STAMPS).value_or("");
        // Sized before the threads start. Each one then writes only the elements whose indices it
        // drew, so no lock is needed.
        outputs.resize(catalogue.pictures.size());
        ForEachInParallel(outputs.size(), [&](std::size_t index) {
            const SourcePicture& picture = catalogue.pictures[index];
            // Caught inside the thread, and for any standard exception, so that one bad picture
            // neither ends the program nor hides the faults of the others.
            try {
                outputs[index] = OutputFor(picture);
            } catch (const std::exception& error) {
                outputs[index].refusal = fmt::format("{}: {}\n", picture.file, error.what());
            }
        });

        // Joined in catalogue order, whichever thread finished first. The last line break is cut
        // off below.
        std::string refusals;
        for (const PictureOutput& output : outputs) refusals += output.refusal;
        if (!refusals.empty()) throw Refusal(refusals.substr(0, refusals.size() - 1));
    }

    PictureOutput OutputFor(const SourcePicture& picture) const {
        const std::string svg = ReadSource(source / picture.file);
        // The zero characters keep the parts apart: without them, version "1" with description
        // "2a" would equal "12" with "a". Title, type and version are left out because they go
        // into the catalogue and not into the bundle or thumbnail.
        const std::string input =
            Fingerprint(AsBytes(packerVersion + '\0' + picture.description + '\0' + svg));
        const auto stampOf = [&](const PictureOutput& output) {
            return fmt::format("{} {} {} {}\n", picture.id, input, Fingerprint(output.bundle),
                               Fingerprint(output.thumbnail));
        };

        // Starts from what is on disk; a file that can't be read counts as empty.
        PictureOutput output{
            .bundle = Files::Read(out / PackedLayout::Level(picture.id)).value_or(Bytes()),
            .thumbnail = Files::Read(out / PackedLayout::Thumbnail(picture.id)).value_or(Bytes()),
            .report = {picture.id, picture.file}};
        // The stamp covers the input and both files, so a picture is packed again when its source
        // has changed, and also when its output was altered or deleted.
        if (oldStamps.find(stampOf(output)) == oldStamps.npos) {
            auto [level, thumbnail] = PackPicture(svg, picture.description);
            // The counts are read here because `level` is moved into the bundle next.
            output.report = {picture.id,
                             picture.file,
                             true,
                             int(level.outlines.size()),
                             int(level.areas.size()),
                             level.brushSizeMultiplier};
            output.bundle = LevelBundle::Of(picture.id, std::move(level)).Write();
            output.thumbnail = std::move(thumbnail);
        }
        // Taken from the final bytes. For a kept picture this gives its old line again.
        output.stamp = stampOf(output);
        return output;
    }

    void WritePictures() const {
        std::string stamps;
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            stamps += outputs[i].stamp;
            // A kept picture's files already hold these bytes, but its stamp must still go into
            // the new list.
            if (!outputs[i].report.wasPacked) continue;
            Write(PackedLayout::Level(catalogue.pictures[i].id), outputs[i].bundle);
            Write(PackedLayout::Thumbnail(catalogue.pictures[i].id), outputs[i].thumbnail);
        }
        // Written after the pictures that it vouches for. If one of their writes throws, the old
        // stamps stay, and a picture whose input has changed still doesn't match them on the next
        // run.
        Write(STAMPS, AsBytes(stamps));
    }

    void WriteCatalogues() const {
        const CloudGameData data = catalogue.ToGameData();
        const Bytes encoded = EncodeCatalogue(data);
        Write(PackedLayout::CATALOGUE, encoded);
        Write(BUILT_IN_CATALOGUE_FILE,
              EncodeBuiltInCatalogue({data, "built-in:" + Fingerprint(encoded)}));
    }

    void WriteThumbnailBlob() const {
        Bytes blob;
        CachedPictureBinarySegments list;
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            const SourcePicture& picture = catalogue.pictures[i];
            const Bytes& png = outputs[i].thumbnail;
            // The offset is the blob's size before this thumbnail is added: PNGs of 100 and 50
            // bytes get offsets 0 and 100.
            list.segments.push_back(
                {picture.id, picture.version, std::ssize(blob), std::ssize(png)});
            blob.insert(blob.end(), png.begin(), png.end());
        }
        // The list has its own part in the name because ids, versions or lengths can change while
        // the joined bytes stay the same. That part is taken before the name is stored in the
        // list.
        list.dataUrl = "built-in:" + Fingerprint(blob) + Fingerprint(EncodeSegmentList(list));
        Write(BUILT_IN_THUMBNAILS_FILE, blob);
        Write(BUILT_IN_SEGMENTS_FILE, EncodeSegmentList(list));
    }

    /// Only what the last run's stamps name is removed: nothing else in the folder is ours.
    void RemoveUnlistedPictures() const {
        std::istringstream lines(oldStamps);
        for (std::string line; std::getline(lines, line);) {
            // A stamp begins with the id, and `atoi` stops at the space after it.
            const int id = std::atoi(line.c_str());
            if (std::ranges::count(catalogue.pictures, id, &SourcePicture::id) > 0) continue;
            Files::Remove(out / PackedLayout::Level(id));
            Files::Remove(out / PackedLayout::Thumbnail(id));
        }
    }

    void Write(const Path& name, ByteView bytes) const {
        if (!Files::Write(out / name, bytes))
            throw std::runtime_error("cannot write " + (out / name).string());
    }

    const Path source;
    const Path out;
    const std::string packerVersion;
    SourceCatalogue catalogue;
    std::string oldStamps;
    /// In the order of the catalogue's pictures.
    std::vector<PictureOutput> outputs;
};

}  // namespace

std::vector<PackReport> PackFolder(const Path& source, const Path& out,
                                   const std::string& packerVersion) {
    return FolderPacker(source, out, packerVersion).Run();
}

std::string Fingerprint(ByteView bytes) {
    // Padded with zeros to 16 digits, so a hash of 255 gives 00000000000000ff.
    return fmt::format("{:016x}", std::hash<std::string_view>()(AsText(bytes)));
}

}  // namespace huevella
