#include "engine/render/Gpu.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

using MaskStep = DrawList::MaskStep;
using Shading = DrawList::Shading;

/// The padding between the sprites of an atlas keeps them apart down to this level.
constexpr int LastMipmapLevel = 2;

constexpr std::string_view VertexShader = R"(#version 300 es
uniform vec4 toClipSpace;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexEdge;
out vec2 uv;
out vec4 color;
out float edge;
void main() {
    uv = vertexUv;
    color = vertexColor;
    edge = vertexEdge;
    gl_Position = vec4(position * toClipSpace.xy + toClipSpace.zw, 0.0, 1.0);
})";

constexpr std::string_view FragmentShaderStart = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
in vec2 uv;
in vec4 color;
in float edge;
out vec4 result;
void main() {
)";

constexpr std::string_view DrainingCode = "float light = mix(dot(result.rgb, vec3(0.3, 0.59, 0.11)), result.a, 0.2);"
                                          "result.rgb = mix(light * vec3(1.0, 0.92, 0.84), result.rgb, 0.1);";

std::string_view ShadingCode(const DrawList::Batch& batch) {
    if (batch.state.shading == Shading::Plain) {
        return "result = color;";
    }
    if (batch.state.shading == Shading::DistanceField) {
        return "float field = texture(image, uv).a;"
               "float slope = max(length(vec2(dFdx(field), dFdy(field))), 0.0001);"
               "result = color * clamp((field - edge) / slope + 0.5, 0.0, 1.0);";
    }
    // The bias keeps to the sharper level for as long as bilinear filtering reads all of its texels.
    return batch.shrunk ? "result = texture(image, uv, -0.5) * color;" : "result = texture(image, uv) * color;";
}

void AttachShader(GLuint program, GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram(std::string_view fragmentShader) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, VertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("Cannot build a shader: {}", reason.data()));
    }
    return program;
}

GLuint CreateSampler(GLint minification) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minification);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

void CreateVertexBuffers() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    using PixelVertex = DrawList::PixelVertex;
    const auto describe = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(PixelVertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(PixelVertex, position));
    describe(1, 2, GL_FLOAT, offsetof(PixelVertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(PixelVertex, color));
    describe(3, 1, GL_FLOAT, offsetof(PixelVertex, edge));
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// A pixel's stencil value is the number of nested masks that it is inside.
void ApplyMask(const DrawList::State& state) {
    const bool shown = state.maskStep == MaskStep::Test;
    glColorMask(shown, shown, shown, shown);
    Switch(GL_STENCIL_TEST, !shown || state.maskDepth > 0);
    const bool erasing = state.maskStep == MaskStep::Erase;
    glStencilFunc(erasing ? GL_LESS : GL_EQUAL, state.maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, shown ? GL_KEEP : erasing ? GL_REPLACE : GL_INCR);
}

Int2 HalfOf(Int2 size) {
    return glm::max(size / 2, 1);
}

/// One row of the next level down from two rows of `width` texels: each texel is the mean of the two by two it covers.
/// `to` may be `top`: each texel is written behind all that are still to be read.
void HalveRows(const Texel* top, const Texel* bottom, int width, Texel* to) {
    // Two channels at a time, each in 16 bits, so that the sum of four cannot carry into the next.
    constexpr Texel Lanes = 0x00ff00ff;
    constexpr Texel Rounding = 0x00020002;
    const auto mean = [](Texel a, Texel b, Texel c, Texel d) {
        const Texel even = (a & Lanes) + (b & Lanes) + (c & Lanes) + (d & Lanes) + Rounding;
        const Texel odd = (a >> 8 & Lanes) + (b >> 8 & Lanes) + (c >> 8 & Lanes) + (d >> 8 & Lanes) + Rounding;
        return (even >> 2 & Lanes) | (odd >> 2 & Lanes) << 8;
    };
    const int right = std::min(1, width - 1);
    for (int x = 0; x < std::max(width / 2, 1); ++x) {
        to[x] = mean(top[2 * x], top[2 * x + right], bottom[2 * x], bottom[2 * x + right]);
    }
}

/// Half as wide and as high, rounded down but at least 1, in its own storage.
void HalveInPlace(Bitmap& bitmap) {
    const Int2 half = HalfOf(bitmap.size);
    const int down = std::min(1, bitmap.size.y - 1);
    for (int y = 0; y < half.y; ++y) {
        const Texel* top = &bitmap.texels[std::size_t(2 * y) * bitmap.size.x];
        HalveRows(top, top + std::size_t(down) * bitmap.size.x, bitmap.size.x, &bitmap.texels[std::size_t(y) * half.x]);
    }
    bitmap.size = half;
    bitmap.texels.resize(std::size_t(half.x) * half.y);
}

/// Puts a texture's texels into the bound texture as they are handed over, a band of rows at a time, and makes its
/// next level from them on the way. So no more than a quarter of the texels is held at once, and the levels below are
/// halved from that in its own storage.
class RowUpload {
public:
    RowUpload(Int2 size, bool withLevels) : _size(size), _withLevels(withLevels) {
        if (withLevels) {
            _nextLevel = Bitmap::Filled(HalfOf(size));
            _evenRow.resize(size.x);
        }
    }

    /// Whole rows only; any past the bottom are left out.
    void Take(std::span<const Texel> rows) {
        const int count = std::min(static_cast<int>(rows.size() / _size.x), _size.y - _taken);
        if (count <= 0) {
            return;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _taken, _size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        for (int row = 0; _withLevels && row < count; ++row) {
            Halve(rows.subspan(std::size_t(row) * _size.x, _size.x), _taken + row);
        }
        _taken += count;
    }

    /// Clears the rows that were not handed over, and makes the smaller levels.
    void Finish(int lastLevel) {
        if (_taken < _size.y) {
            const std::vector<Texel> clear(std::size_t(_size.x) * std::min(_size.y - _taken, ClearRows), 0);
            while (_taken < _size.y) {
                Take(clear);
            }
        }
        for (int level = 1; _withLevels && level <= lastLevel; ++level) {
            if (level > 1) {
                HalveInPlace(_nextLevel);
            }
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, _nextLevel.size.x, _nextLevel.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            _nextLevel.texels.data());
        }
    }

private:
    static constexpr int ClearRows = 64;

    /// Each row of the next level is made once the second of its two rows has come. The last row of an odd height
    /// has no part in it, and a single row stands for both.
    void Halve(std::span<const Texel> row, int y) {
        const int half = _nextLevel.size.y;
        if (y / 2 >= half) {
            return;
        }
        Texel* to = &_nextLevel.texels[std::size_t(y / 2) * _nextLevel.size.x];
        if (_size.y == 1) {
            HalveRows(row.data(), row.data(), _size.x, to);
        } else if (y % 2 == 0) {
            std::ranges::copy(row, _evenRow.begin());
        } else {
            HalveRows(_evenRow.data(), row.data(), _size.x, to);
        }
    }

    Int2 _size;
    bool _withLevels;
    int _taken = 0;
    Bitmap _nextLevel;
    std::vector<Texel> _evenRow;
};

} // namespace

