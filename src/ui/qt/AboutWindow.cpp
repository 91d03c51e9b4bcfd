#include "AboutWindow.h"

#include "AppIcon.h"
#include "Fonts.h"
#include "QtText.h"
#include "ui/AboutContent.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace mirtaz::qt {

namespace {

const ui::AboutDesign& Design = ui::AboutLayout;

// Elements carry their design names, which tests find them by.
QString ElementName(const ui::AboutElement& element) {
    return QLatin1String(element.Name.data(), static_cast<qsizetype>(element.Name.size()));
}

// The icon the program set for all its windows, else the one it carries.
QIcon AboutIcon() {
    const QIcon icon = QGuiApplication::windowIcon();
    return icon.isNull() ? ApplicationIcon() : icon;
}

// Labels are opaque in the button-face colour; the title alone is drawn in black.
QLabel* MakeLabel(QWidget* parent, const ui::AboutElement& element, std::u16string_view text,
                  const QColor& color) {
    auto* label = new QLabel(ToQString(text), parent);
    label->setObjectName(ElementName(element));
    label->setFont(DesignFont(element.Font));
    label->setAutoFillBackground(true);
    label->setMargin(0);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

// An ordinary top-level window, not a dialog: window managers keep a program's dialogs above its
// other windows, and the About window may lie behind the main window.
AboutWindow::AboutWindow()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fAbout"));
    setWindowTitle(ToQString(ui::AboutCaption));
    const QIcon icon = AboutIcon();
    setWindowIcon(icon);
    setFixedSize(ui::TwipsToPixels(Design.Client.Width), ui::TwipsToPixels(Design.Client.Height));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    // Created first so that it leads the focus order.
    cmdOK_ = new QPushButton(ToQString(ui::AboutOk), this);
    cmdOK_->setObjectName(ElementName(Design.Ok));
    cmdOK_->setGeometry(ToQRect(Design.Ok.Place));
    // Drawn as the default button; Enter and Esc reach keyPressEvent from wherever the focus is.
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);

    const QColor buttonText = palette.color(QPalette::ButtonText);

    lblTitle_ = MakeLabel(this, Design.Title, ui::AboutTitle, Qt::black);
    lblTitle_->move(ToQRect(Design.Title.Place).topLeft());
    lblTitle_->adjustSize();

    lblTitleKana_ = MakeLabel(this, Design.TitleKana, ui::AboutTitleKana, buttonText);
    lblTitleKana_->move(ToQRect(Design.TitleKana.Place).topLeft());
    lblTitleKana_->adjustSize();

    picIcon_ = new QLabel(this);
    picIcon_->setObjectName(ElementName(Design.Icon));
    picIcon_->setGeometry(ToQRect(Design.Icon.Place));
    picIcon_->setPixmap(icon.pixmap(picIcon_->size()));

    txtComment_ = new QTextEdit(this);
    txtComment_->setObjectName(ElementName(Design.Comment));
    txtComment_->setGeometry(ToQRect(Design.Comment.Place));
    txtComment_->setFont(DesignFont(Design.Comment.Font));
    txtComment_->setFrameShape(QFrame::NoFrame);
    txtComment_->setReadOnly(true);
    txtComment_->setAcceptRichText(false);
    txtComment_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtComment_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtComment_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtComment_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtComment_->setLineWrapMode(QTextEdit::WidgetWidth);
    txtComment_->document()->setDocumentMargin(1);
    QPalette commentPalette = txtComment_->palette();
    commentPalette.setColor(QPalette::Base, palette.color(QPalette::Button));
    commentPalette.setColor(QPalette::Text, buttonText);
    txtComment_->setPalette(commentPalette);
    // The text box breaks lines at each CR LF pair.
    txtComment_->setPlainText(
        ToQString(ui::AboutCommentText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Lines one character cell apart, as the design face sets them: eight lines (the sentence
    // wraps once) fill the box without a scroll bar.
    QTextBlockFormat lineSpacing;
    lineSpacing.setLineHeight(ui::FontPixels(Design.Comment.Font.Points),
                              QTextBlockFormat::FixedHeight);
    QTextCursor all(txtComment_->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lineSpacing);

    lblVer_ = MakeLabel(this, Design.Version, ui::AboutVersionLine(), buttonText);
    lblVer_->setGeometry(ToQRect(Design.Version.Place));
    lblVer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setTabOrder(cmdOK_, txtComment_);
    cmdOK_->setFocus();
}

// The etched frame: a shadow-coloured outline drawn over a highlight-coloured one offset by one
// pixel to the right and down.
void AboutWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    const QRect highlight = ToQRect(Design.HighlightFrame);
    const QRect shadow = ToQRect(Design.ShadowFrame);
    painter.setPen(QPen(palette().color(QPalette::Light), 0));
    painter.drawRect(highlight.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(palette().color(QPalette::Dark), 0));
    painter.drawRect(shadow.adjusted(0, 0, -1, -1));
}

// OK is both the default and the cancel button: Enter and Esc close the window, as a click on it
// does.
void AboutWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            cmdOK_->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void AboutWindow::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // Before the window manager has framed the window, its frame is the window itself.
    QRect frame = frameGeometry();
    framed_ = frame != geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// An X11 window manager frames a window once it is shown and then moves it to make room for
// the frame: the first move that comes with a known frame centres the window again. A platform
// that frames windows itself (or a desktop without frames) has centred it already.
void AboutWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!framed_ && frameGeometry() != geometry()) {
        CentreOnScreen();
    }
}

void AboutWindowHolder::Show() {
    if (IsOpen()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    window_ = new AboutWindow();
    window_->CentreOnScreen();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void AboutWindowHolder::Close() {
    if (window_ != nullptr) {
        window_->close();
        window_ = nullptr;
    }
}

bool AboutWindowHolder::IsOpen() const {
    return window_ != nullptr && window_->isVisible();
}

AboutWindow* AboutWindowHolder::Window() const {
    return IsOpen() ? window_.data() : nullptr;
}

} // namespace mirtaz::qt
