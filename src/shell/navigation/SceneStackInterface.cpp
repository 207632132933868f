/*
 * Builds the stack entry for each chapter and hands it to SceneStack, which records it and loads
 * its scene. The GetSceneData functions only make entries, the static Load functions push them,
 * and the queries read the entry on top. Several chapters share one scene, so the entry's own
 * fields, not its scene name, tell the scene which chapter to show. No state is kept here: the
 * history belongs to the SceneStack singleton, looked up anew on every call.
 */
#include "shell/navigation/SceneStackInterface.h"

#include "platform/reflect/TypeBuilder.h"
#include "shell/navigation/SceneStack.h"

namespace orvanta {

namespace {

// The start and update names are used both to make entries and to recognise them in IsCurrent, so
// the two uses cannot drift apart.
constexpr const char* kStartScene = "start";
constexpr const char* kHouseScene = "24h";
constexpr const char* kUpdateScene = "updateCheck";
// In minutes, the unit of TimeFrom and TimeTo: 24 * kHour is 1440, the end of the day.
constexpr int kHour = 60;

enum class Back { Hidden, Shown };

// Fills only the fields that every entry has; those of a derived entry keep their defaults until
// the caller sets them. The back button is shown unless the caller says Hidden, as the start and
// overview entries do.
template <class Entry = SceneData>
std::shared_ptr<Entry> MakeEntry(const char* scene, const std::string& header,
                                 Back back = Back::Shown) {
    auto entry = std::make_shared<Entry>();
    entry->SceneName = scene;
    entry->UIHeader = header;
    entry->HasBackButton = back == Back::Shown;
    return entry;
}

// The entry is built before the stack is looked up; without a stack it is simply released.
void Push(std::shared_ptr<SceneData> entry) {
    if (auto* stack = SceneStack::Instance()) {
        stack->Push(std::move(entry));
    }
}

// Compares scene names alone, which is enough only where a scene serves a single chapter. The
// house chapters all carry "24h" and have to be told apart by their Type.
bool IsCurrent(std::string_view scene) {
    const SceneData* entry = SceneStackInterface::GetCurrentSceneData();
    return entry && entry->SceneName == scene;
}

}

// Both requests count when the stack compares entries: a start entry with reload, pushed onto one
// without, is added as a second entry instead of taking its place.
std::shared_ptr<SceneDataStart> SceneStackInterface::GetSceneDataStart(bool reload,
                                                                       bool additional) {
    auto entry = MakeEntry<SceneDataStart>(kStartScene, "SCENE_START", Back::Hidden);
    entry->RequestResourceReload = reload;
    entry->RequestAdditionalScenes = additional;
    return entry;
}

// Type is left at its default, Main, which is the value that IsOverviewScene looks for.
std::shared_ptr<SceneDataHouse> SceneStackInterface::GetSceneDataOverview() {
    return MakeEntry<SceneDataHouse>(kHouseScene, "SCENE_OVERVIEW", Back::Hidden);
}

std::shared_ptr<SceneData24h> SceneStackInterface::GetSceneData24h() {
    return GetSceneData24h(0, 24 * kHour, "SCENE_24H", SceneDataHouseType::TwentyFourHour);
}

// The times are stored as given, in minutes of the day. An entry made with the type Main would
// pass for the overview in IsOverviewScene, so a 24h chapter needs one of the other types.
std::shared_ptr<SceneData24h> SceneStackInterface::GetSceneData24h(int from, int to,
                                                                   const std::string& header,
                                                                   SceneDataHouseType type) {
    auto entry = MakeEntry<SceneData24h>(kHouseScene, header);
    entry->Type = type;
    entry->TimeFrom = from;
    entry->TimeTo = to;
    return entry;
}

std::shared_ptr<SceneData24h> SceneStackInterface::GetSceneData24hSub1() {
    return GetSceneData24h(10 * kHour, 12 * kHour, "SCENE_24H_1",
                           SceneDataHouseType::TwentyFourHourSub1);
}

// From 20:00 to 22:00, stored as 1200 and 1320.
std::shared_ptr<SceneData24h> SceneStackInterface::GetSceneData24hSub2() {
    return GetSceneData24h(20 * kHour, 22 * kHour, "SCENE_24H_2",
                           SceneDataHouseType::TwentyFourHourSub2);
}

std::shared_ptr<SceneDataHouse> SceneStackInterface::GetSceneDataBasement() {
    auto entry = MakeEntry<SceneDataHouse>(kHouseScene, "SCENE_BASEMENT");
    entry->Type = SceneDataHouseType::Basement;
    return entry;
}

// All products share the scene "product". Opening Module and then BatteryMain gives two entries,
// since ProductType differs, while opening Module twice in a row leaves one.
std::shared_ptr<SceneDataProduct> SceneStackInterface::GetSceneDataProduct(EProductType product) {
    auto entry = MakeEntry<SceneDataProduct>("product", "SCENE_PRODUCT");
    entry->ProductType = product;
    return entry;
}

// The scene name here, like the module configurator's below, must equal its text in
// SceneStack::AssetBundleScenes; otherwise RequestScene would ask the platform for the scene
// instead of the bundle loader.
std::shared_ptr<SceneData> SceneStackInterface::GetSceneDataBatteryConfigurator() {
    return MakeEntry("batteryconfigurator", "SCENE_BATTERY_CONFIGURATOR");
}

std::shared_ptr<SceneData> SceneStackInterface::GetSceneDataModuleConfigurator() {
    return MakeEntry("moduleconfigurator", "SCENE_MODULE_CONFIGURATOR");
}

std::shared_ptr<SceneData> SceneStackInterface::GetSceneDataUpdate() {
    return MakeEntry(kUpdateScene, "SCENE_UPDATE");
}

void SceneStackInterface::LoadStartSceneStatic(bool reload, bool additional) {
    Push(GetSceneDataStart(reload, additional));
}

void SceneStackInterface::LoadOverviewSceneStatic() {
    Push(GetSceneDataOverview());
}

void SceneStackInterface::LoadUpdateSceneStatic() {
    Push(GetSceneDataUpdate());
}

void SceneStackInterface::Load24hMainSceneStatic() {
    Push(GetSceneData24h());
}

void SceneStackInterface::Load24hSceneStatic(int from, int to, const std::string& header,
                                             SceneDataHouseType type) {
    Push(GetSceneData24h(from, to, header, type));
}

void SceneStackInterface::Load24hSub1SceneStatic() {
    Load24hSceneStatic(18 * kHour, 20 * kHour, "SCENE_24H_1",
                       SceneDataHouseType::TwentyFourHourSub1);
}

void SceneStackInterface::Load24hSub2SceneStatic() {
    Push(GetSceneData24hSub2());
}

void SceneStackInterface::LoadHouseBasementSceneStatic() {
    Push(GetSceneDataBasement());
}

void SceneStackInterface::LoadProductStatic(EProductType product) {
    Push(GetSceneDataProduct(product));
}

void SceneStackInterface::LoadBatteryConfiguratorSceneStatic() {
    Push(GetSceneDataBatteryConfigurator());
}

void SceneStackInterface::LoadModuleConfiguratorSceneStatic() {
    Push(GetSceneDataModuleConfigurator());
}

// The stack shares ownership of the entry, so the pointer should not be kept across a push, pop or
// clear. It is null without a stack, with an empty one, or when the top entry itself is null.
SceneData* SceneStackInterface::GetCurrentSceneData() {
    const auto* stack = SceneStack::Instance();
    return stack ? stack->CurrentSceneData() : nullptr;
}

bool SceneStackInterface::IsStartScene() {
    return IsCurrent(kStartScene);
}

bool SceneStackInterface::IsUpdateScene() {
    return IsCurrent(kUpdateScene);
}

bool SceneStackInterface::IsOverviewScene() {
    // A dynamic_cast of null gives null, so a missing entry answers false just as an entry of
    // another kind does.
    const auto* house = dynamic_cast<SceneDataHouse*>(GetCurrentSceneData());
    return house && house->Type == SceneDataHouseType::Main;
}

void SceneStackInterface::Pop() {
    auto* stack = SceneStack::Instance();
    if (!stack) {
        return;
    }
    stack->Pop();
    // Popping the last entry loads nothing, because no top is left to name a scene, so the
    // overview is pushed to fill the gap. The list is read after the pop's listeners have run: if
    // one of them has refilled it, the overview is not added.
    if (stack->SceneStackList().empty()) {
        LoadOverviewSceneStatic();
    }
}

// The shown scene stays as it is, but until the next push there is no current entry and the three
// scene queries answer false.
void SceneStackInterface::Clear() {
    if (auto* stack = SceneStack::Instance()) {
        stack->Clear();
    }
}

void SceneStackInterface::PushSceneOverview() {
    if (auto* stack = SceneStack::Instance()) {
        // The scene on screen stays while the overview becomes the top entry. A chapter pushed
        // afterwards lies above it, so that going back from there leads to the overview.
        stack->PushDebug(GetSceneDataOverview());
    }
}

// The names are texts of their own, so renaming a method does not rename its handler.
// Load24hMainScene and Load24hMainSceneStatic are two names for the same push.
void SceneStackInterface::Describe(platform::TypeBuilder<SceneStackInterface>& type) {
    type.Property("IsStartScene", &SceneStackInterface::IsStartScene)
        .Property("IsUpdateScene", &SceneStackInterface::IsUpdateScene)
        .Property("IsOverviewScene", &SceneStackInterface::IsOverviewScene)
        .Handler("Pop", &SceneStackInterface::Pop)
        .Handler("Clear", &SceneStackInterface::Clear)
        .Handler("PushSceneOverview", &SceneStackInterface::PushSceneOverview)
        .Handler("LoadOverviewScene", &SceneStackInterface::LoadOverviewScene)
        .Handler("LoadUpdateScene", &SceneStackInterface::LoadUpdateScene)
        .Handler("Load24hMainScene", &SceneStackInterface::Load24hMainScene)
        .Handler("Load24hMainSceneStatic", &SceneStackInterface::Load24hMainSceneStatic)
        .Handler("Load24hSub1Scene", &SceneStackInterface::Load24hSub1Scene)
        .Handler("Load24hSub2Scene", &SceneStackInterface::Load24hSub2Scene)
        .Handler("LoadHouseBasementScene", &SceneStackInterface::LoadHouseBasementScene)
        .Handler("LoadProduct", &SceneStackInterface::LoadProduct)
        .Handler("LoadBatteryConfiguratorScene", &SceneStackInterface::LoadBatteryConfiguratorScene)
        .Handler("LoadModuleConfiguratorScene", &SceneStackInterface::LoadModuleConfiguratorScene);
}

}
