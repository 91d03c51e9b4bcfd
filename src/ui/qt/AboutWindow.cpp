#include "AboutWindow.h"

#include "AppIcon.h"
#include "Fonts.h"
#include "QtText.h"
#include "ui/AboutContent.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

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

// An ordinary top-level window, not a dialog: a dialog without a parent is made transient for the
// whole program on X11, and window managers then keep it above the main window.
AboutWindow::AboutWindow()
    : QDialog(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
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
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    const QRect highlight = ToQRect(Design.HighlightFrame);
    const QRect shadow = ToQRect(Design.ShadowFrame);
    painter.setPen(QPen(palette().color(QPalette::Light), 0));
    painter.drawRect(highlight.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(palette().color(QPalette::Dark), 0));
    painter.drawRect(shadow.adjusted(0, 0, -1, -1));
}

namespace {

QMargins FrameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame that the window manager put around a window of this program already shown; none
// when no window is shown or nothing frames them.
QMargins FrameOfShownWindows() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Window &&
            !FrameOf(*widget).isNull()) {
            return FrameOf(*widget);
        }
    }
    return {};
}

// How long a window manager may take to frame a window: 20 polls of 50 ms.
constexpr int FramePolls = 20;
constexpr int FramePollMilliseconds = 50;

// Should the window manager frame the window otherwise than the window taken as example, the
// frame is centred again as soon as it is known.
void CentreFrameOnceKnown(const QPointer<AboutWindow>& window, int pollsLeft) {
    QTimer::singleShot(FramePollMilliseconds, window, [window, pollsLeft] {
        const QScreen* screen = window ? window->screen() : nullptr;
        if (screen == nullptr) {
            return;
        }
        if (FrameOf(*window).isNull()) {
            if (pollsLeft > 1) {
                CentreFrameOnceKnown(window, pollsLeft - 1);
            }
            return;
        }
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        if (frame.topLeft() != window->frameGeometry().topLeft()) {
            window->move(frame.topLeft());
        }
    });
}

} // namespace

void AboutWindowHolder::Show() {
    if (IsOpen()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    window_ = new AboutWindow();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame, not the client area, is centred. Some platforms know the frame once the
        // native window exists; an X11 window manager adds it only once the window is shown,
        // so there it is taken to be that of a window already shown.
        window_->winId();
        const QMargins own = FrameOf(*window_);
        const QMargins frame = own.isNull() ? FrameOfShownWindows() : own;
        QRect outer(QPoint(), window_->size().grownBy(frame));
        outer.moveCenter(screen->availableGeometry().center());
        // A window's position is that of its frame once the frame is known, else its client's.
        window_->move(own.isNull() ? outer.topLeft() + QPoint(frame.left(), frame.top())
                                   : outer.topLeft());
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    CentreFrameOnceKnown(window_, FramePolls);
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
