// The platform services the window layer uses, behind small interfaces: each platform has its
// real implementation, and tests put a failing or recording stand-in in their place.
#pragma once

#include "VersionInfo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirtaz::ui {

// What reading the clipboard's plain text gave.
struct ClipboardText {
    enum class Result {
        Text,         // `Text` is what the owner sent
        Nothing,      // no owner, or no text among the formats it offers: an empty paste
        NotDelivered, // the owner offered text and then sent none, sent no text, fell silent,
                      // or sent more than the program can hold
        Cancelled,    // the user stopped the read while it waited (CancelGetText)
    };
    Result Outcome = Result::Nothing;
    std::u16string Text;
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // Clears the clipboard and puts `text` on it as plain text; false when the text did not
    // reach the clipboard.
    virtual bool PutText(std::u16string_view text) = 0;
    // The clipboard's plain text, or why there is none. Where the read waits for the clipboard's
    // owner, the window's inputs go on arriving meanwhile (CalculatorSession holds them).
    virtual ClipboardText GetText() = 0;
    // Called while GetText waits (from an input it let through): the read stops as soon as it
    // can and gives Cancelled. A platform whose reads never wait on the user has nothing to stop.
    virtual void CancelGetText() {}
};

// The caption of the program's message boxes: the application's title.
inline constexpr std::u16string_view MessageCaption = version::ProductName;

class MessageService {
public:
    virtual ~MessageService() = default;
    // A message box with the information icon, an OK button and MessageCaption as caption,
    // owned by the window whose command failed; returns when the user has closed it.
    virtual void Information(std::u16string_view text) = 0;
};

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts `program` (a path, or a name looked for in the system's search path) with
    // `arguments` as a separate process with its window shown normally, without a shell and
    // without waiting for it; false when it could not be started.
    virtual bool StartDetached(const std::filesystem::path& program,
                               const std::vector<std::filesystem::path>& arguments) = 0;
};

} // namespace mirtaz::ui
