#include "MainWindow.h"

#include "Announcer.h"
#include "EditCommands.h"
#include "Fonts.h"
#include "HelpCommand.h"
#include "KeyAccessible.h"
#include "KeyboardTranslation.h"
#include "Keypad.h"
#include "NormalState.h"
#include "PanelAccessible.h"
#include "PanelLabel.h"
#include "StartUp.h"
#include "Twips.h"
#include "VersionInfo.h"
#include "WindowReSize.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

namespace mirtaz::qt {

namespace {

QString Text(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text));
}

constexpr int DesignClientWidth = 4440; // twips; start-up gives the client area its real size
constexpr int DesignClientHeight = 5100;

} // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(Text(version::Description));
    setFont(UiFont(9));
    setFocusPolicy(Qt::NoFocus);
    KeepNormalState(*this);
    // Installing a factory twice keeps one.
    QAccessible::installFactory(KeyAccessibleFactory);
    QAccessible::installFactory(PanelLabelAccessibleFactory);
    QAccessible::installFactory(AnnouncerAccessibleFactory);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    QPalette background = client_->palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    client_->setPalette(background);
    announcer_ = new Announcer(client_);
    setCentralWidget(client_);
    // The client area holds the keyboard focus, so that every key that is not a menu shortcut
    // or access key reaches the window's key handlers (it passes them up unhandled), and the
    // menu bar, when its keyboard mode ends, hands the focus back to it by Qt's own rule.
    client_->setFocusPolicy(Qt::StrongFocus);
    client_->setFocus();
    // Laid out, and so measurable, before the window is first shown.
    client_->show();

    BuildPanel();
    BuildKeys();
    BuildMenus();
    SetClientHeight(*this, DesignClientHeight);
    SetClientWidth(*this, DesignClientWidth);
    ShowDisplayState();

    // A session that ends without closing the window still saves.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { close(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { ShutDownOnce(); });
}

MainWindow::~MainWindow() = default;

PanelLabel* MainWindow::AddLabel(const char* name, QRect twips, Qt::Alignment alignment,
                                 double points) {
    auto* label = new PanelLabel(PanelLabelName(name), client_);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFont(FixedFont(points));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setFocusPolicy(Qt::NoFocus);
    // Opaque: the window-background colour behind button-text coloured text.
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ButtonText));
    label->setPalette(colours);
    return label;
}