Gpu::Gpu() : _plainSampler(CreateSampler(GL_LINEAR)), _mipmapSampler(CreateSampler(GL_LINEAR_MIPMAP_NEAREST)) {
    CreateVertexBuffers();
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_stencil);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Gpu::DrawToWindow(const DrawList& list) {
    if (!list.HasMasks()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Draw(list, false);
        ++_frame;
        return;
    }

    // The window has no stencil, which would slow down all the other frames.
    const Int2 size = DrawOffscreen(list).Size();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Gpu::DrawToTexture(const DrawList& list, const Texture& target) {
    AttachTarget(target, list.HasMasks());
    Draw(list, true);
}

const Texture& Gpu::DrawOffscreen(const DrawList& list) {
    if (!_offscreen || _offscreen->Size() != list.Size()) {
        _offscreen = std::make_shared<Texture>(list.Size());
    }
    DrawToTexture(list, *_offscreen);
    ++_frame;
    return *_offscreen;
}

Bitmap Gpu::Read(const Texture& texture) {
    AttachTarget(texture, false);
    Bitmap bitmap = Bitmap::Filled(texture.Size());
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.texels.data());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("The graphics driver reported error {:#x}", error);
    }
    return bitmap;
}

void Gpu::Finish() {
    glFinish();
}

void Gpu::Release(const Texture& texture) {
    glDeleteTextures(1, &texture._residence.id);
    if (std::erase(_unchanging, &texture) > 0) {
        _residentBytes -= StorageOf(texture, texture._residence.hasMipmaps);
    }
    texture._residence = {};
}

std::size_t Gpu::StorageOf(const Texture& texture, bool mipmapped) {
    std::size_t bytes = 0;
    Int2 size = texture.Size();
    for (int level = 0; level <= (mipmapped ? LastMipmapLevel : 0); ++level) {
        bytes += std::size_t(size.x) * size.y * sizeof(Texel);
        size = glm::max(size / 2, 1);
    }
    return bytes;
}

bool Gpu::Prepare(const Texture& texture, bool mipmapped, std::size_t mostBytes) {
    Texture::Residence& residence = texture._residence;
    const bool resident = !residence.gpu.expired();
    const bool made = !resident || (mipmapped && !residence.hasMipmaps);
    if (made) {
        const std::size_t freed = resident ? StorageOf(texture, residence.hasMipmaps) : 0;
        if (_residentBytes - freed + StorageOf(texture, mipmapped) > mostBytes) {
            return false;
        }
        Bind(texture, mipmapped);
        glBindTexture(GL_TEXTURE_2D, 0);
        residence.lastDrawn = 0;
    }
    residence.prepared = true;
    return made;
}

void Gpu::ReleaseUndrawn(bool keepPrepared) {
    const std::vector<const Texture*> resident = _unchanging;
    for (const Texture* texture : resident) {
        Texture::Residence& residence = texture->_residence;
        const bool kept = std::exchange(residence.prepared, false) && keepPrepared;
        if (!kept && residence.lastDrawn + 1 < _frame) {
            Release(*texture);
        }
    }
}

