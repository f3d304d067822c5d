/*
 * Looks up the type records of the UI components once and serves them from a cache in staticState,
 * filling it on the first call.
 */
#include "platform/ui/UiTypeInfos.hpp"

#include "platform/engine/Statics.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/LineRenderer.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiModule.hpp"

namespace platform::detail {

namespace {
struct Cache {
    bool filled = false;
    UiTypeInfos infos;
};
} // namespace

const UiTypeInfos& uiTypes() {
    Cache& cache = staticState<Cache>();
    if (cache.filled) return cache.infos;
    // Must come before the typeOf calls, so that the records carry their registered names.
    registerUiTypes();
    // Filled by position: keep the order of the struct's fields, as the compiler cannot notice two
    // swapped pointers of the same type.
    cache.infos = {&typeOf<Canvas>(),         &typeOf<CanvasGroup>(),  &typeOf<Graphic>(),
                   &typeOf<Text>(),           &typeOf<SpriteRenderer>(), &typeOf<LineRenderer>(),
                   &typeOf<ParticleEffect>(), &typeOf<LayoutGroup>(),  &typeOf<ContentSizeFitter>()};
    cache.filled = true;
    return cache.infos;
}

} // namespace platform::detail
