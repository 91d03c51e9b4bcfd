// Any path and base through the path operations. None raises; a root followed by the rest gives
// the path back; and on small inputs AbsolutePath matches the step-by-step replacement of
// "\.\" and "\..\" that its one-pass resolution stands for.
#include "text/Paths.h"
#include "FuzzText.h"
#include "text/CoreText.h"

#include <cstdlib>

namespace {

using namespace mirtaz;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::u16string Rest(std::u16string_view base) {
    const std::u16string rest = StripRoot(base);
    // A bare share root stands for the share's root folder.
    return rest.empty() && base.size() >= 2 && base[0] == u'\\' && base[1] == u'\\' &&
                   !RootOf(base).empty()
               ? std::u16string(u"\\")
               : rest;
}

std::u16string StepByStep(std::u16string_view path, std::u16string_view base) {
    if (path.empty() || base.empty()) {
        return {};
    }
    if (!RootOf(path).empty()) {
        return std::u16string(path);
    }
    if (path.front() == u'\\') {
        return RootOf(base) + std::u16string(path);
    }
    std::u16string w = JoinPath(JoinPath(Rest(base), path), u"");
    for (auto p = w.find(u"\\.\\"); p != std::u16string::npos; p = w.find(u"\\.\\")) {
        w.replace(p, 3, u"\\");
    }
    for (auto p = w.find(u"\\..\\"); p != std::u16string::npos; p = w.find(u"\\..\\")) {
        if (p == 0) {
            return {};
        }
        const auto q = w.rfind(u'\\', p - 1);
        if (q == std::u16string::npos) {
            w.erase(0, p + 4);
        } else {
            w.erase(q, p - q + 3);
        }
    }
    return RootOf(base) + w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzz::TextFields(data, size);
    const std::u16string path = fuzz::Field(fields, 0);
    const std::u16string base = fuzz::Field(fields, 1);
    for (const std::u16string& text : {path, base}) {
        Check(RootOf(text) + StripRoot(text) == text);
        Check(FolderOf(text) + FileNameOf(text) == text || FolderOf(text).empty());
        (void)ExtensionOf(text);
    }
    const std::u16string absolute = AbsolutePath(path, base);
    const std::u16string relative = RelativePath(path, base);
    if (!path.empty() && !base.empty() && RootOf(path).empty() && path.front() != u'\\') {
        // A resolved path ends with a backslash unless nothing is left after the base's root.
        Check(absolute.empty() || absolute.back() == u'\\' || absolute == RootOf(base));
    }
    if (path.size() + base.size() <= 200) {
        Check(absolute == StepByStep(path, base));
    }
    (void)relative;
    return 0;
}
