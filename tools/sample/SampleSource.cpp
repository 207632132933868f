/*
 * Produces the files of the sample: day tables, models, pictures, slides, datasheets and a film.
 * One SourceWriter goes through the steps in a fixed order, because later ones draw on what
 * earlier ones leave in two shared members. The album holds the rendered pictures of products and
 * house, and the path table gathers which text ID leads to which file in each language. That table
 * is written last, when the steps that add to it are done.
 */
#include "sample/SampleSource.h"

#include <algorithm>
#include <cctype>
#include <future>

#include <fmt/format.h>

#include "sample/data/BatteryTable.h"
#include "sample/data/EnergyDay.h"
#include "sample/kit/Files.h"
#include "sample/kit/GlbWriter.h"
#include "sample/kit/Parallel.h"
#include "sample/media/Datasheet.h"
#include "sample/media/DayFilm.h"
#include "sample/media/Slide.h"
#include "sample/products/Configurators.h"
#include "sample/products/Products.h"

namespace orvanta::sample {
namespace {

using Folder = std::filesystem::path;

// Width and height of the square pictures made for the "_carrousel" entries.
constexpr int kCarrouselPixels = 384;

std::string Lower(std::string text) {
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

// Meant for one run of Write, since the album and the path table fill up along the way.
class SourceWriter {
public:
    SourceWriter(Folder sample, Folder output)
        : _sample(std::move(sample)), _output(std::move(output)) {}

    // WriteProducts and PhotographHouse have to come first, because they fill the album that the
    // film, photos, slides and datasheets use. Once the film's task has started, the album is read
    // from several threads, so no later step may change it.
    void Write() {
        WriteData();
        WriteConfiguratorModels(_output / "bundles");
        WriteProducts();
        _album.scenes = PhotographHouse();
        // The film is made on a thread of its own while the steps below go on. If one of them
        // throws, the future's destructor still waits for that thread, so the members it uses stay
        // alive.
        std::future<void> film = std::async(std::launch::async, [this] {
            WriteVideo(MakeDayFilm(_album), _output / "files/videos/solar_day.mp4");
        });
        WritePhotos();
        WriteSlides();
        WriteDatasheets();
        // Waits for the film and rethrows here whatever went wrong in its thread.
        film.get();
        WriteFile(_output / "texts/media_paths.json", _paths.dump(2));
    }

private:
    // The path is relative to the "files" folder, the same form in which the path table stores it.
    void Publish(const std::string& path, const std::string& bytes) const {
        WriteFile(_output / "files" / path, bytes);
    }

    void WriteData() const {
        for (const SampleRegion& region : SampleRegions()) {
            Publish("days/" + region.id + ".csv", region.Csv());
        }
        Publish("chapter_batteryconfigurator.json", BatteryConfiguratorResource());
    }

    void WriteProducts() {
        for (const Product& product : AllProducts()) {
            Node model = product.Model();
            // The folder is in lower case but the file keeps the ID's own case: a product "AB1"
            // goes to bundles/product/ab1/AB1.glb.
            WriteGlb(model,
                     _output / "bundles/product" / Lower(product.id) / (product.id + ".glb"));
            _album.cutouts.emplace(product.id, PhotographProduct(model));
        }
        const Copy areas = ReadCopy(_sample / "files/chapter_tier1.json");
        for (const Copy& area : areas.at("_products")) {
            // An area without "_carrousel" counts as having an empty one. Each item's "_id" has to
            // be the ID of a product photographed above, since the picture is taken from the
            // album.
            for (const Copy& item : area.value("_carrousel", Copy::array())) {
                const Picture small =
                    Canvas::Paint(kCarrouselPixels, kCarrouselPixels, [&](Canvas& canvas) {
                        canvas.Draw(_album.cutouts.at(item.at("_id")), {0, 0}, canvas.Size());
                    });
                Publish(item.at("_image"), small.Png());
            }
        }
    }

    void WritePhotos() {
        for (const std::string name : {"noon", "dusk", "carport"}) {
            const std::string path = "pictures/" + name + ".jpg";
            Publish(path, _album.scenes.at(name).Jpeg());
            for (const std::string& language : kLanguages) {
                // The photo is the same in every language, so all entries of PHOTO_NOON hold
                // pictures/noon.jpg.
                _paths["PHOTO_" + Upper(name)][language] = path;
            }
        }
    }

    /// Makes one file for each entry and language, and a text that gives its path.
    template <typename Make>
    void WriteTranslated(const Copy& entries, const std::string& idPrefix,
                         const std::string& folder, const std::string& extension,
                         const Make& make) {
        struct Job {
            std::string name;
            std::string language;
            std::string path;
        };
        // The jobs and their paths are set up on this thread, so that the parallel part only reads
        // the list and never touches the path table.
        std::vector<Job> jobs;
        for (const auto& entry : entries.items()) {
            for (const std::string& language : kLanguages) {
                // With the prefix SLIDE_, an entry "Roof" in language "en" becomes
                // pictures/en/roof.jpg, listed under SLIDE_ROOF.
                const std::string path =
                    fmt::format("{}/{}/{}.{}", folder, language, Lower(entry.key()), extension);
                _paths[idPrefix + Upper(entry.key())][language] = path;
                jobs.push_back({entry.key(), language, path});
            }
        }
        // The maker runs for several jobs at the same time, so it must not change anything they
        // share.
        ParallelFor(jobs.size(), [&](std::size_t index) {
            Publish(jobs[index].path, make(jobs[index].name, jobs[index].language));
        });
    }

    void WriteSlides() {
        const Copy slides = ReadCopy(_sample / "copy/slides.json");
        WriteTranslated(slides, "SLIDE_", "pictures", "jpg",
                        [&](const std::string& name, const std::string& language) {
                            return PaintSlide(slides.at(name), language, _album).Jpeg();
                        });
    }

    void WriteDatasheets() {
        const Copy copy = ReadCopy(_sample / "copy/datasheets.json");
        const Copy texts = ReadCopy(_sample / "texts/products.json");
        const auto make = [&](const std::string& id, const std::string& language) {
            // Looks up a fixed wording of the datasheet in the language of the current job.
            const auto label = [&](const std::string& key) {
                return Wording(copy.at("labels").at(key), language);
            };
            // The description ends at the first line break. A text without one is used whole,
            // because find then gives npos.
            const std::string text = Wording(texts.at("PRODUCT_" + Upper(id) + "_TEXT"), language);
            Datasheet sheet{.kind = label("kind"),
                            .title = Wording(texts.at("PRODUCT_" + Upper(id)), language),
                            // The figures after the first paragraph are in the table already.
                            .description = text.substr(0, text.find('\n')),
                            .tableTitle = label("table"),
                            .footer = label("footer")};
            for (const auto& row : copy.at("products").at(id).items()) {
                // The row's key names its label and the row's value holds the figure, so each key
                // needs an entry under "labels".
                sheet.table.emplace_back(label(row.key()), Wording(row.value(), language));
            }
            // The IDs in datasheets.json have to match those of the products, as the picture is
            // found by the same ID.
            return sheet.Pdf(_album.cutouts.at(id));
        };
        WriteTranslated(copy.at("products"), "DATASHEET_", "datasheets", "pdf", make);
    }

    Folder _sample;
    Folder _output;
    // Filled by WriteProducts and Write, and only read after that.
    Album _album;
    /// Text IDs whose texts are the paths of the files made here.
    Copy _paths;
};

}

void WriteSampleSource(const Folder& sample, const Folder& output) {
    // A new writer for each call keeps pictures and paths of one run out of the next.
    SourceWriter(sample, output).Write();
}

}
