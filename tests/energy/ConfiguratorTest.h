#pragma once

#include "content_framework/localisation/LocalisationManager.h"
#include "energy/EnergyTypes.h"
#include "platform/base/Folders.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Text.h"
#include "resources/registry/ResourceManager.h"
#include "support/RuntimeTest.h"

namespace orvanta {

/// A runtime that speaks English and German, for scenes whose texts are children of "Screen".
class ConfiguratorTest : public RuntimeTest {
protected:
    ConfiguratorTest() : RuntimeTest(RegisterEnergyTypes) {
        LanguageList languages;
        for (const char* id : {"en", "de"}) {
            languages.push_back(std::make_shared<LocalisationLanguage>(
                id, id, nullptr, LocalisationLanguage::Texts()));
        }
        LocalisationManager::Instance()->SetLanguages(languages);
        LocalisationManager::Instance()->SetLanguage("en", true);
    }

    /// Puts a resource file into the content folder and has it read.
    void Install(const ResourceSourceDefinition& source, const std::string& json) {
        platform::WriteFileAtomically(platform::Folders::Data() / "content" / source.Path, json);
        ResourceManager::Instance()->AddSource(source);
        Add<platform::Component>().StartRoutine(
            ResourceManager::Instance()->VerifyResources(std::make_shared<ResourceVerifyReport>()));
    }

    /// The texts of those names, with blanks between them.
    std::string Texts(std::initializer_list<std::string> names) {
        std::string joined;
        for (const std::string& name : names) {
            joined += (joined.empty() ? "" : " ") + Get<platform::Text>("Screen/" + name).Content();
        }
        return joined;
    }

    std::vector<std::string> ShownCopies(std::string_view root) {
        std::vector<std::string> names;
        for (const platform::SceneObject* object : Find(root).Hierarchy(platform::Inactive::Skip)) {
            if (object->Name().find('_') != std::string::npos) {
                names.push_back(object->Name());
            }
        }
        return names;
    }

    /// Gives the configured thing that size, in its own two dimensions.
    virtual void Resize(int first, int second) = 0;

    /// Where the screen's handle stands once the configured thing has that size.
    Vector2 HandleAt(int first, int second) {
        Resize(first, second);
        Step();
        return HandlePosition();
    }

    /// The middle of the screen's handle, in pixels.
    Vector2 HandlePosition() {
        const auto& corners = Get<platform::RectTransform>("Screen/Handle").WorldCorners();
        return Rect::FromMinMax(corners[0], corners[2]).Center();
    }

    /// Takes the screen's handle with a finger through those points, and reads `seen` at each.
    std::vector<std::string> DragHandle(const std::vector<Vector2>& points,
                                        const std::function<std::string()>& seen) {
        using platform::InputQueue;
        Vector2 finger = HandlePosition();
        InputQueue::TouchBegin(0, finger);
        Step();
        std::vector<std::string> readings;
        for (const Vector2& point : points) {
            for (int frame = 1; frame <= 5; ++frame) {
                InputQueue::TouchMove(0, glm::mix(finger, point, frame / 5.0f));
                Step();
            }
            finger = point;
            readings.push_back(seen());
        }
        InputQueue::TouchEnd(0, finger);
        Step(2);
        return readings;
    }

    void ExpectAt(std::string_view path, Vector3 position) {
        EXPECT_LT(glm::distance(Find(path).GetTransform().Position(), position), 1e-4f) << path;
    }
};

}
