#pragma once
// Grows a popup's background to the popup's height in whole pieces: tall pieces of 200, then
// short ones of 70, below a base of 750.

#include "platform/engine/Component.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <vector>

namespace core {

/// How many pieces a popup height takes and the height they give.
struct PieceFit {
    int big = 0;      ///< pieces of 200
    int small = 0;    ///< pieces of 70
    int height = 0;   ///< the background's height
};

/// Builds the background of its popup from the "mianb" base and "big" / "small" pieces.
class mianbsz : public platform::Component {
public:
    /// Height of the base background alone.
    static constexpr int kBaseHeight = 750;
    /// Popup heights up to this one keep the base alone.
    static constexpr int kBaseLimit = 784;
    /// Height of a big piece.
    static constexpr int kBigHeight = 200;
    /// Height of a small piece.
    static constexpr int kSmallHeight = 70;
    /// A rest above this many gets one more small piece.
    static constexpr int kSmallRoundUp = 35;
    /// Anchored y of the first piece under the base.
    static constexpr float kFirstPieceY = -430;

    /// Template of a big piece.
    platform::TemplateRef bigtran;
    /// Template of a small piece.
    platform::TemplateRef smalltran;
    /// Template of the base background.
    platform::TemplateRef mianb;
    /// The created base background.
    platform::Ref<platform::GameObject> ban;
    /// Its own rectangle.
    platform::Ref<platform::GameObject> self;
    /// The created pieces.
    std::vector<platform::Ref<platform::GameObject>> garr;

    /// The pieces and height for a popup height.
    static PieceFit fitFor(int popupHeight);
    /// Fits the background to the popup's current height.
    void sc();

    /// Lists sc.
    static void bind(platform::TypeBuilder<mianbsz>& t);

private:
    void createBase_();
    void rebuild_(const PieceFit& fit);
    void addPiece_(const platform::TemplateRef& piece, float y);
    void clearPieces_();

    bool loaded_ = false;
};

} // namespace core
