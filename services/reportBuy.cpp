/*
 * Leaves the pressed button's kind in StasticsReporter's shared statics, where a later press
 * overwrites it.
 */
#include "services/reportBuy.hpp"

#include "services/StasticsReporter.hpp"

namespace services {

void reportBuy::bind(platform::TypeBuilder<reportBuy>& t) { t.field("str", &reportBuy::str).method("button", &reportBuy::button); }

void reportBuy::button() {
    StasticsReporter::buy = true;
    StasticsReporter::buytype = str;
}

} // namespace services
