/*
 * Shows and closes desktop notifications by D-Bus calls that wait for their answer on a worker
 * thread. Show and Close only queue a job, and the jobs share one Connection, which connects when
 * the first of them needs it. A failure to show travels back as text in Shown, with no desktop id,
 * while a failure to close is dropped.
 */
#include "providers/notifications/local/DesktopBus.h"

#include <gio/gio.h>

namespace {

constexpr const char* ServiceName = "org.freedesktop.Notifications";
constexpr const char* ServicePath = "/org/freedesktop/Notifications";
constexpr const char* AppName = "Pawvale";
/// "Normal" on the desktop's scale of low, normal and critical.
constexpr std::uint8_t NormalUrgency = 1;
/// Let the desktop decide how long it stays.
constexpr std::int32_t DesktopExpiry = -1;

/// The bus carries only UTF-8, and the texts may come from a damaged file.
std::unique_ptr<gchar, decltype(&g_free)> ValidText(const std::string& text) {
    // Invalid bytes become replacement characters. GLib allocates the copy, so it must be released
    // with g_free, which the pointer's deleter does.
    return {g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size())), &g_free};
}

// Takes over the error and frees it, so the caller must not use its pointer afterwards. The text
// is copied out first, because it belongs to the error.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "no answer";
    g_clear_error(&error);
    return message;
}

} // namespace

/// Only the worker's thread touches it.
struct DesktopBus::Connection {
    explicit Connection(std::string busAddress) : address(std::move(busAddress)) {}
    ~Connection() {
        if (bus) {
            g_object_unref(bus);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Connects again after the bus went away, since a desktop session can restart under a running game.
    GDBusConnection* Open(std::string& failure) {
        // A closed GDBusConnection never opens again. Dropping it and leaving null behind lets the
        // code below make a new one within the same call.
        if (bus && g_dbus_connection_is_closed(bus)) {
            g_object_unref(std::exchange(bus, nullptr));
        }
        if (!bus && address.empty()) {
            failure = "there is no message bus";
        } else if (!bus) {
            GError* error = nullptr;
            // Both flags are needed: the first makes this side authenticate as a client, the
            // second sends the greeting that a message bus expects before any other call.
            bus = g_dbus_connection_new_for_address_sync(
                address.c_str(),
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, &error);
            if (!bus) {
                failure = TakeMessage(error);
            }
        }
        return bus;
    }

    Shown Notify(const DeviceNotification& notification) {
        Shown shown;
        GDBusConnection* open = Open(shown.failure);
        if (!open) {
            return shown;
        }
        GVariantBuilder hints;
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(NormalUrgency));
        const auto title = ValidText(notification.title);
        const auto body = ValidText(notification.body);
        // The "^as" format reads strings up to a null pointer, so this is an empty list.
        const gchar* const noActions[] = {nullptr};
        GError* error = nullptr;
        // The 0U is the id of a notification to replace, so each call asks for a new one.
        // g_variant_new ends the hints builder, and the call takes over the floating arguments, so
        // neither is freed here. An answer of any type but "(u)" comes back as an error, which
        // lets the code below unpack it without a check.
        GVariant* answer =
            g_dbus_connection_call_sync(open, ServiceName, ServicePath, ServiceName, "Notify",
                                        g_variant_new("(susss^asa{sv}i)", AppName, 0U, "", title.get(), body.get(),
                                                      noActions, &hints, DesktopExpiry),
                                        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, AnswerTimeout, nullptr, &error);
        if (!answer) {
            shown.failure = TakeMessage(error);
            return shown;
        }
        std::uint32_t id = 0;
        g_variant_get(answer, "(u)", &id);
        g_variant_unref(answer);
        shown.desktopId = id;
        return shown;
    }

    void Close(std::uint32_t desktopId) {
        std::string failure;
        // Nobody waits for the outcome, and the notification may have left the desktop already, so
        // the failure text and the error are thrown away.
        if (GDBusConnection* open = Open(failure)) {
            GError* error = nullptr;
            GVariant* answer = g_dbus_connection_call_sync(
                open, ServiceName, ServicePath, ServiceName, "CloseNotification", g_variant_new("(u)", desktopId),
                nullptr, G_DBUS_CALL_FLAGS_NONE, AnswerTimeout, nullptr, &error);
            if (answer) {
                g_variant_unref(answer);
            }
            g_clear_error(&error);
        }
    }

    std::string address;
    GDBusConnection* bus = nullptr;
};

DesktopBus::DesktopBus(std::string address) : _connection(std::make_shared<Connection>(std::move(address))) {}

DesktopBus::~DesktopBus() = default;

void DesktopBus::Show(const DeviceNotification& notification, Callback<const Shown&> answer) {
    // The job holds its own copy of the notification and a share of the connection, since it runs
    // after this call has returned.
    _worker.Run([connection = _connection, notification] { return connection->Notify(notification); },
                std::move(answer));
}

void DesktopBus::Close(std::uint32_t desktopId) {
    _worker.Run([connection = _connection, desktopId] { connection->Close(desktopId); });
}
