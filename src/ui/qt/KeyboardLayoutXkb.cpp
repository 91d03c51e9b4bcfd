// X11 and Wayland: layouts compiled by xkbcommon from their names.
#include "KeyboardLayout.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <optional>

namespace mirtaz::qt {

namespace {

class XkbLayout final : public KeyboardLayout {
public:
    XkbLayout(xkb_context* context, xkb_keymap* keymap) : context_(context), keymap_(keymap) {}
    ~XkbLayout() override {
        xkb_keymap_unref(keymap_);
        xkb_context_unref(context_);
    }
    XkbLayout(const XkbLayout&) = delete;
    XkbLayout& operator=(const XkbLayout&) = delete;

    bool Gives(quint32 scanCode, quint32 keySym) const override {
        const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap_, scanCode);
        for (xkb_layout_index_t group = 0; group < groups; ++group) {
            const xkb_level_index_t levels =
                xkb_keymap_num_levels_for_key(keymap_, scanCode, group);
            for (xkb_level_index_t level = 0; level < levels; ++level) {
                const xkb_keysym_t* syms = nullptr;
                const int count =
                    xkb_keymap_key_get_syms_by_level(keymap_, scanCode, group, level, &syms);
                for (int i = 0; i < count; ++i) {
                    if (syms[i] == keySym) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

private:
    xkb_context* context_;
    xkb_keymap* keymap_;
};

const char* NameOrDefault(const std::string& name) {
    return name.empty() ? nullptr : name.c_str();
}

// The names an X server's keyboard was set up with (what setxkbmap records on the root window:
// rules, model, layout, variant and options, each ended by a zero byte). A keymap changed key
// by key afterwards, as typing tools do, leaves them as they are.
std::optional<KeyboardLayoutNames> X11LayoutNames() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return std::nullopt;
    }
    static constexpr char PropertyName[] = "_XKB_RULES_NAMES";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof PropertyName - 1, PropertyName), nullptr);
    if (atom == nullptr) {
        return std::nullopt;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_STRING, 0, 1024),
        nullptr);
    std::free(atom);
    if (property == nullptr) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(property));
    const std::string value(bytes,
                            static_cast<std::size_t>(xcb_get_property_value_length(property)));
    std::free(property);
    if (value.empty()) {
        return std::nullopt;
    }
    std::string fields[5];
    std::size_t start = 0;
    for (std::string& field : fields) {
        const std::size_t end = value.find('\0', start);
        field = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return KeyboardLayoutNames{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

} // namespace

std::unique_ptr<KeyboardLayout> CompileKeyboardLayout(const KeyboardLayoutNames& names) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (context == nullptr) {
        return nullptr;
    }
    const xkb_rule_names rules{NameOrDefault(names.Rules), NameOrDefault(names.Model),
                               NameOrDefault(names.Layout), NameOrDefault(names.Variant),
                               NameOrDefault(names.Options)};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &rules, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::make_unique<XkbLayout>(context, keymap);
}

const KeyboardLayout* SessionKeyboardLayout() {
    // Wayland tells a client only the keymap of the keyboard in use, which a typing tool
    // replaces with its own; the system's default names stand for the user's layout there.
    static const std::unique_ptr<KeyboardLayout> layout =
        CompileKeyboardLayout(X11LayoutNames().value_or(KeyboardLayoutNames{}));
    return layout.get();
}

} // namespace mirtaz::qt
