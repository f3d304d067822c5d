#pragma once
// The weekend banner of the letter-wheel board (template "weekGame"): at a level start it slides
// down to show the weekend quest's progress, once for every new fifth of the target.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace rewards {

/// The weekend banner.
class WeekendQuest : public platform::Component {
public:
    /// The banner's template name.
    static inline const std::string kTemplate = "weekGame";
    /// The highest level index at which the banner slid in.
    static inline const std::string kShownLevelKey = "weekquestlevlel4_9";
    /// How far below its resting place the banner shows.
    static constexpr float kShowDrop = 420;

    /// Progress text "{0}/{1}".
    platform::Ref<platform::Text> jindutext;
    /// The weekend target when the banner started.
    int total = 0;
    /// One fifth of the target.
    int stept = 0;
    /// The banner's resting local y.
    float finishy = 0;
    /// The banner's shown local y.
    float starty = 0;
    /// Progress bar, filled in fifths.
    platform::Ref<platform::Image> jiduim;
    /// "Lv.{0}" with the weekend grade.
    platform::Ref<platform::Text> GradeText;
    /// "Complete {0} levels before Monday" with the target.
    platform::Ref<platform::Text> content;

    /// At a level start: slides in when a new fifth is reached at a higher level index than before.
    void MoveAction();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<WeekendQuest>& b);

protected:
    void start() override;

private:
    float barFill(int progress) const;
};

} // namespace rewards
