// The whole paste path of the Edit menu on a 10 MB clipboard text: reading the clipboard, then
// the engine's clean-up and reading. Runs on the offscreen platform unless another is chosen.
#include "KeyScript.h"
#include "QtServices.h"
#include "ui/EditCommands.h"

#include <QApplication>
#include <QClipboard>

#include <benchmark/benchmark.h>

namespace mirtaz::qt {
namespace {

class NoMessages final : public ui::MessageService {
public:
    void Information(std::u16string_view) override {}
};

void PasteTenMegabytes(benchmark::State& state) {
    QString text = QStringLiteral("1時30分15秒");
    while (text.size() < 10 * 1024 * 1024) {
        text += QStringLiteral("　１２：３４，５６ 12°34′56″\u200B");
    }
    QGuiApplication::clipboard()->setText(text);
    QtClipboardService clipboard;
    NoMessages messages;
    Calculator calculator = keyscript::Started(60, 2);
    for (auto _ : state) {
        ui::PasteClipboard(calculator, clipboard, messages);
        benchmark::DoNotOptimize(calculator.Display().lblDisp.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(PasteTenMegabytes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mirtaz::qt

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
