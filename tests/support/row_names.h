// Short names for the rows of parameterised tests. CTest names each test
// after its row's name (the tests are discovered without their printed
// values), so a row gets a few words, never its whole value.
#pragma once

#include <gtest/gtest.h>

#include <string>

// INSTANTIATE_TEST_SUITE_P's last argument: names each row by row_name(row),
// which the header of the row's type declares. A name is letters, digits and
// underscores, and unique in its table.
struct ByRowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return row_name(info.param);
    }
};
