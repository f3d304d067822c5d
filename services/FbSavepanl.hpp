#pragma once
// The cloud-save prompt of the letter-wheel family (template "FbSavepanl") in one of its views:
// the sign-in prompt, the saved result, the failure, or the sign-out view. The game has no cloud
// service, so the main button only closes the popup; whoever adds one acts on `backtype` as the
// popup closes.

#include "core/tanchuang.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace services {

/// The prompt's statics, in one resettable block: the prompt view at process start.
struct FbSavepanlStatics {
    int type = 0;
};

/// The cloud-save prompt. Main thread only.
class FbSavepanl : public core::tanchuang {
    static FbSavepanlStatics& state() { return platform::staticState<FbSavepanlStatics>(); }

public:
    /// The popup's template name.
    static inline const std::string kTemplate = "FbSavepanl";
    /// The views `type` selects; any other value shows the failure.
    static constexpr int kSignOut = -1, kPrompt = 0, kSaved = 1;
    /// What the close leads to.
    static constexpr int kNothing = 0, kMainButton = 1, kSignOutButton = 2;

    platform::Ref<platform::Text> title;       ///< the popup's title
    platform::Ref<platform::Text> savebtnText; ///< the main button's label
    platform::Ref<platform::Text> SaveContent; ///< the body text
    platform::Ref<platform::GameObject> saveobj;  ///< the prompt, result and failure views
    platform::Ref<platform::GameObject> sinOutobj; ///< the sign-out view
    int newPy = 0;    ///< not used
    int backtype = kNothing; ///< what the close leads to

    /// The view the next prompt shows: -1 sign-out, 0 prompt, 1 saved, any other value failed.
    static inline int& type = state().type;

    /// Opens the prompt in a view, at once, with the appear animation.
    static void open(int view);
    /// The main button: closes, remembering the press unless the view is the saved result.
    void Savebtn();
    /// The sign-out button: closes, then raises the cloud-save button's refresh.
    void quitFb();
    /// The close button: closes with nothing to do after.
    void guanbtn();
    /// The back key: closes like the close button.
    void tyback() override { guanbtn(); }

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<FbSavepanl>& b);

protected:
    /// Shows the view of `type`.
    void start() override;
    /// Becomes the current popup.
    void onEnable() override;
    /// After the close animation: hides the popup and the dim panel, then the sign-out's refresh.
    void callback() override;

private:
    void close(int then);
    void popPanl();
};

} // namespace services
