#include "app/AppTypes.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/texture/PictureCodec.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/scene/SceneObject.h"
#include "support/Mutator.h"
#include "support/Operated.h"
#include "support/Reflected.h"
#include "support/RenderTest.h"
#include "support/SceneWatch.h"
#include "support/TestVideo.h"

namespace orvanta {
namespace {

using namespace platform;

/// How big content makes what a scene holds: a list's items and children by the thousand, a text
/// of hundreds of kilobytes, a tree of hundreds of levels.
constexpr std::size_t kLongList = 4'000;
constexpr std::size_t kLongText = 256 * 1024;
constexpr int kLongTexts = 4;
constexpr int kDeepTree = 400;
constexpr int kManyChildren = 3'000;
/// Levels of objects that each list the next one twice, which a walk that unfolds them as a tree
/// visits two to the power of this many times.
constexpr int kSharedLevels = 24;
/// A picture that decodes to 64 MB from a small file, and where it lies among the test's assets.
constexpr int kLargePicture = 4096;
constexpr const char* kLargePicturePath = "pictures/large.png";

/// A small video whose sound claims a rate of one sample a second, which would resample each
/// packet to hundreds of megabytes, and where it lies among the assets.
constexpr const char* kSlowSoundPath = "media/slow-sound.avi";

const std::string& LargePng() {
    static const std::string kFile = PictureCodec::EncodePng(Picture(kLargePicture, kLargePicture));
    return kFile;
}

bool IsReferenceList(const Type& type) {
    return type.kind == TypeKind::List && type.element().kind == TypeKind::Handle &&
           !type.element().element().IsA(TypeOf<Asset>());
}

/// The placeable components with a list of references to components of their own kind, such as a
/// selecter that includes others or a proxy that passes a call on, each with that field's name.
const std::vector<std::pair<const Type*, std::string>>& SelfReferrers() {
    static const auto kReferrers = [] {
        std::vector<std::pair<const Type*, std::string>> referrers;
        for (const Type* type : PlaceableComponents()) {
            for (const Member& member : type->members) {
                const Type& written = WrittenType(member);
                if (member.IsField() && IsReferenceList(written) &&
                    IsKin(*type, written.element().element())) {
                    referrers.emplace_back(type, member.name);
                    break;
                }
            }
        }
        return referrers;
    }();
    return kReferrers;
}

/// One scene that is large in the ways that the dice choose. "It" holds a component or two whose
/// lists are long, whose texts are long and whose numbers are at the ends of their ranges; it may
/// have thousands of children, lie at the bottom of a deep chain of objects, name large pictures
/// and media whose headers claim much and copy a template that copies it back; and the scene may
/// hold a chain of components that each name the next one twice.
class SizedScene {
public:
    explicit SizedScene(unsigned seed) : _dice(seed) {
        const auto& components = PlaceableComponents();
        for (std::size_t count = 1 + _dice.Below(2); _parts.size() < count;) {
            const Type* type = components[_dice.Below(components.size())];
            if (std::ranges::count(_parts, type) == 0) {
                _parts.push_back(type);
            }
        }
        _longLists = _dice.Below(2) == 0;
        _longTextsLeft = _dice.Below(3) == 0 ? kLongTexts : 0;
        _extremes = _dice.Below(2) == 0;
        _depth = _dice.Below(4) == 0 ? kDeepTree : 0;
        _children = _dice.Below(4) == 0 ? kManyChildren : 0;
        _largePictures = _dice.Below(3) == 0;
        if (_dice.Below(3) == 0 && !SelfReferrers().empty()) {
            _shared = &SelfReferrers()[_dice.Below(SelfReferrers().size())];
        }
        _media = _dice.Below(3) == 0;
    }

    int Depth() const { return _depth; }

    std::string Describe() const {
        std::string parts;
        for (const Type* type : _parts) {
            parts += (parts.empty() ? "" : ", ") + TypeRegistry::Instance().NameOf(*type);
        }
        return fmt::format(
            "{}{}{}{}{}{}{}{}{}", parts, _longLists ? ", long lists" : "",
            _longTextsLeft > 0 ? ", long texts" : "", _extremes ? ", numbers at their ends" : "",
            _depth ? fmt::format(", {} levels deep", _depth) : "",
            _children ? fmt::format(", {} children", _children) : "",
            _largePictures ? ", large pictures" : "", _media ? ", media claiming much" : "",
            _shared ? fmt::format(", {} levels of {} that name the next twice in {}", kSharedLevels,
                                  TypeRegistry::Instance().NameOf(*_shared->first), _shared->second)
                    : "");
    }

    std::string File() {
        Json it = Object("It", _parts);
        if (_children > 0) {
            const Json child = Json::Members{{"name", "Child"}, {"rect", Json::Members{}}};
            it.Set("children", Json::Array(static_cast<std::size_t>(_children), child));
        }
        Json next = Object("Next", _parts);
        Json::Array placed;
        placed.push_back(std::move(it));
        placed.push_back(std::move(next));
        Json::Members place{{"name", "Place"}, {"rect", Json::Members{}}};
        place.emplace_back("children", std::move(placed));
        // Written as text around the place, since a value nested in an initialiser is copied.
        std::string levels;
        for (int level = 0; level < _depth; ++level) {
            levels += R"({"name": "Level", "rect": {}, "children": [)";
        }
        levels += Json(std::move(place)).Dump();
        for (int level = 0; level < _depth; ++level) {
            levels += "]}";
        }
        std::string file = fmt::format(
            R"([{{"name": "Ui", "rect": {{}}, "components": {{"Canvas": {{}}}}, "children": [{}]}})",
            levels);
        if (_shared) {
            const std::string type = TypeRegistry::Instance().NameOf(*_shared->first);
            for (int level = 0; level < kSharedLevels; ++level) {
                const std::string next = fmt::format("Shared{}", level + 1);
                Json::Members fields = FilledFields(*_shared->first, Filling());
                std::erase_if(fields,
                              [&](const auto& each) { return each.first == _shared->second; });
                fields.emplace_back(_shared->second, Json::Array{next, next});
                Json::Members components;
                components.emplace_back(type, std::move(fields));
                Json::Members object{{"name", fmt::format("Shared{}", level)}};
                object.emplace_back("components", std::move(components));
                file += ", " + Json(std::move(object)).Dump();
            }
        }
        return file + "]";
    }

