#pragma once
// The watched display as the benchmarks that time a program from outside
// see it: one X connection that follows the windows mapped on the root and
// the screen's damage (the DAMAGE extension on the root window).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include "bench/WindowProperties.h"
#include "bench/XvfbDisplay.h"

namespace rankery::bench {

class DamageScreen
{
public:
    explicit DamageScreen(const std::string &display)
    {
        m_connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection))
            die("cannot connect to " + display);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t *damage
            = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            die("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), m_root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        m_window.emplace(m_connection);
        xcb_flush(m_connection);
    }
    ~DamageScreen() { xcb_disconnect(m_connection); }
    DamageScreen(const DamageScreen &) = delete;
    DamageScreen &operator=(const DamageScreen &) = delete;

    // The first top-level window of process pid mapped with a name that starts
    // with prefix; 0 when none maps in time.
    xcb_window_t waitForWindow(pid_t pid, const std::string &prefix, Clock::time_point deadline)
    {
        xcb_window_t found = 0;
        drain(deadline, [&](const xcb_generic_event_t &event) {
            const xcb_window_t mapped = mappedBy(event, pid);
            if (!mapped || m_window->name(mapped).rfind(prefix, 0) != 0)
                return false;
            found = mapped;
            return true;
        });
        return found;
    }

    // Reads events until quiet has passed without damage (or deadline); the
    // time of the last damage seen, or nothing.
    std::optional<Clock::time_point> lastDamage(Clock::duration quiet, Clock::time_point deadline)
    {
        std::optional<Clock::time_point> last;
        Clock::time_point since = Clock::now();
        while (Clock::now() < deadline && Clock::now() - since < quiet) {
            drain(std::min(deadline, since + quiet), [&](const xcb_generic_event_t &event) {
                if (!isDamage(event))
                    return false;
                last = since = Clock::now();
                return true;
            });
        }
        return last;
    }

protected:
    xcb_connection_t *connection() const { return m_connection; }

    bool isDamage(const xcb_generic_event_t &event) const
    {
        return (event.response_type & 0x7f) == m_damageEvent;
    }

    // The window of pid that event maps on the root, else 0.
    xcb_window_t mappedBy(const xcb_generic_event_t &event, pid_t pid) const
    {
        if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY)
            return 0;
        const auto &notify = reinterpret_cast<const xcb_map_notify_event_t &>(event);
        return notify.event == m_root && m_window->pid(notify.window) == pid ? notify.window : 0;
    }

    // Hands each event to take until it says it was the one, or deadline; a
    // deadline already passed still reads what has come.
    template<typename Take> void drain(Clock::time_point deadline, Take take)
    {
        do {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const bool done = take(*event);
                std::free(event);
                if (done)
                    return;
            }
            if (xcb_connection_has_error(m_connection))
                die("the X connection broke");
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return;
            pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&readable, 1, static_cast<int>(std::min<long>(left.count(), 5)));
        } while (Clock::now() < deadline);
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    std::optional<WindowProperties> m_window;
};

} // namespace rankery::bench
