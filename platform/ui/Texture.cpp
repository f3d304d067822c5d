/*
 * Gives each texture the next number of an atomic counter, from 1.
 */
#include "platform/ui/Texture.hpp"

#include <atomic>

namespace platform {

namespace {
std::atomic<int> nextId{1};
} // namespace

Texture::Texture(int width, int height) : id_(nextId++), width_(width), height_(height) {}

} // namespace platform
