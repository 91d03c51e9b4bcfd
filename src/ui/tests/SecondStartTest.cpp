// A second start's message to the running copy and its answer: what passes intact, what is
// refused, which starts count as made on the running copy's desktop, and what the second copy
// says when it is not.
#include "ui/SecondStart.h"
#include "TableRows.h"

#include <gtest/gtest.h>

#include <string>

namespace mirtaz::ui {
namespace {

using mirtaz::testing::ForEachRow;

// The round trip keeps a non-ASCII startup id and the largest 32-bit time, 4294967295. A
// default-constructed start also survives encoding and decoding.
TEST(SecondStartMessage, CarriesEveryFieldIntactAndLeavesOutWhatCouldNotBeReadBack) {
    const SecondStart full{{":0.0", "/run/user/1000/wayland-0"},
                           "kwin-3",
                           "gnome-shell/ミルタズ/2071-0-host_TIME4294967295",
                           4294967295u};
    EXPECT_EQ(DecodeStart(EncodeStart(full)), full);
    EXPECT_EQ(DecodeStart(EncodeStart(SecondStart{})), SecondStart{});

    // A token with a line feed would end its line early; one longer than any real token would
    // crowd out the rest. Either is left out, and the message stays within its bound.
    SecondStart odd = full;
    // The line feed would split the token into a second line that looks like an x11 field. The
    // 100000-byte id would push the message past MaxStartMessage.
    odd.ActivationToken = "token\nx11 :9";
    odd.StartupId = std::string(100000, 'i');
    const std::string message = EncodeStart(odd);
    EXPECT_LE(message.size(), MaxStartMessage);
    // The expected result is the full start with only the two bad fields emptied. Encoding drops a
    // bad field instead of refusing the whole message, and the display fields still arrive.
    SecondStart sent = full;
    sent.ActivationToken.clear();
    sent.StartupId.clear();
    EXPECT_EQ(DecodeStart(message), sent);
}

struct RefusedRow {
    mirtaz::testing::RowSource Source;
    const char* What;
    std::string Message;
};

// Each row must decode to nullopt. A malformed line anywhere in the message refuses the whole
// message, not just that field.
TEST(SecondStartMessage, RefusesWhatIsNotASecondStartsMessage) {
    const RefusedRow rows[] = {
        {MIRTAZ_ROW, "nothing", ""},
        {MIRTAZ_ROW, "no line end", "mirtaz-start"},
        {MIRTAZ_ROW, "another kind", "shown\n"},
        {MIRTAZ_ROW, "a field without a value", "mirtaz-start\nx11\n"},
        {MIRTAZ_ROW, "a field with an empty value", "mirtaz-start\nx11 \n"},
        {MIRTAZ_ROW, "a value without a name", "mirtaz-start\n :0\n"},
        {MIRTAZ_ROW, "a field given twice", "mirtaz-start\nx11 :0\nx11 :1\n"},
        {MIRTAZ_ROW, "a blank line", "mirtaz-start\n\nx11 :0\n"},
        {MIRTAZ_ROW, "a control character", "mirtaz-start\nx11 :0\x1b[2J\n"},
        {MIRTAZ_ROW, "a carriage return", "mirtaz-start\r\n"},
        {MIRTAZ_ROW, "a NUL byte", std::string("mirtaz-start\nx11 :0\0\n", 21)},
        {MIRTAZ_ROW, "a negative time", "mirtaz-start\nx11-time -1\n"},
        {MIRTAZ_ROW, "a time beyond 32 bits", "mirtaz-start\nx11-time 4294967296\n"},
        {MIRTAZ_ROW, "a time with a sign", "mirtaz-start\nx11-time +5\n"},
        {MIRTAZ_ROW, "a time that is no number", "mirtaz-start\nx11-time 5s\n"},
        {MIRTAZ_ROW, "over the bound",
         "mirtaz-start\nx11 " + std::string(MaxStartMessage, 'x') + "\n"},
    };
    // The first lambda names each row by its What; the second runs the check on that row.
    ForEachRow(
        rows, [](const RefusedRow& row) { return row.What; },
        [](const RefusedRow& row) { EXPECT_FALSE(DecodeStart(row.Message).has_value()); });
    // A later version's field is left unread.
    const auto later = DecodeStart("mirtaz-start\nx11 :0\nworkspace 2\n");
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(later->On.X11, ":0");
}

// An answer is either "shown" or "elsewhere" with a display label. The refused inputs cover:
// nothing at all, "shown" without a line end, "shown" followed by an extra line, a BEL byte in the
// display, a display field without a value, and a start message sent in place of an answer.
TEST(StartAnswerMessage, SaysShownOrTheDisplayElsewhereAndNothingElse) {
    const auto shown = DecodeAnswer(EncodeAnswer({true, {}}));
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->Shown);
    const auto elsewhere = DecodeAnswer(EncodeAnswer({false, "wayland-1"}));
    ASSERT_TRUE(elsewhere.has_value());
    EXPECT_FALSE(elsewhere->Shown);
    EXPECT_EQ(elsewhere->Elsewhere, "wayland-1");
    for (const char* refused : {"", "shown", "shown\nx\n", "elsewhere\ndisplay :0\x07\n",
                                "elsewhere\ndisplay\n", "mirtaz-start\n"}) {
        EXPECT_FALSE(DecodeAnswer(refused).has_value()) << refused;
    }
}

struct DesktopRow {
    mirtaz::testing::RowSource Source;
    const char* What;
    RunningDisplay Running;
    Displays Start;
    bool Same;
};

// For X11, ":0.0" matches ":0", ":0.1", "unix:0" and "unix/:0", which all name server 0 on the
// local host. ":1" and "localhost:10.0" do not match. A Wayland socket matches after its path is
// normalised, as in "//./". An X display alone never matches a Wayland session, but it matches one
// whose socket also matches. A default RunningDisplay accepts any start.
TEST(OnSameDesktop, IsTheSameXServerOrTheSameWaylandSocket) {
    using Kind = RunningDisplay::Kind;
    const RunningDisplay x0{Kind::X11, ":0.0"};
    const RunningDisplay wayland{Kind::Wayland, "/run/user/1000/wayland-0"};
    const DesktopRow rows[] = {
        {MIRTAZ_ROW, "the same name", x0, {":0.0", ""}, true},
        {MIRTAZ_ROW, "without the screen", x0, {":0", ""}, true},
        {MIRTAZ_ROW, "another screen of the server", x0, {":0.1", ""}, true},
        {MIRTAZ_ROW, "the local socket named", x0, {"unix:0", ""}, true},
        {MIRTAZ_ROW, "the local socket's protocol", x0, {"unix/:0", ""}, true},
        {MIRTAZ_ROW, "another display", x0, {":1", ""}, false},
        {MIRTAZ_ROW, "another host (ssh -X)", x0, {"localhost:10.0", ""}, false},
        {MIRTAZ_ROW, "an X11 program of the session", x0, {":0", "/run/user/1000/wayland-0"}, true},
        {MIRTAZ_ROW, "no X display", x0, {"", "/run/user/1000/wayland-0"}, false},
        {MIRTAZ_ROW, "the same socket", wayland, {"", "/run/user/1000/wayland-0"}, true},
        {MIRTAZ_ROW,
         "the same socket, written otherwise",
         wayland,
         {"", "/run/user/1000//./wayland-0"},
         true},
        {MIRTAZ_ROW, "another socket", wayland, {"", "/run/user/1000/wayland-1"}, false},
        {MIRTAZ_ROW, "the session's Xwayland", wayland, {":0", "/run/user/1000/wayland-0"}, true},
        {MIRTAZ_ROW, "an X display alone", wayland, {":0", ""}, false},
        {MIRTAZ_ROW, "a platform without displays", {}, {":5", ""}, true},
    };
    ForEachRow(
        rows, [](const DesktopRow& row) { return row.What; },
        [](const DesktopRow& row) { EXPECT_EQ(OnSameDesktop(row.Running, row.Start), row.Same); });
}

// A bare socket name is joined onto the runtime folder, and a null or empty name falls back to
// "wayland-0". An absolute path is used as given even without a runtime folder. A bare name with
// no runtime folder gives an empty string. DisplayLabel shortens a Wayland path to its file name
// and leaves an X11 name whole.
TEST(WaylandSocket, IsTheNamedSocketInTheRuntimeFolderOrThePathGiven) {
    EXPECT_EQ(WaylandSocket("wayland-1", "/run/user/7"), "/run/user/7/wayland-1");
    EXPECT_EQ(WaylandSocket(nullptr, "/run/user/7"), "/run/user/7/wayland-0");
    EXPECT_EQ(WaylandSocket("", "/run/user/7"), "/run/user/7/wayland-0");
    EXPECT_EQ(WaylandSocket("/tmp/compositor", nullptr), "/tmp/compositor");
    EXPECT_EQ(WaylandSocket("wayland-1", nullptr), "");
    EXPECT_EQ(DisplayLabel({RunningDisplay::Kind::Wayland, "/run/user/7/wayland-1"}), "wayland-1");
    EXPECT_EQ(DisplayLabel({RunningDisplay::Kind::X11, ":0.0"}), ":0.0");
}

// The time is the number after the last "_TIME", which is why "a_TIME1_TIME2" gives 2. A missing
// marker, no digits, a trailing non-digit, a value beyond 32 bits or a sign all give 0.
TEST(StartupIdTime, IsTheLaunchersTimeWhereTheIdEndsWithOne) {
    EXPECT_EQ(StartupIdTime("xfce4-panel-123-host-mirtaz-1_TIME4021133"), 4021133u);
    EXPECT_EQ(StartupIdTime("a_TIME1_TIME2"), 2u);
    for (const char* none :
         {"", "kwin-3", "x_TIME", "x_TIMEsoon", "x_TIME4294967296", "x_TIME-1"}) {
        EXPECT_EQ(StartupIdTime(none), 0u) << none;
    }
}

} // namespace
} // namespace mirtaz::ui
