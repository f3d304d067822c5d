/*
 * Builds a part-of-speech row from one template object per line, then fits the row's height to the
 * result. set() chooses the inset and whether examples appear, addLine_() makes and fills each
 * line's object, and cleanLine() tidies its text. Lines are only ever added here, so a second
 * set() on the same row would append to the lines of the first.
 */
#include "wordwheel/wordtype.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/LayoutRebuilder.hpp"
#include "wordwheel/DictionaryPanl.hpp"
#include "wordwheel/Wtext.hpp"

namespace wordwheel {
namespace {

// The search resumes behind the inserted text, so a replacement is not scanned again. from must
// not be empty, or the loop would never end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

void wordtype::bind(platform::TypeBuilder<wordtype>& t) {
    // The key "type" names the component in a template, so the label is "typeLabel" there.
    t.field("typeLabel", &wordtype::type)
        .field("Meaning", &wordtype::Meaning)
        .field("c", &wordtype::c)
        .field("Wttran", &wordtype::Wttran)
        .field("leftnum", &wordtype::leftnum);
}

// For example, "run - to go / move" becomes "Run-to go/move.", while a line ending in ")" or a
// digit gets no full stop.
std::string wordtype::cleanLine(const std::string& line) {
    std::string cleaned;
    std::size_t rest = 0;
    // Decodes a whole code point, not a byte, so an accented first letter is raised correctly;
    // rest then points just behind it.
    if (!line.empty()) platform::Unicode::appendUtf8(cleaned, platform::Unicode::toUpper(platform::Unicode::decodeNext(line, rest)));
    cleaned += line.substr(rest);
    replaceAll(cleaned, " - ", "-");
    replaceAll(cleaned, " / ", "/");
    if (!cleaned.empty() && isAsciiLetter(cleaned.back())) cleaned += '.';
    return cleaned;
}

void wordtype::set(const meanP& part) {
    if (platform::Text* label = type.get()) label->setText(part.type);
    platform::GameObject* list = Meaning.get();
    if (!list || !Wttran) {
        platform::Log::warning("wordtype on " + gameObject().name() + ": no meaning list or line template; the row stays empty");
        return;
    }
    const bool numbered = part.mean.size() >= 2;
    if (auto* group = list->getComponent<platform::LayoutGroup>()) {
        platform::RectOffset padding = group->padding();
        padding.left = numbered ? leftnum : kSingleInset;
        group->setPadding(padding);
    }
    // Examples could give away letters the player has not found yet.
    const bool examples = DictionaryPanl::finish || DictionaryPanl::IsLevelFinish;
    for (std::size_t i = 0; i < part.mean.size(); ++i) {
        const std::vector<std::string>& entries = part.mean[i].meanAndex;
        if (entries.empty()) continue;
        // The number is the meaning's place in part.mean, so a skipped empty one leaves a gap:
        // with the second of three empty, the lines read "1. " and "3. ".
        addLine_(numbered ? std::to_string(i + 1) + ". " : std::string(), entries.front(), nullptr);
        if (!examples) continue;
        // A non-null colour is also what marks the line as an example for addLine_().
        for (std::size_t e = 1; e < entries.size(); ++e) addLine_("", entries[e], &c);
    }
    // The new lines must be laid out before the list's height is read below; a list 180 high then
    // gives a row of 250.
    platform::LayoutRebuilder::forceRebuild(list->transform());
    platform::RectTransform& row = gameObject().transform();
    row.setSizeDelta({row.sizeDelta().x, list->transform().size().y + kLabelSpace});
}

void wordtype::addLine_(const std::string& number, const std::string& line, const platform::Color* colour) {
    platform::GameObject* made = platform::instantiate(*Wttran, Meaning.get());
    Wtext* text = made ? made->getComponent<Wtext>() : nullptr;
    if (!text) return;
    // Named for what they hold, so a script finds a definition's first example.
    if (colour) made->setName(kExampleName);
    if (platform::Text* n = text->num.get()) n->setText(number);
    if (platform::Text* self = text->selftext.get()) {
        self->setText(cleanLine(line));
        if (colour) self->setColor(*colour);
    }
}

} // namespace wordwheel
