#pragma once
// Names each case of a table after its `name` member, so a failure says which row broke.

#include <gtest/gtest.h>

#include <string>

namespace platform::test {

/// The test-name generator for tables whose rows have a `name` member.
struct CaseName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

} // namespace platform::test
