#pragma once
// The letter-wheel pause popup (template "CrossPause"), which the board's pause button and back
// key open in every mode. For now it resumes the board or leaves for the letter-wheel home; its
// switches come with the in-game settings popups.

#include "core/tanchuang.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace wordwheel_front {

/// The pause popup of the letter-wheel board.
class CrossPause : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "CrossPause";
    /// The letter-wheel home the Home button leads to.
    static inline const std::string kHomeScene = "Start2";

    /// Opens the pause popup by template name, at once, with the appear animation.
    static void openbtn();
    /// Click sound and the close animation: back to the board.
    void guan();
    /// Click sound, then the letter-wheel home behind the four-corner curtain.
    void Home();
    /// The back key resumes, like guan.
    void tyback() override { guan(); }

    /// Declares the methods the buttons call.
    static void bind(platform::TypeBuilder<CrossPause>& b);

protected:
    /// Becomes the current popup; its buttons answer again.
    void onEnable() override;
    /// After the close animation: hides the dim panel, which takes the popup with it.
    void callback() override;

private:
    bool leaving_ = false; // a button was pressed; later taps and the back key wait for the close or the load
};

} // namespace wordwheel_front
