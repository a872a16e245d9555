/*
 * Pairs a framebuffer to draw into with a texture to read from. With one sample they share their
 * pixels. With more, drawing goes to a multisampled buffer, NoteDrawn gathers the box that was
 * touched, and Resolved copies that box into the texture. Drawing that is not noted is therefore
 * missing from the texture. Resolved, Read and ShowInWindow can leave other framebuffers bound, so
 * Bind has to come again before more is drawn.
 */
#include "engine/render/device/Surface.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/render/device/Pixels.h"

namespace huevella {
namespace {

GLuint BindNewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

void ClearTo(Pixel pixel) {
    // The colour goes through bytes and back, so it is already premultiplied and rounded here.
    glClearColor(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Blit(const Rect& from, const Rect& to, GLenum filter) {
    const glm::ivec4 source(from.min, from.max);
    const glm::ivec4 target(to.min, to.max);
    glBlitFramebuffer(source.x, source.y, source.z, source.w, target.x, target.y, target.z,
                      target.w, GL_COLOR_BUFFER_BIT, filter);
}

}  // namespace

Surface::Surface(Vec2i size, int samples) : size(size), texture(size, Filter::Smooth) {
    plain = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    if (samples > 1) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        samples = std::min(samples, most);
        multisampled = BindNewFramebuffer();
        colorStorage = AttachStorage(GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
    }
    // This goes to the framebuffer bound last, the one that is drawn into. Its sample count must
    // agree with that of the colours, and 0 means no multisampling.
    stencilStorage =
        AttachStorage(GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT, multisampled ? samples : 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics device cannot draw an image of that size");
    }
    // New storage has undefined pixels, and clearing needs the surface bound and no scissor.
    Bind();
    Clear(TRANSPARENT);
}

Surface::~Surface() {
    if (!IsLive()) return;
    // OpenGL ignores the name 0, so a surface without multisampling needs no case of its own.
    for (GLuint framebuffer : {plain, multisampled}) glDeleteFramebuffers(1, &framebuffer);
    for (GLuint storage : {colorStorage, stencilStorage}) glDeleteRenderbuffers(1, &storage);
}

unsigned Surface::AttachStorage(unsigned format, unsigned attachment, int samples) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

void Surface::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, DrawnFramebuffer());
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
}

void Surface::Clear(Color color) {
    ClearTo(Premultiplied(color));
    if (!multisampled) return;

    // Clearing both is far cheaper than resolving all of it later.
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    ClearTo(Premultiplied(color));
    // The caller goes on drawing, so the multisampled framebuffer has to be bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
    unresolved.reset();
}

void Surface::NoteDrawn(const Rect& pixels) {
    if (!multisampled) return;
    // There is a single box, so what lies between two distant drawings is copied too.
    if (!unresolved) unresolved = pixels;
    unresolved->Include(pixels);
}

TextureRegion Surface::Resolved() {
    if (unresolved) {
        // A scissor would cut the copy short.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain);
        // Blit drops fractions, so the box is widened first: 10.4 to 20.2 becomes 10 to 21. OpenGL
        // ES also demands the same box on both sides when it resolves samples.
        const Rect box = WholePixelsAround(*unresolved);
        Blit(box, box, GL_NEAREST);
        unresolved.reset();
    }
    return {texture.Name()};
}

Bitmap Surface::Read() {
    Resolved();
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// This reads the texture as it stands, so a multisampled surface must be resolved beforehand.
void Surface::ShowInWindow(const Rect& box) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The whole window is cleared, which leaves the black around the box.
    ClearTo({0, 0, 0, 255});
    Blit(Box(), box, box.Size() == Vec2(size) ? GL_NEAREST : GL_LINEAR);
}

}  // namespace huevella
