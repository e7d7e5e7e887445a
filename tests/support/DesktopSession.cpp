/*
 * Starts a private dbus-daemon in a temporary folder and, if asked, a thread that takes the
 * desktop notification name on it and answers calls. The thread writes down what is shown and
 * closed, and the test reads copies of those lists under the same mutex. Starting goes in order:
 * the bus, the thread's connection, its object, the name, and then the flag that the constructor
 * waits for. Stopping ends the thread before the daemon.
 */
#include "support/DesktopSession.h"

#include <fmt/format.h>
#include <gio/gio.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>

namespace {

constexpr const char* ServiceName = "org.freedesktop.Notifications";
constexpr const char* ServicePath = "/org/freedesktop/Notifications";
constexpr auto StartPatience = std::chrono::seconds(10);

// GDBus checks incoming calls against this description, so the handler sees only these four
// methods, with arguments of these types. A changed signature here needs the same change in the
// handler's format strings.
constexpr const char* Interface = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/>
    </method>
  </interface>
</node>)";

// Runs on the service's thread. Returning a value uses up the invocation, so each branch answers
// exactly once.
void HandleCall(GDBusConnection* /*bus*/, const gchar* /*sender*/, const gchar* /*path*/, const gchar* /*interface*/,
                const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* session = static_cast<DesktopSession*>(data);
    const std::string name = method;
    if (name == "Notify") {
        const gchar* appName = nullptr;
        const gchar* summary = nullptr;
        const gchar* body = nullptr;
        // "&s" lends pointers into the parameters without copying, and a null skips that argument.
        // The texts are copied into strings when the note is built, before the parameters can go.
        g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &appName, nullptr, nullptr, &summary, &body, nullptr,
                      nullptr, nullptr);
        const std::uint32_t id = session->NoteShown({.appName = appName, .summary = summary, .body = body});
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
    } else if (name == "CloseNotification") {
        std::uint32_t id = 0;
        g_variant_get(parameters, "(u)", &id);
        session->NoteClosed(id);
        // A null value stands for an empty reply, since this method declares no result.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    } else if (name == "GetCapabilities") {
        const gchar* const capabilities[] = {"body", nullptr};
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
    } else {
        // Only GetServerInformation is left by now.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "tests", "tests", "1", "1.2"));
    }
}

// Tries every 20 milliseconds, because a daemon just started may not have made its socket yet. The
// caller owns the connection returned and must release it.
GDBusConnection* ConnectWithin(const std::string& address) {
    const auto giveUp = std::chrono::steady_clock::now() + StartPatience;
    while (std::chrono::steady_clock::now() < giveUp) {
        GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        if (bus) {
            return bus;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("The test's message bus did not start");
}

} // namespace

DesktopSession::DesktopSession(bool withService) {
    // The bus comes first: the thread connects to the address that this sets.
    StartBus();
    if (withService) {
        _service = std::thread([this] { ServeNotifications(); });
        const auto giveUp = std::chrono::steady_clock::now() + StartPatience;
        // Waiting here keeps a test from sending a notification before anyone holds the name.
        while (!_serving && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

DesktopSession::~DesktopSession() {
    // The flag goes up before the wakeup, because a loop woken while it is still false would block
    // again.
    _stopping = true;
    if (_service.joinable()) {
        if (_context) {
            g_main_context_wakeup(static_cast<GMainContext*>(_context.load()));
        }
        _service.join();
    }
    // Process id 0 means that none was started, and signalling 0 would reach the whole process
    // group of the tests. Waiting for the exit also reaps the daemon before its folder is removed.
    if (_busProcess > 0) {
        kill(_busProcess, SIGTERM);
        waitpid(_busProcess, nullptr, 0);
    }
}

void DesktopSession::StartBus() {
    const std::string socket = (_folder.Path() / "bus").string();
    _address = "unix:path=" + socket;
    const std::string config = (_folder.Path() / "bus.conf").string();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // daemon reads it. The policy lets any connection own a name, which the service relies on.
    std::ofstream(config) << fmt::format(
        R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>{}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)",
        _address);
    std::string configArgument = "--config-file=" + config;
    // With "--nofork" the process started is the daemon itself, so the id kept is the one to
    // signal later.
    std::vector<char*> arguments{const_cast<char*>("dbus-daemon"), configArgument.data(), const_cast<char*>("--nofork"),
                                 const_cast<char*>("--nopidfile"), nullptr};
    if (posix_spawnp(&_busProcess, "dbus-daemon", nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("dbus-daemon could not be started");
    }
    // This connection is only a probe: it shows that the bus answers, and is dropped at once.
    g_object_unref(ConnectWithin(_address));
}

void DesktopSession::ServeNotifications() {
    GMainContext* context = g_main_context_new();
    // GDBus delivers an object's calls to the context that is the thread's default when the object
    // is registered, so this has to come first.
    g_main_context_push_thread_default(context);
    GDBusConnection* bus = ConnectWithin(_address);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(Interface, nullptr);
    static const GDBusInterfaceVTable calls{.method_call = HandleCall};
    // Registered before the name is requested, so whoever finds the name also finds the object.
    const guint object =
        g_dbus_connection_register_object(bus, ServicePath, node->interfaces[0], &calls, this, nullptr, nullptr);
    constexpr guint DoNotQueue = 4;
    GVariant* owned = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", ServiceName, DoNotQueue), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (owned) {
        g_variant_unref(owned);
    }
    _context = context;
    _serving = true;
    while (!_stopping) {
        // Blocks until something arrives, which is why the destructor has to wake it.
        g_main_context_iteration(context, TRUE);
    }
    g_dbus_connection_unregister_object(bus, object);
    g_dbus_node_info_unref(node);
    g_object_unref(bus);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
}

// Ids count from 1: with two entries noted, the next gets 3. Every call adds an entry, even one
// that asks to replace an earlier notification.
std::uint32_t DesktopSession::NoteShown(Shown shown) {
    const std::lock_guard lock(_mutex);
    shown.id = static_cast<std::uint32_t>(_shown.size() + 1);
    _shown.push_back(std::move(shown));
    return _shown.back().id;
}

// Keeps the id as it was sent, whether or not it was ever shown.
void DesktopSession::NoteClosed(std::uint32_t id) {
    const std::lock_guard lock(_mutex);
    _closed.push_back(id);
}

// Returns a copy, because the service's thread may add to the list once the lock is released.
std::vector<DesktopSession::Shown> DesktopSession::ShownSoFar() const {
    const std::lock_guard lock(_mutex);
    return _shown;
}

std::vector<std::uint32_t> DesktopSession::ClosedSoFar() const {
    const std::lock_guard lock(_mutex);
    return _closed;
}
