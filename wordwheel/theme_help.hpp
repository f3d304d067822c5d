#pragma once
// The themed help popup: besides the paging, a looping demonstration in which a hand draws the
// localised "HelpWord" across four wheel keys, a swipe line following it, while the word's
// letters appear one by one in a growing preview box. A word of fewer letters shows fewer.

#include "platform/engine/Routine.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/helpParent.hpp"

#include <string>
#include <vector>

namespace wordwheel {

/// The themed help popup. Main thread only.
class theme_help : public helpParent {
public:
    /// The text key of the demonstrated word.
    static inline const std::string kWordKey = "HelpWord";
    /// Letters of the demonstration.
    static constexpr int kLetters = 4;

    platform::Ref<platform::GameObject> vp;                 ///< the preview box of the word being drawn
    std::vector<platform::Ref<platform::GameObject>> value; ///< the preview letters
    std::vector<platform::Ref<platform::GameObject>> key;   ///< the demonstration's wheel keys
    std::vector<platform::Ref<platform::Image>> value2;     ///< further copies of the letters
    platform::Ref<GUIBezierPath> xian;                      ///< the swipe line

    /// The demonstrated letters: the first four of the word, fewer for a shorter word.
    static std::vector<std::string> demoLetters(const std::string& word);

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<theme_help>& t);

protected:
    /// Puts the word's letters on the keys and starts the demonstration.
    void start() override;

private:
    struct Stroke;
    platform::Routine demo_();
    platform::Routine stroke_(const Stroke& stroke);
    void showLetter(int index, float boxWidth, bool anchor);
    void reset();

    int letters_ = 0; // letters the word gives, at most four
};

} // namespace wordwheel
