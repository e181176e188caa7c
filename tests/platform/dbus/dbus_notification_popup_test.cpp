/*
 * Checks desktop notifications over D-Bus in three situations: no session bus, a bus with nobody
 * to show notifications, and a bus with a daemon that does. The tests start a private dbus-daemon
 * and point the session address at it before connecting, so the user's own desktop is not
 * involved. Where dbus-daemon cannot start, the tests that need it are skipped.
 */
#include "platform/dbus/dbus_notification_popup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <systemd/sd-bus.h>

#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "support/temp_dir.h"
#include "support/test_services.h"

namespace convoy::platform::dbus {
namespace {

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
  public:
    // A null value removes the variable for the scope. The old value is copied, since the text
    // getenv returns may not survive the setenv below.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* was = getenv(name)) previous_ = was;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty previous_ means the variable was not set at all, which is different from set to
        // an empty text, so it is removed again.
        if (previous_) {
            setenv(name_, previous_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(DbusNotificationPopup, WithoutASessionBusNotificationsStayOff) {
    testing::TempDir runtime;  // no bus socket in it
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", nullptr);
    // With the address unset, a bus could still be found through this directory, so it is pointed
    // at an empty one.
    ScopedEnv dir("XDG_RUNTIME_DIR", runtime.path().c_str());
    EXPECT_EQ(DbusNotificationPopup::Connect(), nullptr);

    // Second guard on the same variable. Guards are undone in reverse order: this one leaves it
    // unset again, then the first puts back the value from before the test.
    ScopedEnv gone("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/convoy-bus");
    EXPECT_EQ(DbusNotificationPopup::Connect(), nullptr);
}

// A private session bus of its own, for as long as it lives.
class PrivateBus {
  public:
    // --fork lets the command return while the bus runs on, so pclose does not wait for the
    // daemon. The address is printed first and the process id second, and they must be read in
    // that order.
    PrivateBus() {
        FILE* started =
            popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (started == nullptr) return;
        char line[512] = {};
        if (fgets(line, sizeof line, started) != nullptr) address_ = std::string(line, strcspn(line, "\n"));
        if (fgets(line, sizeof line, started) != nullptr) pid_ = atoi(line);
        pclose(started);
    }
    ~PrivateBus() {
        // The check matters: kill with 0 would signal the test's own process group.
        if (pid_ > 0) kill(pid_, SIGTERM);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool running() const { return !address_.empty() && pid_ > 0; }
    const std::string& address() const { return address_; }

  private:
    std::string address_;
    int pid_ = 0;
};

// Connecting needs only the bus, so it succeeds here. The missing daemon shows up at Show(), which
// logs the failure.
TEST(DbusNotificationPopup, ABusWithoutANotificationDaemonShowsNothingAndSaysSo) {
    PrivateBus bus;
    if (!bus.running()) GTEST_SKIP() << "dbus-daemon cannot start here";
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str());
    auto popup = DbusNotificationPopup::Connect();
    ASSERT_NE(popup, nullptr);
    testing::LogCapture log;
    popup->Show("Your convoy misses you", "Come back!");
    EXPECT_TRUE(log.contains("the desktop did not take the notification"));
}

// A notification daemon that takes one notification and remembers it.
class FakeNotificationDaemon {
  public:
    // Joins the bus by the given address, not through the environment. ready_ stays false if the
    // connection cannot start or the name is not granted.
    explicit FakeNotificationDaemon(const std::string& address) {
        sd_bus_new(&bus_);
        sd_bus_set_address(bus_, address.c_str());
        // Makes sd-bus register with the bus daemon on connecting, which is needed before a name
        // can be requested.
        sd_bus_set_bus_client(bus_, 1);
        if (sd_bus_start(bus_) < 0) return;
        // The object is added before the name is claimed, so a caller who finds the name also
        // finds the method. Passing this is what lets the static Notify reach the instance.
        sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                                 "org.freedesktop.Notifications", kVtable, this);
        ready_ = sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) >= 0;
    }
    ~FakeNotificationDaemon() { sd_bus_flush_close_unref(bus_); }
    FakeNotificationDaemon(const FakeNotificationDaemon&) = delete;
    FakeNotificationDaemon& operator=(const FakeNotificationDaemon&) = delete;

    bool ready() const { return ready_; }
    // Answers calls until one notification came, or a few seconds passed.
    void Serve() {
        // At most 50 rounds, each waiting up to 100,000 microseconds, which makes about 5 seconds.
        // When a message was handled, the next round starts without waiting.
        for (int round = 0; round < 50 && heard.empty(); ++round) {
            if (sd_bus_process(bus_, nullptr) > 0) continue;
            sd_bus_wait(bus_, 100'000);
        }
    }

    std::string heard;

  private:
    static int Notify(sd_bus_message* call, void* self, sd_bus_error*) {
        const char* app = nullptr;
        std::uint32_t replaces = 0;
        const char* icon = nullptr;
        const char* summary = nullptr;
        const char* body = nullptr;
        // Reads just the first five arguments; the actions, hints and timeout that follow in the
        // signature are left unread.
        if (sd_bus_message_read(call, "susss", &app, &replaces, &icon, &summary, &body) < 0) return -EINVAL;
        // The strings belong to the message, so they are copied before it goes away.
        static_cast<FakeNotificationDaemon*>(self)->heard = std::string(app) + ": " + summary + " / " + body;
        return sd_bus_reply_method_return(call, "u", std::uint32_t{7});
    }

    static constexpr sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &FakeNotificationDaemon::Notify,
                      SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END,
    };

    sd_bus* bus_ = nullptr;
    bool ready_ = false;
};

TEST(DbusNotificationPopup, TheNotificationDaemonGetsTitleAndText) {
    PrivateBus bus;
    if (!bus.running()) GTEST_SKIP() << "dbus-daemon cannot start here";
    FakeNotificationDaemon daemon(bus.address());
    ASSERT_TRUE(daemon.ready());
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str());
    auto popup = DbusNotificationPopup::Connect();
    ASSERT_NE(popup, nullptr);
    // The daemon answers on its own thread because Show() runs on this one.
    std::thread serving([&daemon] { daemon.Serve(); });
    testing::LogCapture log;
    popup->Show("Your convoy misses you", "Come back!");
    // heard is written by the serving thread, so it is read only after the join.
    serving.join();
    EXPECT_EQ(daemon.heard, "Convoy: Your convoy misses you / Come back!");
    EXPECT_FALSE(log.contains("did not take"));
}

}  // namespace
}  // namespace convoy::platform::dbus
