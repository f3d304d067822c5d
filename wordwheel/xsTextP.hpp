#pragma once
// The strip above the wheel that spells the word being swiped, one letter object per selected
// key. It holds the swiped word the word check judges and plays the outcome: the letters fly into
// the answer cells, or into the bonus-word button with three sparkles, or the strip shakes. How
// the letters are laid out belongs to the themed strip, which overrides the virtual operations.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/ui/Image.hpp"

#include <optional>
#include <string>
#include <vector>

namespace wordwheel {

/// The swiped-word strip. Letter objects circulate between `now`, the flights and the pool `beiy`.
class xsTextP : public platform::Component {
public:
    ~xsTextP() override = default;

    /// Seconds of a letter's flight and of its scaling.
    static constexpr float kFlightSeconds = 0.3f;
    /// Seconds between the starts of two neighbouring letters' flights.
    static constexpr float kFlightStagger = 0.05f;
    /// End scale of a letter flying into the bonus-word button.
    static constexpr float kBonusLetterScale = 0.5f;

    /// One letter object of the strip.
    platform::TemplateRef lettermodel;
    /// One sparkle image.
    platform::TemplateRef xingmodel;
    /// The sparkle's picture.
    platform::Ref<platform::Image> xingspr;
    /// The strip; hidden when no word is shown.
    platform::Ref<platform::GameObject> rect;
    /// The swiped word; empty optional when none.
    std::optional<std::string> str;
    /// The bonus-word button: target of bonus flights and parent of sparkles.
    platform::Ref<platform::GameObject> Ewposition;
    /// The letter objects now in the strip, in word order.
    std::vector<platform::Ref<platform::GameObject>> now;
    /// Pool of letter objects.
    std::vector<platform::Ref<platform::GameObject>> beiy;
    /// Pool of sparkles.
    std::vector<platform::Ref<platform::Image>> xingby;
    /// The strip's local position when it started.
    platform::Vec3 lp{};
    /// Themed strip: letter objects are children of `rect` rather than of this object.
    bool istheme = false;

    /// Prepares the letters for a flight; the plain strip does nothing.
    virtual void moveRedy();
    /// An accepted word: letter i flies to the world position position[i], ending at vSize / 100 × 0.8.
    virtual void zhenque(const std::vector<platform::Vec3>& position, float vSize);
    /// Rebuilds the word and its letters from the selected keys; the plain strip does nothing.
    virtual void gengxingtext();
    /// Shows a given word in the strip; the plain strip does nothing.
    virtual void Texttest(const std::string& Tstr);

    /// A shown letter object at scale 1 under the strip: a pooled one or a new one; null (logged) when none can be made.
    platform::GameObject* get();
    /// A new bonus word: counted outside the daily challenge, letters fly into the bonus button with sparkles.
    void Eword();
    /// A wrong word: sound, combo reset, and the strip shakes, then hides without a word.
    void cuowu();

    /// Lists the fields and the argument-free and one-argument operations.
    static void bind(platform::TypeBuilder<xsTextP>& t);

protected:
    void start() override;
    /// The strip object (`rect`, or this object when it is unset).
    platform::GameObject& rectObject_();
    /// Ends a running wrong-word shake at the strip's home place, so it cannot hide a newer word.
    void stopShake_();

private:
    platform::Routine letterFlight_(platform::Ref<platform::GameObject> letter, int n, platform::Vec3 target,
                                    float endScale);
    platform::Routine sparkle_(int i);
    void flyAway_(int n, platform::Vec3 target, float endScale);
    void poolLetter_(platform::GameObject& letter);
    platform::Image* takeSparkle_();
    platform::Image* makeSparkle_();

    platform::SequenceRef shake_;
};

} // namespace wordwheel
