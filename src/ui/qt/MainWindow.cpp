/*
 * Builds the main window from the window layer's design tables and serves as the session's
 * ui::ShellWindow. The constructor lays out a client area, the display strip, the panel labels in
 * two passes around the key pictures, and the menus from ui::MenuTree. Every ShellWindow override
 * turns a session request into a change on one of those widgets, found through labels_, keys_ or
 * checkMarks_. Mouse, keyboard and close input, and the application's session and quit signals, go
 * straight to session_.
 */
#include "MainWindow.h"

#include "Announcer.h"
#include "Fonts.h"
#include "KeyAccessible.h"
#include "KeyboardTranslation.h"
#include "Keypad.h"
#include "MenuBar.h"
#include "NormalState.h"
#include "PanelAccessible.h"
#include "QtText.h"
#include "WindowPlacement.h"
#include "WindowReSize.h"
#include "ui/KeyFaces.h"
#include "ui/KeypadLayout.h"
#include "ui/Menus.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include <map>

namespace mirtaz::qt {

namespace {

// The size is passed explicitly, since a string_view need not end in a NUL.
QString ObjectName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Right breaks out to the shared return, which also answers any value outside the three cases.
Qt::Alignment QtAlignment(ui::Alignment alignment) {
    switch (alignment) {
    case ui::Alignment::Left:
        return Qt::AlignLeft;
    case ui::Alignment::Centre:
        return Qt::AlignHCenter;
    case ui::Alignment::Right:
        break;
    }
    return Qt::AlignRight;
}

// Filled with the window-background colour, as the panel's strip and labels are.
void FillWithWindowBackground(QWidget& widget) {
    widget.setAutoFillBackground(true);
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ButtonText));
    widget.setPalette(colours);
}

ui::PixelRect ToPixelRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

