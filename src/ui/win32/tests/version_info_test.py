#!/usr/bin/env python3
"""The Windows program's resources read back from the file, as Explorer and the About window read
them: the version information (3.13.0.38, Japanese, the product's names), the manifest (per-monitor
DPI awareness, common controls 6, run as invoker) and the application icon in every size.

Usage: version_info_test.py MIRTAZ_EXE
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

try:
    import pefile
except ImportError:
    print("FAIL: python3-pefile is not installed (scripts/install-deps windows)")
    sys.exit(1)

failures = 0


def check(name, expected, got):
    global failures
    if expected == got:
        print(f"ok: {name}")
    else:
        print(f"FAIL: {name}: expected {expected!r}, got {got!r}")
        failures += 1


pe = pefile.PE(sys.argv[1])

fixed = pe.VS_FIXEDFILEINFO[0]
check("file version", (3, 13, 0, 38),
      (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
       fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF))
check("product version", (fixed.FileVersionMS, fixed.FileVersionLS),
      (fixed.ProductVersionMS, fixed.ProductVersionLS))

strings = {}
translations = []
for info in pe.FileInfo[0]:
    if info.Key == b"StringFileInfo":
        for table in info.StringTable:
            check("string table language and code page", b"041104b0", table.LangID.lower())
            strings.update({k.decode(): v.decode("utf-8") for k, v in table.entries.items()})
    elif info.Key == b"VarFileInfo":
        for var in info.Var:
            translations.append(var.entry.get(b"Translation"))
check("translation", ["0x0411 0x04b0"], [str(t, "ascii") if isinstance(t, bytes) else t for t in translations])
check("description", "ミルタズ", strings.get("FileDescription"))
check("product name", "Mirtaz", strings.get("ProductName"))
check("internal name", "Mirtaz", strings.get("InternalName"))
check("file name", "Mirtaz.exe", strings.get("OriginalFilename"))
check("file version text", "3.13.0.38", strings.get("FileVersion"))
check("product version text", "3.13.0.38", strings.get("ProductVersion"))
for field in ("LegalCopyright", "CompanyName"):
    check(f"{field} is given", True, bool(strings.get(field, "").strip()))


def resources(kind):
    """{id: [(language, bytes)]} of one resource type."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for named in entry.directory.entries:
            for language in named.directory.entries:
                data = language.data.struct
                found.setdefault(named.id if named.id is not None else str(named.name), []).append(
                    (language.id, pe.get_data(data.OffsetToData, data.Size)))
    return found


versions = resources(pefile.RESOURCE_TYPE["RT_VERSION"])
check("version resource in Japanese", [0x0411], [lang for lang, _ in versions.get(1, [])])

manifests = resources(pefile.RESOURCE_TYPE["RT_MANIFEST"])
check("one manifest, number 1", [1], list(manifests))
manifest = ElementTree.fromstring(manifests[1][0][1])
text = {element.tag.split("}")[1]: (element.text or "").strip() for element in manifest.iter()}
check("per-monitor DPI awareness", "PerMonitorV2, PerMonitor", text.get("dpiAwareness"))
check("DPI awareness before Windows 10", "true/pm", text.get("dpiAware"))
controls = [element.attrib for element in manifest.iter()
            if element.attrib.get("name") == "Microsoft.Windows.Common-Controls"]
check("common controls 6", ["6.0.0.0"], [attributes.get("version") for attributes in controls])
levels = [element.attrib.get("level") for element in manifest.iter()
          if element.tag.endswith("requestedExecutionLevel")]
check("runs as invoker", ["asInvoker"], levels)

groups = resources(pefile.RESOURCE_TYPE["RT_GROUP_ICON"])
check("one icon, number 1", [1], list(groups))
group = groups[1][0][1]
count = struct.unpack_from("<H", group, 4)[0]
sizes = sorted((group[6 + 14 * i] or 256) for i in range(count))
check("icon sizes", [16, 32, 48, 64, 128, 256], sizes)

sys.exit(1 if failures else 0)