void MainWindow::BuildPanel() {
    // Created bottom-up: a later sibling lies above an earlier one.
    auto* shapeDisp = new QWidget(client_);
    shapeDisp->setObjectName(QStringLiteral("shapeDisp"));
    shapeDisp->setGeometry(TwipsRect(180, 0, 3570, 420));
    shapeDisp->setAutoFillBackground(true);
    QPalette fill = shapeDisp->palette();
    fill.setColor(QPalette::Window, fill.color(QPalette::Base));
    shapeDisp->setPalette(fill);
    shapeDisp->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblMode_ = AddLabel("lblMode", {240, 210, 180, 180}, Qt::AlignLeft, 9);
    lblPosition_ = AddLabel("lblPosition", {240, 30, 180, 180}, Qt::AlignLeft, 9);
    lblDisp_ = AddLabel("lblDisp", {480, 30, 2940, 360}, Qt::AlignRight, 18);
    lblMemory_ = AddLabel("lblMemory", {3480, 30, 195, 180}, Qt::AlignHCenter, 9);
    lblStatus_ = AddLabel("lblStatus", {3480, 210, 195, 180}, Qt::AlignHCenter, 9);
    // Only the display has a tooltip; the others let the mouse through to the window.
    for (PanelLabel* label : {lblMode_, lblPosition_, lblMemory_, lblStatus_}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void MainWindow::BuildKeys() {
    for (std::int16_t i = 0; i < KeyCount; ++i) {
        auto* key = new KeyPicture(i, client_);
        // As designed: four rows from 840 twips down, moved into the grid at start-up.
        key->move(TwipsToPixels(120 + 540 * (i % 7)), TwipsToPixels(840 + 420 * (i / 7)));
        connect(key, &KeyPicture::Pressed, this, &MainWindow::PressKey);
        connect(key, &KeyPicture::Released, this, [this] { ShowKeysUp(); });
        keys_[static_cast<std::size_t>(i)] = key;
    }
    // The error mark lies above everything, covering the base and unit indicators.
    lblErr_ = AddLabel("lblErr", {240, 30, 180, 360}, Qt::AlignHCenter, 18);
    lblErr_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QAction* MainWindow::AddCommand(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& shortcut, void (MainWindow::*command)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, command);
    return action;
}

QAction* MainWindow::AddNotationCommand(QMenu* menu, const char* name, const QString& caption,
                                        const QKeySequence& shortcut,
                                        void (Calculator::*operation)(std::int16_t),
                                        std::int16_t argument) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, operation, argument] {
        Act([operation, argument](Calculator& calculator) { (calculator.*operation)(argument); });
    });
    return action;
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    // The window's own font is inherited by nothing; the menus keep the system's.
    bar->setFont(QApplication::font("QMenuBar"));

    QMenu* mnuEdit = bar->addMenu(QStringLiteral("編集(&E)"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    AddCommand(mnuEdit, "mnuCopy", QStringLiteral("コピー(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C),
               &MainWindow::Copy);
    AddCommand(mnuEdit, "mnuPaste", QStringLiteral("貼り付け(&P)"),
               QKeySequence(Qt::CTRL | Qt::Key_V), &MainWindow::Paste);

    QMenu* mnuMode = bar->addMenu(QStringLiteral("動作モード(&M)"));
    mnuMode->setObjectName(QStringLiteral("mnuMode"));
    QMenu* mnuNotation = mnuMode->addMenu(QString::fromUtf16(NotationMenuCaption));
    mnuNotation->setObjectName(QStringLiteral("mnuNotation"));
    mnu60_ = AddNotationCommand(mnuNotation, "mnu60", QStringLiteral("60進数(&S)"),
                                QKeySequence(Qt::Key_F8), &Calculator::SetDisplaySystem, 60);
    mnu12_ = AddNotationCommand(mnuNotation, "mnu12", QStringLiteral("12進数(&T)"),
                                QKeySequence(Qt::Key_F7), &Calculator::SetDisplaySystem, 12);
    mnu10_ = AddNotationCommand(mnuNotation, "mnu10", QStringLiteral("10進数(&D)"),
                                QKeySequence(Qt::Key_F6), &Calculator::SetDisplaySystem, 10);
    QMenu* mnuPoint = mnuMode->addMenu(QString::fromUtf16(PointMenuCaption));
    mnuPoint->setObjectName(QStringLiteral("mnuPoint"));
    mnuDeg_ = AddNotationCommand(mnuPoint, "mnuDeg", QStringLiteral("10進1=1度(&D)"),
                                 QKeySequence(Qt::Key_F2), &Calculator::SetPointPosition, 2);
    mnuMin_ = AddNotationCommand(mnuPoint, "mnuMin", QStringLiteral("10進1=1分(&M)"),
                                 QKeySequence(Qt::Key_F3), &Calculator::SetPointPosition, 1);
    mnuSec_ = AddNotationCommand(mnuPoint, "mnuSec", QStringLiteral("10進1=1秒(&S)"),
                                 QKeySequence(Qt::Key_F4), &Calculator::SetPointPosition, 0);

    QMenu* mnuHelpMenu = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    mnuHelpMenu->setObjectName(QStringLiteral("mnuHelpMenu"));
    AddCommand(mnuHelpMenu, "mnuHelp", QStringLiteral("ヘルプ(&H)"), QKeySequence(Qt::Key_F1),
               &MainWindow::Help);
    AddCommand(mnuHelpMenu, "mnuAbout", QStringLiteral("バージョン情報(&A)"), QKeySequence(),
               &MainWindow::ShowAbout);
}

void MainWindow::ShowKeyDown(std::int16_t k) {
    keys_.at(static_cast<std::size_t>(k))->ShowPressed(true);
}

void MainWindow::ShowKeysUp() {
    for (KeyPicture* key : keys_) {
        key->ShowPressed(false);
    }
}

void MainWindow::ShowDisplayState() {
    const DisplayState& display = calculator_.Display();
    lblDisp_->ShowText(Text(display.lblDisp));
    lblDisp_->setToolTip(Text(display.lblDispToolTip));
    lblErr_->ShowText(Text(display.lblErr));
    lblErr_->setVisible(display.lblErrVisible);
    lblStatus_->ShowText(Text(display.lblStatus));
    lblMemory_->ShowText(Text(display.lblMemory));
    lblMode_->ShowText(Text(display.lblMode));
    lblPosition_->ShowText(Text(display.lblPosition));
    announcer_->Announce(SpokenDisplay(display));
    mnu60_->setChecked(display.mnu60);
    mnu12_->setChecked(display.mnu12);
    mnu10_->setChecked(display.mnu10);
    mnuDeg_->setChecked(display.mnuDeg);
    mnuMin_->setChecked(display.mnuMin);
    mnuSec_->setChecked(display.mnuSec);
}

void MainWindow::PressKey(std::int16_t index) {
    ShowKeyDown(index);
    Act([index](Calculator& calculator) { calculator.Press(index); });
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const VirtualKey key = TranslateKey(*event);
    std::int16_t index = -1;
    // The map runs the notation combinations itself.
    Act([&](Calculator& calculator) { index = calculator.MapKey(key.Code, key.Modifiers); });
    if (index >= 0) {
        PressKey(index);
    }
    // Menu shortcuts and access keys were handled before the event got here.
    event->accept();
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    ShowKeysUp();
    event->accept();
}

void MainWindow::Copy() {
    CopyDisplay(calculator_, services_.Clipboard, services_.Messages);
}

void MainWindow::Paste() {
    Act([this](Calculator& calculator) {
        PasteClipboard(calculator, services_.Clipboard, services_.Messages);
    });
}

void MainWindow::Start(const StartSettings& loaded) {
    Act([&loaded](Calculator& calculator) { calculator.StartUp(loaded); });
}

void MainWindow::Help() {
    const std::filesystem::path folder = services_.Folders.ProgramFolder();
    ShowHelp(services_.Launcher, QString::fromStdU16String(folder.u16string()), about_);
}

void MainWindow::ShowAbout() {
    about_.Show();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ShutDownOnce();
    event->accept();
}

void MainWindow::ShutDownOnce() {
    if (!shutDown_) {
        shutDown_ = true;
        ShutDown(*this);
    }
}

} // namespace mirtaz::qt
