/*
 * Shows the test lines in a panel that opens and closes. The visible text and testEvent::strlist
 * are separate copies: setStr adds to the text alone, while clear resets both. An unset reference
 * only skips its own part of the work.
 */
#include "services/cheshiEvent.hpp"

#include "services/testEvent.hpp"

#include "core/ShareClass.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Text.hpp"

namespace services {

void cheshiEvent::bind(platform::TypeBuilder<cheshiEvent>& t) {
    t.field("panl", &cheshiEvent::panl)
        .field("content", &cheshiEvent::content)
        .field("zhankf", &cheshiEvent::zhankf)
        .field("zk", &cheshiEvent::zk)
        .method("zhank", &cheshiEvent::zhank)
        .method("clear", &cheshiEvent::clear);
}

void cheshiEvent::start() {
    if (!core::ShareClass::TestMode) gameObject().setActive(false);
}

void cheshiEvent::setStr(const std::string& text) {
    if (!content) return;
    const std::string& old = content->text();
    content->setText(old.empty() ? text : old + "\n" + text);
}

void cheshiEvent::zhank() {
    zhankf = !zhankf;
    if (panl) panl->setActive(zhankf);
    if (zk) zk->setText(zhankf ? kCloseLabel : kOpenLabel);
}

void cheshiEvent::clear() {
    // This line replaces the visible text but does not enter strlist; lines that arrive later are
    // appended below it.
    if (content) content->setText(platform::TextFormat::format("slipping num:{0}", platform::Prefs::getInt(kSkipCountKey)));
    testEvent::strlist.clear();
}

} // namespace services
