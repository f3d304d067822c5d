/*
 * Builds a popup background of adjustable height from one base object with big and small pieces
 * stacked downwards inside it. The first sc creates the base; each call then fits the piece counts
 * to the popup's current height, replaces the old pieces and sets popup and base to the fitted
 * height. That height is rounded to whole pieces and written back, so set the popup's size before
 * calling sc. Without a base no pieces are made, though the popup is still resized.
 */
#include "core/mianbsz.hpp"

#include "core/PreLoading.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

namespace core {

void mianbsz::bind(platform::TypeBuilder<mianbsz>& t) { t.method("sc", &mianbsz::sc); }

PieceFit mianbsz::fitFor(int popupHeight) {
    if (popupHeight <= kBaseLimit) return {0, 0, kBaseHeight};
    const int extra = popupHeight - kBaseHeight;
    const int rest = extra % kBigHeight;
    PieceFit fit;
    fit.big = extra / kBigHeight;
    // A leftover smaller than one small piece earns another piece when it exceeds kSmallRoundUp; a
    // leftover of exactly that size is dropped, and the fitted height then falls short of the
    // popup's by that much.
    fit.small = rest / kSmallHeight + (rest % kSmallHeight > kSmallRoundUp ? 1 : 0);
    fit.height = kBaseHeight + kBigHeight * fit.big + kSmallHeight * fit.small;
    return fit;
}

void mianbsz::sc() {
    if (!loaded_) {
        // Set before the build, so a base that fails to build is not tried again by later calls.
        loaded_ = true;
        createBase_();
    }
    if (!self) self = &gameObject();
    platform::RectTransform& own = self->transform();
    const PieceFit fit = fitFor(int(own.size().y));
    rebuild_(fit);
    own.setSize({own.size().x, float(fit.height)});
    if (platform::GameObject* base = ban.get()) base->transform().setSize({base->transform().size().x, float(fit.height)});
}

void mianbsz::createBase_() {
    PreLoading* loader = PreLoading::instance();
    bigtran = loader->gettranForname("big");
    smalltran = loader->gettranForname("small");
    mianb = loader->gettranForname("mianb");
    if (!mianb) {
        platform::Log::warning("mianbsz on " + gameObject().name() + ": no \"mianb\" template; background not built");
        return;
    }
    platform::GameObject* base = platform::instantiate(*mianb, &gameObject());
    if (!base) {
        platform::Log::warning("mianbsz on " + gameObject().name() + ": the \"mianb\" template does not build");
        return;
    }
    base->setAsFirstSibling();
    base->transform().setAnchoredPosition({0, 0});
    base->transform().setLocalScale({1, 1, 1});
    ban = base;
}

void mianbsz::rebuild_(const PieceFit& fit) {
    clearPieces_();
    // y runs on through both loops, so the small pieces continue where the big ones end.
    float y = kFirstPieceY;
    for (int i = 0; i < fit.big; ++i, y -= kBigHeight) addPiece_(bigtran, y);
    for (int i = 0; i < fit.small; ++i, y -= kSmallHeight) addPiece_(smalltran, y);
}

void mianbsz::addPiece_(const platform::TemplateRef& piece, float y) {
    platform::GameObject* base = ban.get();
    if (!base) return;
    if (!piece) {
        platform::Log::warning("mianbsz on " + gameObject().name() + ": a background piece template is missing");
        return;
    }
    platform::GameObject* made = platform::instantiate(*piece, base);
    if (!made) {
        platform::Log::warning("mianbsz on " + gameObject().name() + ": a background piece does not build");
        return;
    }
    // Each new piece becomes the first sibling, which puts later pieces before earlier ones in the
    // child order.
    made->setAsFirstSibling();
    made->transform().setAnchoredPosition({0, y});
    made->transform().setLocalScale({1, 1, 1});
    garr.push_back(made);
}

void mianbsz::clearPieces_() {
    // At once, so that the popup's background never shows old and new pieces together.
    for (const auto& piece : garr) {
        if (platform::GameObject* old = piece.get()) platform::destroyImmediate(old);
    }
    garr.clear();
}

} // namespace core
