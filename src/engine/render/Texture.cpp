/*
 * Holds a picture either as a function that makes its texels on demand or as a bitmap that can be
 * updated, and tracks which rows the graphics card has yet to receive.
 */
#include "engine/render/Texture.h"

#include "engine/render/Gpu.h"

Texture::Texture(Int2 size, std::function<void(const RowSink&)> produce) : _size(size), _produce(std::move(produce)) {}

Texture::Texture(Int2 size, std::function<Bitmap()> produce)
    : Texture(size, [size, produce = std::move(produce)](const RowSink& take) {
          const Bitmap bitmap = produce();
          if (bitmap.size == size) {
              take(bitmap.texels);
          }
      }) {}

Texture::Texture(Bitmap bitmap) : _size(bitmap.size), _bitmap(std::move(bitmap)) {}

Texture::Texture(Int2 size) : _size(size) {}

Texture::~Texture() {
    // The texture may outlive the Gpu, and then there is nothing left to release.
    if (const std::shared_ptr<Gpu> gpu = _residence.gpu.lock()) {
        gpu->Release(*this);
    }
}

void Texture::Update(const Bitmap& part, Int2 corner) {
    _bitmap.Paste(part, corner);

    // One range covers all changes: with rows 2 to 5 stale, an update of two rows at 7 makes it 2
    // to 9.
    const bool wasStale = _residence.firstStaleRow < _residence.endStaleRow;
    _residence.firstStaleRow = wasStale ? std::min(_residence.firstStaleRow, corner.y) : corner.y;
    _residence.endStaleRow = std::max(_residence.endStaleRow, corner.y + part.size.y);
}
