#include "update/UpdateTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "shell/ShellTypes.h"
#include "update/check/UpdateAvailableCheck.h"
#include "update/check/UpdateCheckInterface.h"
#include "update/check/UpdateServerSelection.h"
#include "update/flow/LastUpdateInfo.h"
#include "update/flow/SceneStackUpdateMod.h"
#include "update/flow/UpdateLogic.h"
#include "update/install/ContentInfoStore.h"
#include "update/install/UpdateClients.h"
#include "update/install/UpdateEventWrappers.h"
#include "update/proxy/ApplicationProxyInterface.h"
#include "update/proxy/ApplicationProxyStore.h"
#include "update/screens/AppWebRequestTester.h"
#include "update/screens/DisplayChangeList.h"
#include "update/screens/ProxyPopup.h"
#include "update/screens/ProxyPreferences.h"
#include "update/screens/UIUpdateListItem.h"
#include "update/screens/UpdatePanel.h"
#include "update/screens/UpdatePopup.h"
#include "update/screens/UpdateServerSelectionUI.h"
#include "update/screens/UpdateSettingsEntry.h"

namespace orvanta {

void RegisterUpdateTypes(platform::TypeRegistry& types) {
    RegisterShellTypes(types);

    types.Add<UpdateAvailableCheck>()
        .Add<UpdateAvailableCheckInterface>()
        .Add<UpdateCheckInterface>()
        .Add<UpdateServerSelection>();

    types.Add<LastUpdateInfo>()
        .Add<ChapterUpdate>()
        .Add<SceneStackUpdateMod>()
        .Add<UpdateLogic>()
        .Add<UpdateLogicInterface>();

    types.Add<ContentInfoStore>()
        .Add<UpdateClient2>()
        .Add<UpdateClient3>()
        .Add<UpdateOperationDataArgumentEventWrapper>()
        .Add<UpdateProcessDataArgumentEventWrapper>();

    types.Add<ApplicationProxyInterface>().Add<ApplicationProxyStore>();

    types.Add<AppWebRequestTester>()
        .Add<DisplayChangeList>()
        .Add<ProxyPopup>()
        .Add<ProxyPreferences>()
        .Add<UIUpdateListItem>()
        .Add<UpdatePanel>()
        .Add<UpdatePopup>()
        .Add<UpdatePopupParentPlaceholder>()
        .Add<UpdateServerSelectionUI>()
        .Add<UpdateSettingsEntry>()
        .Add<UpdateSettingsEntryInterface>();
}

}
