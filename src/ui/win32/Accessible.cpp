/*
 * Lets assistive technologies read a window's own description of itself. The first WM_GETOBJECT
 * loads the accessibility and COM libraries and joins this thread to a single-threaded apartment.
 * Each later request builds a fresh WindowObject around the system's standard client object of the
 * window. That object keeps no facts of its own. Each question about role, name, value,
 * description, state or action is sent to the window as AccessibleFactsMessage, while position,
 * parent, navigation and hit tests go to the system object. Once the window is destroyed every
 * such question returns CO_E_OBJNOTCONNECTED. A default action is posted back to the window, and
 * the two notify functions raise the WinEvents that tell readers a value or an announcement
 * changed.
 */
#include "Accessible.h"

#include <oleacc.h>

namespace mirtaz::win32 {

namespace {

// Spelled out here: the import library's copy of IID_IAccessible is not the interface's.
constexpr IID AccessibleId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
// QueryInterface hands out the same IAccessible pointer for this id, UnknownId and AccessibleId,
// since IAccessible derives from IDispatch, which derives from IUnknown.
constexpr IID DispatchId = {
    0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID UnknownId = {
    0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// Passed to IAccPropServices::SetHwndProp in MarkLiveRegion, together with the value Assertive.
constexpr GUID LiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr CLSID AccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID AccPropServicesId = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr long Assertive = 2; // the live setting: said at once

constexpr DWORD LiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED

// The accessibility and COM libraries, loaded at the first question of an assistive
// technology: a user without one never waits for them.
struct Runtime {
    // Each pointer stays null if its library fails to load or does not export the name.
    HRESULT(WINAPI* CreateStdObject)(HWND, LONG, REFIID, void**) = nullptr;
    LRESULT(WINAPI* ResultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    HRESULT(WINAPI* Initialize)(LPVOID, DWORD) = nullptr;
    // Only MarkLiveRegion uses this, and it checks for null itself, so Ready does not require it.
    HRESULT(WINAPI* CreateInstance)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*) = nullptr;
    BSTR(WINAPI* AllocString)(const OLECHAR*, UINT) = nullptr;
    // True only when the four functions checked below are found and COM initialisation succeeds on
    // this thread; AnswerGetObject answers nothing while it is false.
    bool Ready = false;

    // Runs once, on the thread that first calls Loaded. If any of the three libraries fails to
    // load it returns early, leaving every pointer null and Ready false.
    Runtime() {
        const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        const HMODULE ole32 = LoadLibraryW(L"ole32.dll");
        const HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
        if (oleacc == nullptr || ole32 == nullptr || oleaut32 == nullptr) {
            return;
        }
        Load(oleacc, "CreateStdAccessibleObject", CreateStdObject);
        Load(oleacc, "LresultFromObject", ResultFromObject);
        Load(ole32, "CoInitializeEx", Initialize);
        Load(ole32, "CoCreateInstance", CreateInstance);
        Load(oleaut32, "SysAllocStringLen", AllocString);
        Ready = CreateStdObject != nullptr && ResultFromObject != nullptr &&
                Initialize != nullptr && AllocString != nullptr;
        // The window's thread answers in a single-threaded apartment, as every window does.
        Ready = Ready && SUCCEEDED(Initialize(nullptr, COINIT_APARTMENTTHREADED));
    }

    // GetProcAddress yields null for a missing export, which leaves that pointer null; the cast
    // goes through void* to reach the typed function pointer.
    template <typename Function>
    static void Load(HMODULE module, const char* name, Function& function) {
        function =
            reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
};

// A function-local static is built on the first call only, and C++ makes that first construction
// thread-safe. Only AnswerGetObject calls this directly, so nothing loads until a client sends
// WM_GETOBJECT.
Runtime& Loaded() {
    static Runtime runtime;
    return runtime;
}

// Empty text gives a null BSTR and S_FALSE, meaning no text. Otherwise it copies exactly
// text.size() characters, and the caller owns the returned string. It is only reached through a
// WindowObject, which exists only after Ready was true.
HRESULT Text(const std::wstring& text, BSTR* out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = nullptr;
    if (text.empty()) {
        return S_FALSE;
    }
    *out = Loaded().AllocString(text.c_str(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Only a VT_I4 holding CHILDID_SELF counts; any other variant type is rejected even when its value
// is zero.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The object of one window's client area: role, name, value, description, state and action as
// the window tells them; place, parent, navigation and hit tests as the system's own object of
// the window answers them.
class WindowObject final : public IAccessible {
public:
    // Takes over the one reference the caller holds on `system`; the destructor releases it.
    WindowObject(HWND window, IAccessible* system) : window_(window), system_(system) {}
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(id, UnknownId) || IsEqualIID(id, DispatchId) ||
            IsEqualIID(id, AccessibleId)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // Releasing the last reference deletes the object. The destructor is private, so this is
        // the only way it ends.
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IDispatch: clients of accessibility call the interface itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count != nullptr) {
            *count = 0;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible: no children; the window itself.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        // The system's object knows the window's place in the tree, so it answers for the parent.
        return Alive() ? system_->get_accParent(parent) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return S_OK;
    }
    // The object has no children, so every child request is invalid and the output is cleared.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
        if (child != nullptr) {
            *child = nullptr;
        }
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Fact(child, name, &AccessibleFacts::Name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Fact(child, value, &AccessibleFacts::Value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return Fact(child, text, &AccessibleFacts::Description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        AccessibleFacts facts;
        const HRESULT asked = Ask(child, facts);
        // The window is asked before `role` is checked. A null `role` gives E_POINTER, and a
        // failed ask passes its own error through.
        if (asked != S_OK || role == nullptr) {
            return role == nullptr ? E_POINTER : asked;
        }
        role->vt = VT_I4;
        role->lVal = facts.Role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        AccessibleFacts facts;
        const HRESULT asked = Ask(child, facts);
        if (asked != S_OK || state == nullptr) {
            return state == nullptr ? E_POINTER : asked;
        }
        // Starts empty, so a failed system call leaves nothing to read.
        VARIANT seen;
        seen.vt = VT_EMPTY;
        // What the system sees of the window: hidden, off screen.
        const long system = SUCCEEDED(system_->get_accState(child, &seen)) && seen.vt == VT_I4
                                ? seen.lVal & ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED)
                                : 0;
        state->vt = VT_I4;
        state->lVal = system | facts.State;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return Nothing(help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (topic != nullptr) {
            *topic = 0;
        }
        return Nothing(file);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
        return Nothing(shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (focus == nullptr) {
            return E_POINTER;
        }
        focus->vt = VT_EMPTY; // nothing of the program's windows takes the focus but the window
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (selection == nullptr) {
            return E_POINTER;
        }
        selection->vt = VT_EMPTY;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Fact(child, action, &AccessibleFacts::DefaultAction);
    }
    // Selection is not supported; S_FALSE tells the caller nothing was done.
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return Alive() ? system_->accLocation(left, top, width, height, child)
                       : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return Alive() ? system_->accNavigate(direction, start, end) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return Alive() ? system_->accHitTest(x, y, child) : CO_E_OBJNOTCONNECTED;
    }
    // An empty DefaultAction means the window has no action, so DISP_E_MEMBERNOTFOUND. Otherwise
    // the action is posted rather than sent, so the client's call returns before the window acts.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        AccessibleFacts facts;
        const HRESULT asked = Ask(child, facts);
        if (asked != S_OK) {
            return asked;
        }
        if (facts.DefaultAction.empty()) {
            return DISP_E_MEMBERNOTFOUND;
        }
        // Done by the window in its own turn, after the caller has had its answer.
        return PostMessageW(window_, AccessibleActionMessage, 0, 0) != 0 ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~WindowObject() { system_->Release(); }

    // IsWindow fails once the window is destroyed, which turns every later question into
    // CO_E_OBJNOTCONNECTED.
    bool Alive() const { return IsWindow(window_) != 0; }

    // SendMessageW blocks until the window has filled `facts`. A zero result, which is what
    // DefWindowProcW returns for a message it does not know, counts as disconnected.
    HRESULT Ask(const VARIANT& child, AccessibleFacts& facts) const {
        if (!IsSelf(child)) {
            return E_INVALIDARG;
        }
        if (!Alive() || SendMessageW(window_, AccessibleFactsMessage, 0,
                                     reinterpret_cast<LPARAM>(&facts)) == 0) {
            return CO_E_OBJNOTCONNECTED;
        }
        return S_OK;
    }

    // The member pointer picks which string of the facts to return. `out` is cleared first, so
    // every failure after the pointer check leaves it null.
    HRESULT Fact(const VARIANT& child, BSTR* out, std::wstring AccessibleFacts::*field) const {
        if (out == nullptr) {
            return E_POINTER;
        }
        *out = nullptr;
        AccessibleFacts facts;
        const HRESULT asked = Ask(child, facts);
        return asked != S_OK ? asked : Text(facts.*field, out);
    }

    // Help, help topic and keyboard shortcut are never offered: a null string with S_FALSE.
    static HRESULT Nothing(BSTR* out) {
        if (out == nullptr) {
            return E_POINTER;
        }
        *out = nullptr;
        return S_FALSE;
    }

    HWND window_;
    IAccessible* system_;
    // One reference, held by whoever created the object with new.
    ULONG references_ = 1;
};

// The announcer speaks at once when it changes; said once, when a reader first asks.
void MarkLiveRegion(HWND window) {
    // CreateInstance is not part of Ready, so without it the alert window simply gets no live
    // setting.
    if (Loaded().CreateInstance == nullptr) {
        return;
    }
    IAccPropServices* services = nullptr;
    if (SUCCEEDED(Loaded().CreateInstance(AccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                          AccPropServicesId,
                                          reinterpret_cast<void**>(&services)))) {
        VARIANT live;
        live.vt = VT_I4;
        live.lVal = Assertive;
        // The result is ignored: if the property cannot be set, the window only lacks the live
        // setting.
        services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              LiveSettingProperty, live);
        services->Release();
    }
}

} // namespace

// Any object id but OBJID_CLIENT returns zero, which leaves that object to the system.
LRESULT AnswerGetObject(HWND window, WPARAM flags, LPARAM objectId) {
    if (static_cast<LONG>(objectId) != OBJID_CLIENT) {
        return 0;
    }
    Runtime& runtime = Loaded();
    if (!runtime.Ready) {
        return 0;
    }
    AccessibleFacts facts;
    // The return value is ignored here, so a window that does not answer keeps Role 0 and is never
    // marked as a live region.
    SendMessageW(window, AccessibleFactsMessage, 0, reinterpret_cast<LPARAM>(&facts));
    if (facts.Role == ROLE_SYSTEM_ALERT) {
        // The flag is one static for the whole process, so only the first alert window that a
        // reader asks about is marked.
        static bool marked = false;
        if (!marked) {
            marked = true;
            MarkLiveRegion(window);
        }
    }
    IAccessible* system = nullptr;
    // Without the system's object there is nothing to delegate to, so nothing is returned.
    if (FAILED(runtime.CreateStdObject(window, OBJID_CLIENT, AccessibleId,
                                       reinterpret_cast<void**>(&system)))) {
        return 0;
    }
    // The object starts with one reference. LresultFromObject takes its own for the client, and
    // dropping ours afterwards leaves the client as sole owner. If that call fails, this Release
    // deletes the object.
    auto* object = new WindowObject(window, system);
    const LRESULT result = runtime.ResultFromObject(AccessibleId, flags, object);
    object->Release();
    return result;
}

void NotifyValueChanged(HWND window) {
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void NotifyAnnouncement(HWND announcer) {
    // Both events are raised, so a reader that listens for live-region changes and one that
    // listens for alerts each hear the new name.
    NotifyWinEvent(LiveRegionChanged, announcer, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_SYSTEM_ALERT, announcer, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace mirtaz::win32
