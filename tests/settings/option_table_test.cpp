/*
 * Checks the option table's consistency: its factory values must equal a default OptionModel, and
 * each section and key pair may appear only once. For every row, the factory value and the value
 * before loading must fit the row's kind, 0 or 1 for a Flag and only digits and minus signs for a
 * Number.
 */
#include "settings/option_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace tarvolin::settings {
namespace {

// The table's factory values give the engine's defaults.
TEST(OptionTable, FactoryValuesAreTheDefaultsOfTheOptions) {
    EXPECT_EQ(factoryOptions(), OptionModel{});
}

TEST(OptionTable, EveryKeyOnceWithAValueOfItsKind) {
    std::set<std::pair<std::u32string_view, std::u32string_view>> keys;
    for (const OptionKey& row : optionTable()) {
        SCOPED_TRACE(std::string(row.key.begin(), row.key.end()));
        // insert reports false for a pair already in the set, which is how a duplicate key fails.
        EXPECT_TRUE(keys.insert({row.section, row.key}).second);
        for (const std::u32string_view value :
             {row.factory, row.beforeLoading.value_or(row.factory)}) {
            if (row.kind == OptionKind::Flag) {
                EXPECT_TRUE(value == U"0" || value == U"1");
            }
            if (row.kind == OptionKind::Number) {
                EXPECT_EQ(value.find_first_not_of(U"-0123456789"), value.npos);
            }
        }
    }
}

} // namespace
} // namespace tarvolin::settings
