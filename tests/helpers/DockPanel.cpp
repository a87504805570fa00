// A desktop panel for the smoke tests: a dock window along one edge of the screen that reserves
// its thickness there (_NET_WM_STRUT and _NET_WM_STRUT_PARTIAL), as a taskbar does, so that the
// window manager takes it off the work area. Prints the panel's window id and stays until it is
// ended; the tests move or grow it by setting its reservation anew.
// Usage: dock_panel top|bottom|left|right THICKNESS

#include "tests/helpers/XcbAtom.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

struct Panel {
    std::int16_t x, y;
    std::uint16_t width, height;
    std::uint32_t strut[12]; // left, right, top, bottom, then the start and end of each
};

bool panelAlong(std::string_view edge, std::uint16_t thickness, const xcb_screen_t& screen,
                Panel& panel) {
    const std::uint16_t w = screen.width_in_pixels, h = screen.height_in_pixels;
    panel = {};
    if (edge == "top") {
        panel = {0, 0, w, thickness, {}};
        panel.strut[2] = thickness;
        panel.strut[9] = w - 1u;
    } else if (edge == "bottom") {
        panel = {0, static_cast<std::int16_t>(h - thickness), w, thickness, {}};
        panel.strut[3] = thickness;
        panel.strut[11] = w - 1u;
    } else if (edge == "left") {
        panel = {0, 0, thickness, h, {}};
        panel.strut[0] = thickness;
        panel.strut[5] = h - 1u;
    } else if (edge == "right") {
        panel = {static_cast<std::int16_t>(w - thickness), 0, thickness, h, {}};
        panel.strut[1] = thickness;
        panel.strut[7] = h - 1u;
    } else {
        return false;
    }
    return thickness > 0 && thickness < (edge == "top" || edge == "bottom" ? h : w);
}

} // namespace

int main(int argc, char* argv[]) {
    Panel panel{};
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (argc != 3 ||
        !panelAlong(argv[1], static_cast<std::uint16_t>(std::atoi(argv[2])), *screen, panel)) {
        std::fprintf(stderr, "usage: %s top|bottom|left|right THICKNESS\n", argv[0]);
        return 2;
    }
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t background = screen->black_pixel;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, panel.x, panel.y,
                      panel.width, panel.height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, &background);
    const xcb_atom_t dock = atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                        panel.strut);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, panel.strut);
    xcb_map_window(connection, window);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::printf("0x%x\n", window);
    std::fflush(stdout);
    // The panel lasts as long as its connection.
    pause();
    xcb_disconnect(connection);
    return 0;
}
