/*
 * Gives the widget tests their common ground. The constructor registers the UI types and lets
 * scene queries ask the UI raycaster whether the pointer is blocked; the camera scene and the two
 * languages are there for tests that ask for them.
 */
#pragma once

#include "content_framework/localisation/LocalisationManager.h"
#include "input_camera/SceneQueries.h"
#include "support/Operated.h"
#include "ui/UiTypes.h"
#include "ui/blocking/UIRaycaster.h"

namespace orvanta {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public Operated<> {
protected:
    /// At the origin, looking along +z; 10 metres away the view is 20 metres high.
    static constexpr char kFixedCamera[] = R"(
        {"name": "Camera", "components": {"Camera": {"FieldOfView": 90}, "NullCameraController": {}}},
        {"components": {"CameraManagerInterface": {"_cameraControllers": ["Camera"], "_cameraControllerMain": "Camera"}}})";

    UiTest() : Operated(RegisterUiTypes) {
        SceneQueries::BindPointerOverBlockable(&UIRaycaster::IsPointerBlocked);
    }

    /// German and English, with German current.
    static void SetUpLanguages() {
        using Texts = LocalisationLanguage::Texts;
        LocalisationManager::Instance()->SetLanguages(
            {std::make_shared<LocalisationLanguage>(
                 "en", "English", nullptr, Texts{{"A", "Roof"}, {"B", "Car"}, {"C", "Sun"}}),
             std::make_shared<LocalisationLanguage>(
                 "de", "Deutsch", nullptr, Texts{{"A", "Dach"}, {"B", "Wagen"}, {"C", "Sonne"}})});
        // German is chosen only after both languages are in place, so text ID C then reads "Sonne"
        // and not "Sun".
        LocalisationManager::Instance()->SetLanguage("de", false);
    }
};

}