// With CustomizeWindowHint only the listed hints apply: title, system menu, minimise and close,
// and no maximise button.
MainWindow::MainWindow(ui::SessionServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      session_(*this, services) {
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(ToQString(ui::MainWindowCaption));
    setFont(DesignFont(ui::MainWindowFont));
    setFocusPolicy(Qt::NoFocus);
    // Installs an event filter on this window that takes back maximised and full-screen states and
    // restores the fixed size.
    KeepNormalState(*this);
    // Installing a factory twice keeps one.
    QAccessible::installFactory(KeyAccessibleFactory);
    QAccessible::installFactory(PanelLabelAccessibleFactory);
    QAccessible::installFactory(AnnouncerAccessibleFactory);

    // The client area takes the Button colour, so the strip and labels, filled with Base, stand
    // out against it.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    QPalette background = client_->palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    client_->setPalette(background);
    announcer_ = new Announcer(client_);
    setCentralWidget(client_);
    // Laid out, and so measurable, before the window is first shown.
    client_->show();

    auto* shapeDisp = new QWidget(client_);
    shapeDisp->setObjectName(QStringLiteral("shapeDisp"));
    shapeDisp->setGeometry(ToQRect(ui::DisplayStrip));
    FillWithWindowBackground(*shapeDisp);
    // Clicks on the strip fall through to the client area beneath it.
    shapeDisp->setAttribute(Qt::WA_TransparentForMouseEvents);
    BuildLabels(false);
    BuildKeys();
    BuildLabels(true);
    // The display holds the keyboard focus: every key that is not a menu shortcut or access key
    // passes from it, unhandled, to the window's key handlers; the menu bar, when its keyboard
    // mode ends, hands the focus back to it by Qt's own rule; and a screen reader coming to the
    // window lands on it.
    Label(ui::FindLabel(ui::KeyboardFocusLabel)).setFocus();
    BuildMenus();
    qt::SetClientHeight(*this, ui::DesignClientSize.Height);
    qt::SetClientWidth(*this, ui::DesignClientSize.Width);
    // Comes last: it may draw on any label, key or check mark, and each must exist by then.
    session_.ShowState();

    // The session manager asks for a save at a checkpoint as at the session's end, and ends the
    // program itself when the session ends; a session that ends without closing the window
    // still saves.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { session_.Checkpoint(); });
    // ShutDown is reached both from here and from closeEvent.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { session_.ShutDown(); });
}

MainWindow::~MainWindow() = default;

// Each label is stored under its position in ui::PanelLabels, the index that Label() later
// recovers from a design's address.
void MainWindow::BuildLabels(bool aboveKeys) {
    for (std::size_t i = 0; i < ui::PanelLabels.size(); ++i) {
        const ui::LabelDesign& design = ui::PanelLabels[i];
        if (design.AboveKeys != aboveKeys) {
            continue;
        }
        auto* label = new PanelLabel(ToQString(design.AccessibleName), client_);
        label->setObjectName(ObjectName(design.Name));
        label->setGeometry(ToQRect(design.Place));
        label->setAlignment(QtAlignment(design.Align) | Qt::AlignTop);
        label->setFont(DesignFont(design.Font));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        // Only the focus label accepts focus, so the display is the one widget that keeps the
        // keyboard.
        label->setFocusPolicy(design.Name == ui::KeyboardFocusLabel ? Qt::StrongFocus
                                                                    : Qt::NoFocus);
        FillWithWindowBackground(*label);
        // A label without a tooltip lets the mouse through to the window.
        label->setAttribute(Qt::WA_TransparentForMouseEvents, design.ToolTip == nullptr);
        labels_[i] = label;
    }
}

// Pressed carries the key index to the session; Released drops it, since a release ends whichever
// press began, wherever the pointer is. keys_ is indexed by key index, as Key() expects.
void MainWindow::BuildKeys() {
    for (std::int16_t i = 0; i < KeyCount; ++i) {
        auto* key = new KeyPicture(i, client_);
        key->move(ToQPoint(ui::DesignKeyCorner(i)));
        connect(key, &KeyPicture::Pressed, this,
                [this](std::int16_t k) { session_.MousePress(k); });
        connect(key, &KeyPicture::Released, this, [this] { session_.MouseRelease(); });
        keys_[static_cast<std::size_t>(i)] = key;
    }
}

void MainWindow::BuildMenus() {
    auto* bar = new MenuBar(this);
    setMenuBar(bar);
    // The window's own font is inherited by nothing; the menus keep the system's.
    bar->setFont(QApplication::font("QMenuBar"));
    std::map<std::string_view, QMenu*> menus;
    for (const ui::MenuItem& item : ui::MenuTree) {
        // A parent must come earlier in ui::MenuTree than its children, or menus.at throws
        // std::out_of_range; an empty Parent puts the item straight on the bar.
        QMenu* parent = item.Parent.empty() ? nullptr : menus.at(item.Parent);
        const QString caption = ToQString(item.Caption);
        if (item.Command == ui::MenuCommand::OpenMenu) {
            QMenu* menu = parent != nullptr ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(ObjectName(item.Name));
            menus[item.Name] = menu;
            continue;
        }
        QAction* action = parent != nullptr ? parent->addAction(caption) : bar->addAction(caption);
        action->setObjectName(ObjectName(item.Name));
        action->setShortcut(QKeySequence::fromString(ToQString(ui::ShortcutText(item.Key)),
                                                     QKeySequence::PortableText));
        if (item.CheckedBy != nullptr) {
            action->setCheckable(true);
            // Recorded by the item's address, which ShowCheckMark compares against.
            checkMarks_.emplace_back(&item, action);
        }
        // item is captured by reference into ui::MenuTree, so Choose receives the same object the
        // session compares by address.
        connect(action, &QAction::triggered, this, [this, &item] { session_.Choose(item); });
    }
}

// label must be an element of ui::PanelLabels itself: its distance from the array's start is the
// index BuildLabels stored it under, and at() throws for a distance past the end.
PanelLabel& MainWindow::Label(const ui::LabelDesign& label) {
    return *labels_.at(static_cast<std::size_t>(&label - ui::PanelLabels.data()));
}

void MainWindow::ShowCaption(const ui::LabelDesign& label, std::u16string_view caption) {
    Label(label).ShowText(ToQString(caption));
}

void MainWindow::ShowToolTip(const ui::LabelDesign& label, std::u16string_view text) {
    Label(label).ShowToolTip(ToQString(text));
}

void MainWindow::ShowLabel(const ui::LabelDesign& label, bool visible) {
    Label(label).setVisible(visible);
}

void MainWindow::ShowCheckMark(const ui::MenuItem& item, bool checked) {
    // No break: every action recorded for the item takes the new state.
    for (const auto& [shown, action] : checkMarks_) {
        if (shown == &item) {
            action->setChecked(checked);
        }
    }
}

void MainWindow::Announce(std::u16string_view text) {
    announcer_->Announce(ToQString(text));
}

void MainWindow::ShowKeyDown(std::int16_t key) {
    Key(key).ShowPressed(true);
}

void MainWindow::ShowKeysUp() {
    // ShowPressed repaints only keys whose state changes, so keys already up cost nothing.
    for (KeyPicture* key : keys_) {
        key->ShowPressed(false);
    }
}

// Only the top-left of place is used; the picture keeps the size it took from the key table. The
// key is also shown released and made visible.
void MainWindow::PlaceKey(std::int16_t key, const ui::TwipsRect& place) {
    KeyPicture& picture = Key(key);
    picture.move(ToQRect(place).topLeft());
    picture.ShowPressed(false);
    picture.show();
}

void MainWindow::SetKeyToolTip(std::int16_t key, std::u16string_view text) {
    Key(key).SetReleasedToolTip(ToQString(text));
}

void MainWindow::SetClientHeight(int twips) {
    qt::SetClientHeight(*this, twips);
}

void MainWindow::SetClientWidth(int twips) {
    qt::SetClientWidth(*this, twips);
}

// Minimised is checked first, then full screen, then maximised, so a minimised window reports
// Minimised whatever else holds; otherwise State keeps its default.
ui::WindowFrame MainWindow::Frame() const {
    ui::WindowFrame frame{ToPixelRect(frameGeometry())};
    if (isMinimized()) {
        frame.State = ui::WindowState::Minimised;
    } else if (isFullScreen()) {
        frame.State = ui::WindowState::FullScreen;
    } else if (isMaximized()) {
        frame.State = ui::WindowState::Maximised;
    }
    frame.PositionKnown = PlatformReportsWindowPosition();
    return frame;
}

std::vector<ui::ScreenArea> MainWindow::Screens() const {
    std::vector<ui::ScreenArea> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const ui::ScreenArea area{ToPixelRect(screen->geometry()),
                                  ToPixelRect(screen->availableGeometry())};
        // The primary screen goes to the front: with screens A, B (primary) and C, the list
        // becomes B, A, C.
        areas.insert(screen == primary ? areas.begin() : areas.end(), area);
    }
    return areas;
}

void MainWindow::MoveWindow(ui::PixelPoint topLeft) {
    move(topLeft.X, topLeft.Y);
}

void MainWindow::ShowWindow() {
    show();
}

void MainWindow::ShowPasting(bool underWay) {
    // Over this window only: a message the paste brings up is not busy.
    if (underWay) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
}

void MainWindow::OpenAbout() {
    about_.Show();
}

void MainWindow::CloseAbout() {
    about_.Close();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // The keypad code and modifiers come from the platform's key translation, not from Qt's key
    // value alone.
    const VirtualKey key = TranslateKey(*event);
    session_.KeyDown(key.Code, key.Modifiers);
    // Menu shortcuts and access keys were handled before the event got here.
    event->accept();
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    // A release carries no key; the session ends whatever key press is under way.
    session_.KeyUp();
    event->accept();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing is never refused: the event is always accepted after the session shuts down.
    session_.ShutDown();
    event->accept();
}

} // namespace mirtaz::qt
