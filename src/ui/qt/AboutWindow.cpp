#include "AboutWindow.h"

#include "AppIcon.h"
#include "Fonts.h"
#include "Twips.h"
#include "VersionInfo.h"
#include "text/CoreText.h"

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

const QString WindowCaption = QStringLiteral("ミルタズ バージョン情報");
// The release date is fixed text; it does not follow the version numbers.
const QString ReleaseDate = QStringLiteral("2008/01/21");
const QString FreeSoftwareSentence = QStringLiteral(
    "このアプリケーションはフリーソフトウェアですが、作者は著作権を放棄していません。");
const QString ContactHeading = QStringLiteral("連絡先");
const QString AuthorName = QStringLiteral("ミルタズ開発チーム");
const QString AuthorMail = QStringLiteral("mirtaz@example.org");

constexpr int ClientWidth = 5010;
constexpr int ClientHeight = 2955;
constexpr double CommentPoints = 9;

QString FromU16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The icon the program set for all its windows, else the one it carries.
QIcon AboutIcon() {
    const QIcon icon = QGuiApplication::windowIcon();
    return icon.isNull() ? ApplicationIcon() : icon;
}

// Labels are opaque in the button-face colour; the title alone is drawn in black.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAutoFillBackground(true);
    label->setMargin(0);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

QString AboutVersionLine() {
    return QStringLiteral("Ver. ") + FromU16(VersionText()) + QStringLiteral(" - ") + ReleaseDate;
}

QString AboutCommentText() {
    const QStringList lines{FromU16(version::Copyright),
                            FromU16(version::Company),
                            QString(),
                            FreeSoftwareSentence,
                            QString(),
                            ContactHeading,
                            AuthorName + QLatin1Char(' ') + AuthorMail};
    return lines.join(QStringLiteral("\r\n"));
}

// An ordinary top-level window, not a dialog: a dialog without a parent is made transient for the
// whole program on X11, and window managers then keep it above the main window.
AboutWindow::AboutWindow()
    : QDialog(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fAbout"));
    setWindowTitle(WindowCaption);
    const QIcon icon = AboutIcon();
    setWindowIcon(icon);
    setFixedSize(TwipsToPixels(ClientWidth), TwipsToPixels(ClientHeight));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    // Created first so that it leads the focus order.
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(TwipsRect(3540, 2520, 1380, 345));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);

    const QColor buttonText = palette.color(QPalette::ButtonText);

    lblTitle_ = MakeLabel(this, "lblTitle", FromU16(version::Description), ProportionalFont(20.25),
                          Qt::black);
    lblTitle_->move(TwipsToPixels(210), TwipsToPixels(240));
    lblTitle_->adjustSize();

    lblTitleKana_ = MakeLabel(this, "lblTitleKana", FromU16(version::ProductName),
                              ProportionalFont(12), buttonText);
    lblTitleKana_->move(TwipsToPixels(2340), TwipsToPixels(420));
    lblTitleKana_->adjustSize();

    picIcon_ = new QLabel(this);
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    picIcon_->setGeometry(TwipsRect(4320, 240, 480, 480));
    picIcon_->setPixmap(icon.pixmap(picIcon_->size()));

    txtComment_ = new QTextEdit(this);
    txtComment_->setObjectName(QStringLiteral("txtComment"));
    txtComment_->setGeometry(TwipsRect(210, 780, 4620, 1470));
    txtComment_->setFont(FixedFont(CommentPoints));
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
        AboutCommentText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Lines one character cell apart, as the design face sets them: eight lines (the sentence
    // wraps once) fill the box without a scroll bar.
    QTextBlockFormat lineSpacing;
    lineSpacing.setLineHeight(TwipsToPixels(CommentPoints * 20), QTextBlockFormat::FixedHeight);
    QTextCursor all(txtComment_->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lineSpacing);

    lblVer_ = MakeLabel(this, "lblVer", AboutVersionLine(), ProportionalFont(9.75), buttonText);
    lblVer_->setGeometry(TwipsRect(120, 2550, 3360, 195));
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
    const QRect highlight = TwipsRect(75, 75, 4890, 2370);
    const QRect shadow = TwipsRect(60, 60, 4890, 2370);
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
