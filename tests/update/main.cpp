#include <QCoreApplication>

#include <gtest/gtest.h>

// The update check needs an event loop for its network requests and for the tests' server.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
