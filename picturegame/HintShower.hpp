#pragma once
// The four hint prices and the two meaning texts of a picture level: the prices are written into
// the hint buttons' labels when the screen wakes, and a bought left or right hint shows its text
// on the picture's frame until the next level empties both.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace picturegame {

class HintShower;

/// The hint shower's statics, in one resettable block: process-start values below.
struct HintShowerStatics {
    platform::Ref<HintShower> _instance;
};

/// The hint prices and meaning texts of one level screen. Main thread only.
class HintShower : public platform::Component {
    static HintShowerStatics& statics() { return platform::staticState<HintShowerStatics>(); }

public:
    /// The magnifier's price.
    static constexpr int kMagnifierPrice = 15;
    /// The trash's price.
    static constexpr int kTrashPrice = 35;
    /// The left hint's price.
    static constexpr int kLeftPrice = 50;
    /// The right hint's price.
    static constexpr int kRightPrice = 50;

    /// The shower of the current scene, or null.
    static HintShower* instance() { return statics()._instance.get(); }

    /// Magnifier price.
    int price1 = kMagnifierPrice;
    /// Trash price.
    int price2 = kTrashPrice;
    /// Left hint price.
    int price3 = kLeftPrice;
    /// Right hint price.
    int price4 = kRightPrice;
    /// The magnifier button's price label.
    platform::Ref<platform::Text> t1;
    /// The trash button's price label.
    platform::Ref<platform::Text> t2;
    /// The left button's price label.
    platform::Ref<platform::Text> t3;
    /// The right button's price label.
    platform::Ref<platform::Text> t4;
    /// The left meaning text on the frame.
    platform::Ref<platform::Text> left;
    /// The right meaning text on the frame.
    platform::Ref<platform::Text> right;

    /// Sets the four prices and writes them into their labels.
    void SetPrice();
    /// Shows the left meaning text.
    void ShowLeft(const std::string& text);
    /// Shows the right meaning text.
    void ShowRight(const std::string& text);
    /// Empties both meaning texts and hides them.
    void ResetText();

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<HintShower>& t);

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace picturegame
