#pragma once

#include "platform/scene/Component.h"
#include "resources/EProductType.h"
#include "shell/navigation/SceneData.h"

#include <memory>
#include <string>

namespace orvanta {

/// Knows the app's chapters. The static operations serve code, the others scene wiring; all of
/// them do nothing once the scene stack is gone.
class SceneStackInterface final : public platform::Component {
public:
    static std::shared_ptr<SceneDataStart> GetSceneDataStart(bool reload, bool additional);
    static std::shared_ptr<SceneDataHouse> GetSceneDataOverview();
    static std::shared_ptr<SceneData24h> GetSceneData24h();
    static std::shared_ptr<SceneData24h> GetSceneData24h(int from, int to,
                                                         const std::string& header,
                                                         SceneDataHouseType type);
    /// Its window is not the one that Load24hSub1SceneStatic opens.
    static std::shared_ptr<SceneData24h> GetSceneData24hSub1();
    static std::shared_ptr<SceneData24h> GetSceneData24hSub2();
    static std::shared_ptr<SceneDataHouse> GetSceneDataBasement();
    static std::shared_ptr<SceneDataProduct> GetSceneDataProduct(EProductType product);
    static std::shared_ptr<SceneData> GetSceneDataBatteryConfigurator();
    static std::shared_ptr<SceneData> GetSceneDataModuleConfigurator();
    static std::shared_ptr<SceneData> GetSceneDataUpdate();

    static void LoadStartSceneStatic(bool reload, bool additional);
    static void LoadOverviewSceneStatic();
    static void LoadUpdateSceneStatic();
    static void Load24hMainSceneStatic();
    static void Load24hSceneStatic(int from, int to, const std::string& header,
                                   SceneDataHouseType type);
    static void Load24hSub1SceneStatic();
    static void Load24hSub2SceneStatic();
    static void LoadHouseBasementSceneStatic();
    static void LoadProductStatic(EProductType product);
    static void LoadBatteryConfiguratorSceneStatic();
    static void LoadModuleConfiguratorSceneStatic();

    static SceneData* GetCurrentSceneData();
    static bool IsStartScene();
    static bool IsUpdateScene();
    /// The house scene serves five chapters, of which this is one.
    static bool IsOverviewScene();

    /// The back button. It lands on the overview when no entry is left.
    void Pop();
    void Clear();
    /// Records the overview without loading it.
    void PushSceneOverview();

    void LoadOverviewScene() { LoadOverviewSceneStatic(); }
    void LoadUpdateScene() { LoadUpdateSceneStatic(); }
    void Load24hMainScene() { Load24hMainSceneStatic(); }
    void Load24hSub1Scene() { Load24hSub1SceneStatic(); }
    void Load24hSub2Scene() { Load24hSub2SceneStatic(); }
    void LoadHouseBasementScene() { LoadHouseBasementSceneStatic(); }
    void LoadProduct(EProductType product) { LoadProductStatic(product); }
    void LoadBatteryConfiguratorScene() { LoadBatteryConfiguratorSceneStatic(); }
    void LoadModuleConfiguratorScene() { LoadModuleConfiguratorSceneStatic(); }

    static void Describe(platform::TypeBuilder<SceneStackInterface>& type);
};

}
