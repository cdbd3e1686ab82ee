#pragma once
// What a window on the watched display says of itself, read as the
// benchmarks that watch a program from outside need it: the process that
// owns it (_NET_WM_PID) and its title.
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/types.h>
#include <xcb/xcb.h>

#include "bench/XvfbDisplay.h"

namespace rankery::bench {

class WindowProperties
{
public:
    explicit WindowProperties(xcb_connection_t *connection)
        : m_connection(connection)
        , m_pidAtom(atom("_NET_WM_PID"))
        , m_nameAtom(atom("_NET_WM_NAME"))
        , m_utf8Atom(atom("UTF8_STRING"))
    {
    }

    // The owner's process, -1 when the window does not say.
    pid_t pid(xcb_window_t window) const
    {
        const std::string value = property(window, m_pidAtom, XCB_ATOM_CARDINAL);
        if (value.size() != 4)
            return -1;
        uint32_t pid = 0;
        std::memcpy(&pid, value.data(), 4);
        return static_cast<pid_t>(pid);
    }

    std::string name(xcb_window_t window) const
    {
        std::string name = property(window, m_nameAtom, m_utf8Atom);
        return name.empty() ? property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name;
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        if (!reply)
            die(std::string("cannot intern ") + name);
        const xcb_atom_t value = reply->atom;
        std::free(reply);
        return value;
    }

    std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1024), nullptr);
        if (!reply)
            return {};
        std::string value(static_cast<const char *>(xcb_get_property_value(reply)),
                          static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        return value;
    }

    xcb_connection_t *m_connection;
    xcb_atom_t m_pidAtom;
    xcb_atom_t m_nameAtom;
    xcb_atom_t m_utf8Atom;
};

} // namespace rankery::bench
