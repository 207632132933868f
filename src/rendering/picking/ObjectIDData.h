#pragma once

#include "platform/render/objects/Renderer.h"
#include "platform/render/texture/Texture2D.h"

#include <memory>

namespace orvanta {

struct ObjectIDData {
    /// Something that can be picked: what is drawn for it, and what a pick answers.
    class ObjectIDTag {
    public:
        using RendererList = std::vector<Ref<platform::Renderer>>;

        ObjectIDTag() = default;
        explicit ObjectIDTag(platform::Component* reference, RendererList renderers = {})
            : _componentReference(reference), _renderers(std::move(renderers)) {}

        Color ColorID() const { return _colorID; }
        void SetColorID(Color color) { _colorID = color; }
        int ColorHash() const { return KeyOf(_colorID); }
        platform::Component* ComponentReference() const { return _componentReference; }
        platform::Texture2D* TextureMask() const { return _textureMask; }
        /// Without any of its own, it takes the one beside its component.
        const RendererList& Renderers();

        void Merge(ObjectIDTag& other);
        std::string PrintInfo();

        static void Describe(platform::TypeBuilder<ObjectIDTag>& type);

    private:
        Color _colorID;
        Ref<platform::Component> _componentReference;
        RendererList _renderers;
        Shared<platform::Texture2D> _textureMask;
    };

    /// Black gives 0, which stands for nothing.
    static int KeyOf(Color color);
};

/// Shared: whoever adds a tag, the manager and the drawing pass all hold the same one.
using ObjectIDTags = std::vector<std::shared_ptr<ObjectIDData::ObjectIDTag>>;

}
