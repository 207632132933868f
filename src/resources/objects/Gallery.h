#pragma once

#include "resources/registry/ResourceObject.h"

namespace orvanta {

enum class EGalleryType { Image = 0, Video = 1 };

/// A picture or a video. All three are text IDs, so each language names its own file.
class GalleryItem {
public:
    const OptionalText& Path() const { return _path; }
    const OptionalText& Title() const { return _title; }
    const OptionalText& Link() const { return _link; }

    static constexpr std::array VideoExtensions = {".dv",   ".m4v", ".mov", ".mp4",  ".mpg",
                                                   ".mpeg", ".ogv", ".vp8", ".webm", ".avi"};
    /// By the extension of the current language's file.
    EGalleryType Type() const;

    static void Describe(platform::TypeBuilder<GalleryItem>& type);

private:
    OptionalText _path;
    OptionalText _title;
    OptionalText _link;
};

class Gallery {
public:
    const OptionalText& ID() const { return _id; }
    const std::vector<GalleryItem>& Items() const { return _items; }

    /// Adds the file of each item in each language.
    void AddFilesTo(ResourceObject::ExternalResources& links) const;

    static void Describe(platform::TypeBuilder<Gallery>& type);

private:
    OptionalText _id;
    std::vector<GalleryItem> _items;
};

}
