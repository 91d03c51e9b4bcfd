#!/usr/bin/env bash
# Each Win32 program runs on a bare Windows: it imports no DLL beyond the system's own (no C++
# runtime, no threads library, nothing beside the program).
# Usage: static_imports_test.sh OBJDUMP PROGRAM...
set -uo pipefail
objdump=$1
shift
system='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|shlwapi|advapi32|ole32|oleaut32|uxtheme|msvcrt|bcrypt|imm32|version|dwmapi|psapi|winmm|ntdll|shcore|oleacc|uiautomationcore|uuid)\.dll$'
status=0
for program in "$@"; do
    dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
    [[ -n $dlls ]] || { echo "FAIL: $program: no imports read"; status=1; continue; }
    others=$(grep -Ev "$system" <<<"$dlls" | tr '\n' ' ')
    if [[ -n $others ]]; then
        echo "FAIL: $(basename "$program") imports $others"
        status=1
    else
        echo "ok: $(basename "$program") imports only $(tr '\n' ' ' <<<"$dlls")"
    fi
done
exit $status