void Gpu::MakeRoomFor(std::size_t bytes) {
    if (_residentBytes + bytes <= _mostUnchangingBytes) {
        return;
    }
    std::vector<const Texture*> undrawn;
    std::ranges::copy_if(_unchanging, std::back_inserter(undrawn),
                         [&](const Texture* texture) { return texture->_residence.lastDrawn + 1 < _frame; });
    std::ranges::stable_sort(undrawn, {}, [](const Texture* texture) { return texture->_residence.lastDrawn; });
    for (const Texture* texture : undrawn) {
        if (_residentBytes + bytes <= _mostUnchangingBytes) {
            break;
        }
        Release(*texture);
    }
}

void Gpu::Draw(const DrawList& list, bool topRowFirst) {
    glViewport(0, 0, list.Size().x, list.Size().y);
    const Color& back = list.Background();
    glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);

    const Vec2 scale = 2.0f / Vec2(list.Size());
    const float up = topRowFirst ? -1 : 1;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Program& program = ProgramFor(batch);
        glUseProgram(program.id);
        glUniform4f(program.toClipSpace, scale.x, scale.y * up, -1, -up);
        if (batch.state.texture) {
            Bind(*batch.state.texture, batch.shrunk);
        }
        Switch(GL_BLEND, batch.state.blended);
        ApplyMask(batch.state);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    ApplyMask({});
}

const Gpu::Program& Gpu::ProgramFor(const DrawList::Batch& batch) {
    const bool cutsOut = batch.state.maskStep == MaskStep::Write;
    Program& program =
        _programs[static_cast<int>(batch.state.shading) * 8 + batch.state.drained * 4 + batch.shrunk * 2 + cutsOut];
    if (program.id == 0) {
        program.id = LinkProgram(fmt::format("{}{}{}{}}}", FragmentShaderStart, ShadingCode(batch),
                                             batch.state.drained ? DrainingCode : "",
                                             cutsOut ? "if (result.a < 0.5) discard;" : ""));
        program.toClipSpace = glGetUniformLocation(program.id, "toClipSpace");
    }
    return program;
}

void Gpu::AttachTarget(const Texture& target, bool withStencil) {
    Bind(target, false);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (withStencil && std::exchange(_stencilSize, target.Size()) != target.Size()) {
        glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _stencilSize.x, _stencilSize.y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target._residence.id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, withStencil ? _stencil : 0);
}

void Gpu::Bind(const Texture& texture, bool mipmapped) {
    Texture::Residence& residence = texture._residence;
    const bool resident = !residence.gpu.expired();
    // The smaller levels are made along with the texture, so one first drawn at full size is made again.
    const bool lacksMipmaps = mipmapped && !residence.hasMipmaps;
    if (resident && lacksMipmaps) {
        Release(texture);
    }
    if (!resident || lacksMipmaps) {
        const bool withLevels = mipmapped || (texture.IsUnchanging() && _levelsForUnchanging);
        if (texture.IsUnchanging()) {
            MakeRoomFor(StorageOf(texture, withLevels));
        }
        Create(texture, withLevels);
    }
    glBindTexture(GL_TEXTURE_2D, residence.id);
    residence.lastDrawn = _frame;

    const int firstRow = std::exchange(residence.firstStaleRow, 0);
    if (const int rows = std::exchange(residence.endStaleRow, 0) - firstRow; rows > 0) {
        const int width = texture.Size().x;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture._bitmap.texels.data() + std::size_t(firstRow) * width);
    }
    glBindSampler(0, mipmapped ? _mipmapSampler : _plainSampler);
}

void Gpu::Create(const Texture& texture, bool mipmapped) {
    const Int2 size = texture.Size();
    texture._residence = {.gpu = weak_from_this(), .hasMipmaps = mipmapped};
    if (texture.IsUnchanging()) {
        _unchanging.push_back(&texture);
        _residentBytes += StorageOf(texture, mipmapped);
    }
    glGenTextures(1, &texture._residence.id);
    glBindTexture(GL_TEXTURE_2D, texture._residence.id);
    if (mipmapped) {
        // A texture first drawn shrunk gets all its levels at once: the driver neither moves it into larger storage
        // later nor renders the smaller levels, which for a large page took longer than a frame.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipmapLevel);
        glTexStorage2D(GL_TEXTURE_2D, LastMipmapLevel + 1, GL_RGBA8, size.x, size.y);
    } else {
        // Said before there is storage, this keeps the driver from setting memory aside for mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    RowUpload upload(size, mipmapped);
    if (texture._produce) {
        Guarded("loading a texture",
                [&] { texture._produce([&](std::span<const Texel> rows) { upload.Take(rows); }); });
    } else if (texture._bitmap.size == size) {
        upload.Take(texture._bitmap.texels);
    }
    upload.Finish(LastMipmapLevel);
}
