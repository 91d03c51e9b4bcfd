// A GNOME Shell extension that the GNOME end-to-end test installs for its own shell: it lets the
// test evaluate code in the shell (org.gnome.Shell.Eval answers only in unsafe mode) and gives it
// what a user does and sees there: a keyboard and a pointer of the shell's own, the program's
// window as the shell knows it, the clipboard, the focus and launching a desktop entry.
/* exported init enable disable */
const {Clutter, Gio, GLib, Meta, Shell, St} = imports.gi;
const Main = imports.ui.main;

const Probe = class {
    constructor() {
        const seat = Clutter.get_default_backend().get_default_seat();
        this._keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
        this._pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        this.clipboard = null;
    }

    // The shell has started, with no overview over the windows.
    ready() {
        if (Main.layoutManager._startingUp)
            return false;
        if (Main.overview.visible)
            Main.overview.hide();
        return !Main.overview.visible && !Main.overview.animationInProgress;
    }

    // The main window ("ミルタズ") of the process `pid`.
    window(pid) {
        return global.display.list_all_windows().find(
            w => w.get_pid() === pid && w.get_title() === 'ミルタズ');
    }

    windowCount(pid) {
        return global.display.list_all_windows().filter(
            w => w.get_pid() === pid && w.get_title() === 'ミルタズ').length;
    }

    // "client app title x y width height decorated maximized fullscreen focused": client is
    // wayland or x11, app the desktop entry the shell shows the window under, the frame rect the
    // window's own (with the title bar that Qt draws on Wayland).
    describe(pid) {
        const w = this.window(pid);
        if (!w)
            return 'none';
        const r = w.get_frame_rect();
        const client = w.get_client_type() === Meta.WindowClientType.WAYLAND ? 'wayland' : 'x11';
        const app = Shell.WindowTracker.get_default().get_window_app(w);
        return [client, app ? app.get_id() : 'none', w.get_title(), r.x, r.y, r.width, r.height,
            w.decorated, w.get_maximized() !== 0, w.is_fullscreen(), w.has_focus()].join(' ');
    }

    focusTitle() {
        const w = global.display.focus_window;
        return w ? w.get_title() : 'none';
    }

    // Keys by evdev code; "29+47" holds Ctrl (29) around V (47).
    keys(chords) {
        for (const chord of chords.split(' ')) {
            const codes = chord.split('+').map(Number);
            for (const code of codes)
                this._keyboard.notify_key(GLib.get_monotonic_time(), code, Clutter.KeyState.PRESSED);
            for (const code of codes.reverse())
                this._keyboard.notify_key(GLib.get_monotonic_time(), code, Clutter.KeyState.RELEASED);
        }
    }

    click(x, y) {
        this._pointer.notify_absolute_motion(GLib.get_monotonic_time(), x, y);
        this._pointer.notify_button(GLib.get_monotonic_time(), Clutter.BUTTON_PRIMARY,
            Clutter.ButtonState.PRESSED);
        this._pointer.notify_button(GLib.get_monotonic_time(), Clutter.BUTTON_PRIMARY,
            Clutter.ButtonState.RELEASED);
    }

    setClipboard(text) {
        St.Clipboard.get_default().set_text(St.ClipboardType.CLIPBOARD, text);
    }

    // Asks for the clipboard's text; `clipboard` holds it once it has arrived.
    readClipboard() {
        this.clipboard = null;
        St.Clipboard.get_default().get_text(St.ClipboardType.CLIPBOARD,
            (_, text) => (this.clipboard = text ?? ''));
    }

    move(pid, x, y) {
        this.window(pid).move_frame(true, x, y);
    }

    // What the shell's own commands ask of a window (keyboard shortcuts, the window menu).
    maximize(pid) {
        this.window(pid).maximize(Meta.MaximizeFlags.BOTH);
    }

    fullscreen(pid) {
        this.window(pid).make_fullscreen();
    }

    close(pid) {
        this.window(pid).delete(global.get_current_time());
    }

    // Starts a desktop entry as the shell starts applications, with its launch context.
    launch(desktopId) {
        Gio.DesktopAppInfo.new(desktopId).launch([], global.create_app_launch_context(0, -1));
    }

    // The environment the shell gives the programs it starts.
    environment(name) {
        return GLib.getenv(name) ?? '';
    }
};

function init() {}

function enable() {
    global.context.unsafe_mode = true;
    global.mirtazProbe = new Probe();
}

function disable() {}
