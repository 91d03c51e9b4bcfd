// The worked examples of the help document, read from the document and pressed as it says: a
// reader who follows them sees what the document shows.
#include "HelpDocumentExamples.h"
#include "KeyScript.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mirtaz {
namespace {

using keyscript::Keys;
using keyscript::Started;
using keyscript::ToUtf8;

TEST(HelpExamples, EachShowsWhatTheDocumentSays) {
    const auto document = testing::PathFromEnvironment("MIRTAZ_HELP_DOCUMENT");
    std::ifstream file(document, std::ios::binary);
    ASSERT_TRUE(file) << "cannot open " << document;
    std::ostringstream html;
    html << file.rdbuf();

    const auto examples = helpdoc::ReadExamples(html.str());
    ASSERT_FALSE(examples.empty()) << "no element of the help document has data-example";
    for (const auto& example : examples) {
        SCOPED_TRACE("Mirtaz.html line " + std::to_string(example.Line) + ", " + example.Notation +
                     ", keys [" + example.Keys + "]");
        if (!example.Problem.empty()) {
            ADD_FAILURE() << example.Problem;
            continue;
        }
        Calculator calculator = Started(example.System, example.Position);
        try {
            Keys(calculator, example.Keys);
        } catch (const std::invalid_argument& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        EXPECT_EQ(ToUtf8(calculator.Display().lblDisp), example.Display);
    }
}

} // namespace
} // namespace mirtaz
