/*
 * Starts the sparkles of one pop-up; guli::startmove calls play once the pop-up has settled to
 * normal size, and an unset effect is skipped.
 */
#include "wordwheel/guliimage.hpp"

namespace wordwheel {

void guliimage::bind(platform::TypeBuilder<guliimage>& t) {
    t.field("im", &guliimage::im)
        .field("self", &guliimage::self)
        .field("p", &guliimage::p)
        .field("p1", &guliimage::p1)
        .method("play", &guliimage::play);
}

void guliimage::play() {
    for (const platform::Ref<platform::ParticleEffect>& sparkles : {p, p1})
        if (platform::ParticleEffect* effect = sparkles.get()) effect->play();
}

} // namespace wordwheel
