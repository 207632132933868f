#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace orvanta {

/// Opens the file browser with a file selected, where the system has that browser; at most once a
/// frame, for the first file asked for in it.
class ShowInExplorer final : public platform::Component {
public:
    static void ShowInExplorerStatic(const std::string& filePath);

    void Show(const std::string& filePath) { ShowInExplorerStatic(filePath); }
    void ShowDelayed(const std::string& filePath) { ShowDelayed(filePath, _frameDelay); }
    void ShowDelayed(const std::string& filePath, int delay);

    static void Describe(platform::TypeBuilder<ShowInExplorer>& type);

private:
    static Routine ShowAfter(std::string filePath, int frames);

    int _frameDelay = 1;
};

}
