/*
 * Works out which page the user is on and reports it to the page view model. Scene loads yield the
 * path of the scene stack, and presses yield that path with the pressed element's identifier
 * added. Both go through Normalised and then Report, which drops a path that the whitelist does
 * not allow. The last scene path is remembered to tell a step forward from a step back.
 */
#include "shell/tracking/PageViewListener.h"

#include "content_framework/localisation/UILocalisedText.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/base/Enum.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Strings.h"
#include "platform/ui/controls/Button.h"
#include "shell/navigation/SceneData.h"
#include "shell/navigation/SceneStack.h"
#include "shell/product/ArgumentManager.h"
#include "shell/tracking/SendModels.h"

#include <algorithm>
#include <utility>

namespace orvanta {

namespace {

// Gives titles and paths one spelling before they are compared or reported: "C-Tier1-Gallery"
// becomes "c_tier1_gallery".
std::string Normalised(std::string_view text) {
    return platform::Strings::ToLower(platform::Strings::Replace(text, "-", "_"));
}

}

void PageViewListener::Initialize(PageViewModel* model, InputProcessor* input) {
    _model = model;
    SceneStackInst = SceneStack::Instance();
    platform::Scenes::Loaded().AddOnce(this, &PageViewListener::HandleSceneChanged);
    if (SceneStackInst) {
        SceneStackInst->SceneStackChanged().AddOnce(this,
                                                    &PageViewListener::HandleSceneStackChanged);
    }
    ListenTo(input);
}

void PageViewListener::Removed() {
    platform::Scenes::Loaded().RemoveAll(this);
    if (SceneStackInst) {
        SceneStackInst->SceneStackChanged().RemoveAll(this);
    }
    // This override replaces the base version, so the presses have to be given up by an explicit
    // call.
    PressListener::Removed();
}

void PageViewListener::UpdateSceneName(const std::string& title, const std::string& location,
                                       const std::string& page) {
    if (_model) {
        _model->UpdateMultipleValuesAtOnce(title, location, page);
    }
}

// The special kinds of entry are tried first and named by kind or enum value; others use their
// scene name, and null gives "unknown_scene".
std::string PageViewListener::GetSceneTitle(const SceneData* entry) {
    if (dynamic_cast<const SceneDataStart*>(entry)) {
        return "start";
    }
    if (const auto* house = dynamic_cast<const SceneDataHouse*>(entry)) {
        return EnumName(house->Type);
    }
    if (const auto* product = dynamic_cast<const SceneDataProduct*>(entry)) {
        return EnumName(product->ProductType);
    }
    return entry ? entry->SceneName : _fallbackScene;
}

std::string PageViewListener::GetCurentDocumentPath() const {
    std::vector<std::string> titles;
    if (SceneStackInst) {
        for (const auto& entry : SceneStackInst->SceneStackList()) {
            titles.push_back(GetSceneTitle(entry.get()));
        }
    }
    return "/" + platform::Strings::Join(titles, "/");
}

SceneData* PageViewListener::CurrentEntry() const {
    return SceneStackInst ? SceneStackInst->CurrentSceneData() : nullptr;
}

void PageViewListener::HandleSceneChanged() {
    const std::string page = Normalised(GetCurentDocumentPath());
    // The new path is stored in any case and the old one compared with it. From
    // "/start/house/product" back to "/start/house" the old path starts with the new one, so
    // nothing is reported; the same holds for a reload. From "/start" to "/start/house" it does
    // not, and the page is reported.
    if (!std::exchange(_lastScenePath, page).starts_with(page)) {
        Report(Normalised(GetSceneTitle(CurrentEntry())), page);
    }
}

void PageViewListener::HandleSceneStackChanged() {
    if (!CurrentEntry()) {
        // An empty path starts with no page, so the next scene load is reported even if it lies on
        // the former path.
        _lastScenePath.clear();
    }
}

void PageViewListener::HandlePress(const Hits& hits) {
    if (const std::string step = Normalised(IdentifierOf(hits)); !step.empty()) {
        Report(step, Normalised(GetCurentDocumentPath()) + "/" + step);
    }
}

std::string PageViewListener::IdentifierOf(const Hits& hits) {
    // The order of these searches sets the priority: a TrackingId anywhere among the hits wins
    // over an ArgumentButton or a button lying above it.
    if (const auto* tracked = FirstAmong<TrackingId>(hits)) {
        return tracked->Id();
    }
    if (const auto* argument = FirstAmong<ArgumentButton>(hits)) {
        return argument->Text() ? argument->Text()->ID() : "";
    }
    const auto* button = FirstAmong<platform::Button>(hits);
    if (!button) {
        return "";
    }
    platform::SceneObject& object = button->Owner();
    const bool byCaption = std::ranges::count(staticButtons, object.Name()) > 0;
    const auto* caption = byCaption ? object.GetComponentInChildren<UILocalisedText>() : nullptr;
    // A listed button without a localised caption still falls back to its object name.
    return caption ? caption->ID() : object.Name();
}

void PageViewListener::Report(const std::string& title, const std::string& page) {
    if (_whitelist.Allows(page)) {
        UpdateSceneName(title, _defaultLocation, page);
    }
}

void TrackingId::Describe(platform::TypeBuilder<TrackingId>& type) {
    type.Field("_id", &TrackingId::_id).Property("Id", &TrackingId::Id, &TrackingId::SetId);
}

}
