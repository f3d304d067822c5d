#pragma once
// The keys the game reads. The backend maps its own key codes onto these.

namespace platform {

/// A keyboard key. Escape doubles as the Android back key.
enum class KeyCode {
    None,
    Escape,  ///< also the Android back key
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,  ///< number of key codes, not a key
};

} // namespace platform