    /// Calls each handler of each of the components on "It" and "Next" with large values.
    void CallEverything() {
        for (const char* name : {"It", "Next"}) {
            for (const Type* type : _parts) {
                for (const Method& handler : type->handlers) {
                    if (platform::Object* target = Give(FindObject(name), *type)) {
                        _dice.Call(*target, handler, Picker(), Values());
                    }
                }
            }
        }
    }

private:
    SceneDice::Values Values() {
        return _extremes ? SceneDice::Values::Huge : SceneDice::Values::Many;
    }

    SceneDice::PickObject Picker() {
        return [this](const Type& wanted) -> platform::Object* {
            static const char* const kObjects[] = {"It", "Next", "Place", "Ui"};
            return Give(FindObject(kObjects[_dice.Below(std::size(kObjects))]), wanted);
        };
    }

    Json Object(const std::string& name, const std::vector<const Type*>& parts) {
        const std::string other = name == "It" ? "Next" : "It";
        Json::Members components;
        for (const Type* type : parts) {
            Filling filling;
            // References name the other object, so that a copier of either copies the other.
            filling.pick = [&](const Type& wanted) -> std::optional<std::string> {
                if (CanGive(parts, wanted)) {
                    return _dice.Below(2) == 0 ? other : ".";
                }
                return std::nullopt;
            };
            filling.constant = [&](const Type& constant) { return Constant(constant); };
            filling.listItems = _longLists ? kLongList : 1;
            // Every picture that the components name is the one large file, which they share.
            filling.asset = [&](const Type& wanted) -> std::optional<std::string> {
                if (_largePictures && TypeOf<Texture2D>().IsA(wanted)) {
                    return kLargePicturePath;
                }
                return std::nullopt;
            };
            components.emplace_back(TypeRegistry::Instance().NameOf(*type),
                                    FilledFields(*type, filling));
        }
        return Json::Members{
            {"name", name}, {"rect", Json::Members{}}, {"components", std::move(components)}};
    }

    Json Constant(const Type& type) {
        // A few long texts, not a list of them: the file itself would take gigabytes.
        if (type.kind == TypeKind::Text && _longTextsLeft > 0 && _dice.Below(2) == 0) {
            --_longTextsLeft;
            return std::string(kLongText, 'W');
        }
        // Texts that name a file, as a movie's asset name does, name the video.
        if (type.kind == TypeKind::Text && _media && _dice.Below(3) == 0) {
            return kSlowSoundPath;
        }
        if ((type.kind == TypeKind::Integer || type.kind == TypeKind::Real) && _extremes) {
            return SceneDice::ExtremeFor(type, SceneDice::Values::Huge);
        }
        return _dice.UsualFor(type);
    }

    SceneDice _dice;
    std::vector<const Type*> _parts;
    bool _longLists = false;
    int _longTextsLeft = 0;
    bool _extremes = false;
    bool _largePictures = false;
    bool _media = false;
    int _depth = 0;
    int _children = 0;
    const std::pair<const Type*, std::string>* _shared = nullptr;
};

/// Plays scenes whose content is large in size rather than in its loops: none may crash, take
/// seconds for a frame or hold gigabytes. Errors may be logged where content asks for too much.
class RandomlySized : public Operated<RenderTest>, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr int kScenes = 8;
    static constexpr int kFrames = 12;

    RandomlySized() : Operated<RenderTest>(RegisterAppTypes) {
        WriteAsset(kLargePicturePath, LargePng());
        WriteAsset(kSlowSoundPath, test::MakeVideo(20, 1));
    }

    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            watch.BetweenFrames();
        }
    }

    SceneWatch watch{SceneWatch::kUsualLimit, {.depth = kDeepTree + 30}};
};

TEST_P(RandomlySized, NoSizeOfContentCrashesStallsOrFillsTheApp) {
    const char* only = std::getenv("ORVANTA_RANDOM_SEED");
    for (int i = 0; i < kScenes; ++i) {
        const unsigned seed = GetParam() * kScenes + i;
        // ORVANTA_RANDOM_SEED=N plays only that scene, and prints it, to replay a failure.
        if (only && std::stoul(only) != seed) {
            continue;
        }
        SizedScene scene(seed);
        const std::string description = fmt::format("seed {}: {}", seed, scene.Describe());
        SCOPED_TRACE(description);
        if (only) {
            fmt::print("{}\n", description);
        }
        watch.Begin(description);
        Load(scene.File());
        Play(kFrames);
        scene.CallEverything();
        Play(kFrames);
        TapAt({kWidth / 2, kHeight / 2});
        Load("[]");
        watch.End();
        log.TakeErrors();
    }
    WatchTheQuit(watch, *this, GetParam() * kScenes + kScenes - 1);
}

INSTANTIATE_TEST_SUITE_P(, RandomlySized, testing::Range(0u, MutationRounds(8)),
                         [](const auto& test) { return fmt::format("Scenes{}", test.param); });

}
}
