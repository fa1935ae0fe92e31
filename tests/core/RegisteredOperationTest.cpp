/*
 * Checks that a named operation can be called only once a function is registered for it; before
 * that, a call throws std::logic_error with the operation's name in its message.
 */
#include "core/settings/RegisteredOperation.h"

#include <gtest/gtest.h>

TEST(RegisteredOperationTest, CallsTheRegisteredOperationAndThrowsNamingAMissingOne)
{
    RegisteredOperation<int(int)> twice("Twice");
    EXPECT_FALSE(twice.IsRegistered());
    try {
        twice(2);
        FAIL() << "an unregistered operation must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ("operation not registered: Twice", e.what());
    }
    twice.Register([](int n) { return 2 * n; });
    EXPECT_TRUE(twice.IsRegistered());
    EXPECT_EQ(6, twice(3));
}
