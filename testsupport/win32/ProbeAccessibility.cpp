// The probe's view through Microsoft Active Accessibility, as a screen reader has it.
#include "ProbeCommands.h"

#include <oleacc.h>

#include <cwchar>
#include <vector>

namespace mirtaz::probe {

namespace {

// Spelled out: the import library's copy of IID_IAccessible is not the interface's.
constexpr IID AccessibleId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// A VT_I4 variant holding CHILDID_SELF asks an accessible object about itself rather than about
// one of its children.
VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// Copies the text using the BSTR's stored length, so embedded nulls survive, then frees the BSTR.
// A null BSTR gives an empty string. Each BSTR passed here is consumed and must not be freed
// again.
std::wstring Taken(BSTR text) {
    std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return taken;
}

// OBJID_CLIENT requests the client area's object. On failure this returns nullptr; otherwise the
// caller owns the returned object and must Release it.
IAccessible* ObjectOf(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleId,
                                          reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

// The get_acc results are not checked. A role or state that did not come back as VT_I4 prints as
// 0, and a text left null prints as empty.
std::wstring Describe(IAccessible* object, VARIANT child) {
    VARIANT role;
    VariantInit(&role);
    VARIANT state;
    VariantInit(&state);
    object->get_accRole(child, &role);
    object->get_accState(child, &state);
    BSTR name = nullptr;
    BSTR value = nullptr;
    BSTR description = nullptr;
    BSTR action = nullptr;
    object->get_accName(child, &name);
    object->get_accValue(child, &value);
    object->get_accDescription(child, &description);
    object->get_accDefaultAction(child, &action);
    wchar_t states[16];
    // The state prints in hex without a prefix. Sixteen characters hold any 32-bit value and the
    // terminator.
    swprintf(states, 16, L"%lx", state.vt == VT_I4 ? state.lVal : 0L);
    return std::to_wstring(role.vt == VT_I4 ? role.lVal : 0) + L"\t" + states + L"\t" +
           Taken(name) + L"\t" + Taken(value) + L"\t" + Taken(description) + L"\t" + Taken(action);
}

// EnumChildWindows calls this for every descendant, not only direct children, with lines pointing
// at the std::wstring being built. Windows whose GetParent is null are skipped, and returning TRUE
// keeps the enumeration going.
BOOL CALLBACK AddChild(HWND child, LPARAM lines) {
    if (GetParent(child) == nullptr) {
        return TRUE;
    }
    std::wstring line = std::to_wstring(GetDlgCtrlID(child)) + L"\t";
    if (IAccessible* object = ObjectOf(child)) {
        line += Describe(object, Self());
        object->Release();
    } else {
        line += L"none";
    }
    *reinterpret_cast<std::wstring*>(lines) += line + L"\n";
    return TRUE;
}

std::wstring heard;

// The callback for both hooks. Events whose accessible object cannot be resolved are dropped. An
// alert prints only the name and frees the value unread; a value change prints both name and
// value.
void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                    DWORD) {
    IAccessible* source = nullptr;
    VARIANT which;
    VariantInit(&which);
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                         static_cast<DWORD>(child), &source, &which))) {
        return;
    }
    BSTR name = nullptr;
    BSTR value = nullptr;
    source->get_accName(which, &name);
    source->get_accValue(which, &value);
    // source is released before the BSTRs become text; the strings are separate allocations owned
    // here.
    source->Release();
    if (event == EVENT_SYSTEM_ALERT) {
        Print(L"alert\t" + Taken(name) + L"\n");
        SysFreeString(value);
    } else {
        Print(L"value\t" + Taken(name) + L"\t" + Taken(value) + L"\n");
    }
}

} // namespace

bool PrintAccessible(HWND window) {
    // COM is initialised on the calling thread before any accessibility call.
    CoInitialize(nullptr);
    std::wstring lines;
    EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&lines));
    Print(lines);
    return true;
}

bool DoDefaultAction(HWND window, int id) {
    CoInitialize(nullptr);
    const HWND child = GetDlgItem(window, id);
    IAccessible* object = child != nullptr ? ObjectOf(child) : nullptr;
    if (object == nullptr) {
        return false;
    }
    // True only if the object accepted its default action.
    const bool done = SUCCEEDED(object->accDoDefaultAction(Self()));
    object->Release();
    return done;
}

bool PrintEvents(HWND window, double seconds) {
    CoInitialize(nullptr);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // WINEVENT_OUTOFCONTEXT delivers events to this thread through its message queue, so the loop
    // below must keep pumping messages or Heard is never called. The process id limits the events
    // to the probed window's process.
    const HWINEVENTHOOK alerts = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr,
                                                 Heard, process, 0, WINEVENT_OUTOFCONTEXT);
    const HWINEVENTHOOK values = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE,
                                                 nullptr, Heard, process, 0, WINEVENT_OUTOFCONTEXT);
    if (alerts == nullptr || values == nullptr) {
        return false;
    }
    Print(L"listening\n");
    // The deadline is measured in milliseconds; for example, 2.5 seconds sets end 2500 ms after
    // now.
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    while (GetTickCount64() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
            DispatchMessageW(&message);
        }
        // Waits up to 20 ms for new input, so the loop does not spin and the deadline is checked
        // at least that often.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    UnhookWinEvent(alerts);
    UnhookWinEvent(values);
    return true;
}

} // namespace mirtaz::probe
