#pragma once
// A texture as the UI kit sees it: an id and a size. The backend derives its own texture type
// that holds the real image.

namespace platform {

/// An image in texture memory. The headless texture only knows its size.
class Texture {
public:
    /// A texture of a size; the id is unique in the process.
    Texture(int width, int height);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A number unique to this texture.
    int id() const { return id_; }
    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }

private:
    int id_;
    int width_;
    int height_;
};

} // namespace platform
