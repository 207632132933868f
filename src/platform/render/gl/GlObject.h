#pragma once

namespace orvanta::platform {

/// Owns one object of the graphics context. It reads as empty once that context has gone, so
/// assets may outlive the window and upload themselves again for the next one.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned Name() const;
    explicit operator bool() const { return Name() != 0; }

    static int LiveCount();

private:
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    int _generation = 0;
};

}
