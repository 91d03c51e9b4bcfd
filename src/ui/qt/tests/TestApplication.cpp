// One QApplication for the whole test run, on the offscreen platform (whose clipboard works
// within the process).
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ApplicationEnvironment final : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "mirtaz_ui_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        // The tests close windows; that must not end anything.
        QApplication::setQuitOnLastWindowClosed(false);
        // The program sets its icon at start; the About window shows whatever it is.
        QPixmap icon(32, 32);
        icon.fill(Qt::darkYellow);
        QApplication::setWindowIcon(QIcon(icon));
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] testing::Environment* const Environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace
