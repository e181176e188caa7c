/*
 * Registers a global GoogleTest environment during static initialisation, whose SetUp names lo and
 * eth0 as the interfaces before the tests run.
 */
#include "support/plain_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/network_interfaces.h"

namespace convoy::testing {

void UsePlainInterfaces() { platform::SetNetworkInterfaceNames(std::vector<std::string>{"lo", "eth0"}); }

namespace {

// GoogleTest takes ownership of the registered environment and deletes it.
class PlainNetwork : public ::testing::Environment {
  public:
    void SetUp() override { UsePlainInterfaces(); }
};

// Registered before any test runs.
[[maybe_unused]] ::testing::Environment* const kPlainNetwork =
    ::testing::AddGlobalTestEnvironment(new PlainNetwork);

}  // namespace
}  // namespace convoy::testing
