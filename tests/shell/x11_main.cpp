/*
 * Runs all tests after a global environment provides an X display.
 */
#include <gtest/gtest.h>

#include "x_server.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new TXServerEnvironment);
    return RUN_ALL_TESTS();
}
