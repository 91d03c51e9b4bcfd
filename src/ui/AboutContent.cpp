#include "ui/AboutContent.h"

#include "text/CoreText.h"

#include <array>

namespace mirtaz::ui {

namespace {

// The release date is fixed text; it does not follow the version numbers.
constexpr std::u16string_view ReleaseDate = u"2008/01/21";
constexpr std::u16string_view FreeSoftwareSentence =
    u"このアプリケーションはフリーソフトウェアですが、作者は著作権を放棄していません。";
constexpr std::u16string_view ContactHeading = u"連絡先";
constexpr std::u16string_view AuthorName = u"ミルタズ開発チーム";
constexpr std::u16string_view AuthorMail = u"mirtaz@example.org";

} // namespace

VersionFields BuiltVersion() {
    return {version::Major, version::Minor, version::Revision, version::Copyright,
            version::Company};
}

std::u16string AboutVersionLine(const VersionFields& version) {
    return u"Ver. " + VersionText(version.Major, version.Minor, version.Revision) + u" - " +
           std::u16string(ReleaseDate);
}

std::u16string AboutCommentText(const VersionFields& version) {
    const std::u16string author = std::u16string(AuthorName) + u' ' + std::u16string(AuthorMail);
    // Seven lines in display order; the two empty entries become blank lines between the groups.
    const std::array<std::u16string_view, 7> lines = {
        version.Copyright, version.Company, u"", FreeSoftwareSentence, u"", ContactHeading, author};
    // The first line starts the text and each later one is preceded by CRLF, so seven lines give
    // six separators and no trailing break.
    std::u16string text(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        text += u"\r\n";
        text += lines[i];
    }
    return text;
}

} // namespace mirtaz::ui
