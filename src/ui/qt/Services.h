// Platform services the window logic uses, behind small interfaces so that tests can put a
// failing or recording stand-in in place of the real one.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace mirtaz::qt {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // Clears the clipboard and puts `text` on it as plain text; false when the text did not
    // reach the clipboard (it is read back to know).
    virtual bool PutText(const QString& text) = 0;
    // The clipboard's plain text (empty when it holds none); nullopt when it could not be read.
    virtual std::optional<QString> GetText() = 0;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // A message box with the information icon, an OK button and the caption "Mirtaz".
    virtual void Information(const QString& text) = 0;
};

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts `program` with `arguments` as a separate process, without a shell and without
    // waiting; false when it could not be started.
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};

// The real services of this platform.
class QtClipboardService final : public ClipboardService {
public:
    bool PutText(const QString& text) override;
    std::optional<QString> GetText() override;
};

class QtMessageService final : public MessageService {
public:
    void Information(const QString& text) override;
};

class QtProgramLauncher final : public ProgramLauncher {
public:
    bool StartDetached(const QString& program, const QStringList& arguments) override;
};

} // namespace mirtaz::qt
