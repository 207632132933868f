/*
 * Creates and deletes GL objects through a table of functions, and remembers the window generation
 * each was made in. When the generation has moved on, the name reads as zero and nothing is
 * deleted, because the same number may by then belong to an object of the new context.
 */
#include "platform/render/gl/GlObject.h"

#include "platform/window/Window.h"

#include <GLES3/gl3.h>

#include <iterator>
#include <utility>

namespace orvanta::platform {

namespace {

struct Calls {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

Calls CallsFor(GlObject::Kind kind) {
    // Indexed by Kind, so the rows must keep the order of that enum.
    static const Calls kCalls[] = {
        {glGenTextures, glDeleteTextures},
        {glGenBuffers, glDeleteBuffers},
        {glGenVertexArrays, glDeleteVertexArrays},
        {glGenFramebuffers, glDeleteFramebuffers},
        {glGenRenderbuffers, glDeleteRenderbuffers},
        {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
         [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
    };
    return kCalls[static_cast<int>(kind)];
}

int liveCount = 0;

}

GlObject::GlObject(Kind kind) : _kind(kind), _generation(Window::Generation()) {
    if (_generation != 0) {
        CallsFor(_kind).create(1, &_name);
        ++liveCount;
    }
}

GlObject::GlObject(GlObject&& other) noexcept {
    *this = std::move(other);
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    // Swapping leaves the old object with the source of the move, whose destructor then releases
    // it.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_generation, other._generation);
    return *this;
}

GlObject::~GlObject() {
    // Counted down even if the context has gone, to match the constructor's count.
    if (_generation != 0) {
        --liveCount;
    }
    if (*this) {
        CallsFor(_kind).destroy(1, &_name);
    }
}

unsigned GlObject::Name() const {
    return _generation == Window::Generation() ? _name : 0;
}

int GlObject::LiveCount() {
    return liveCount;
}

}
