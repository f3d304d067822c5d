/*
 * Builds the answer row from a template, one image per answer, centred on the parent. Show
 * replaces the whole row each time, and `list` remembers the images so that Clear can destroy
 * them.
 */
#include "minigames/ShowField.hpp"

#include "minigames/emojiPrefs.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"

namespace minigames {

void ShowField::bind(platform::TypeBuilder<ShowField>& b) {
    b.field("emojiPref", &ShowField::emojiPref).field("Question", &ShowField::Question).field("wordPos", &ShowField::wordPos);
}

float ShowField::scaleFor(int count) { return count > kFullSize ? float(kFullSize) / float(count) : 1.0f; }

// The half step centres the row on x 0. Six emojis have scale 4/6 and a pitch of 110, so they run
// from -275 to 275.
float ShowField::xOf(int i, int count) { return kPitch * scaleFor(count) * (float(i) - float(count) / 2 + 0.5f); }

void ShowField::Show(const std::string& question, const std::vector<std::string>& answer) {
    if (Question) Question->setText(question);
    Clear();
    // The phrase is set and the old row cleared even when no new row can be made.
    if (!emojiPref || !wordPos) return;
    const int count = int(answer.size());
    const float scale = scaleFor(count);
    for (int i = 0; i < count; ++i) {
        platform::GameObject* image = platform::instantiate(*emojiPref, wordPos.get());
        if (!image) continue;
        image->transform().setLocalPosition({xOf(i, count), 0, 0});
        image->transform().setLocalScale({scale, scale, scale});
        if (emojiPrefs* shown = image->getComponent<emojiPrefs>()) shown->SetEmoji(answer[std::size_t(i)], i);
        image->setActive(true);
        list.emplace_back(image);
    }
}

void ShowField::Clear() {
    for (const platform::Ref<platform::GameObject>& image : list)
        if (image) platform::destroy(image.get());
    list.clear();
}

} // namespace minigames
