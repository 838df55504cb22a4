/*
 * Builds the window for one dialog request in the constructor and turns the way it was closed into
 * an answer. A clicked button hands its identifier to done(), which stores it as QDialog's result;
 * answer() later combines that result with the state of the check box and the input field, so it
 * is meant for after the dialog has ended. The widgets are children of the dialog, and the member
 * pointers to optional parts stay null when the request has no such part. Label texts go through
 * labelText(), which decides between plain text and links.
 */
#include "platform/qt/TaskDialogWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString qs(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// Dates travel as ISO 8601 text, whatever the user's locale.
constexpr const char *kDateFormat = "yyyy-MM-dd";

QIcon dialogIcon(DialogRequest::Icon icon, const QStyle *style)
{
    switch (icon) {
    case DialogRequest::Icon::Error: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case DialogRequest::Icon::Question: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case DialogRequest::Icon::Warning: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case DialogRequest::Icon::Information: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case DialogRequest::Icon::Shield: {
        // A style without a shield gives a null icon; the theme's icon is tried next, and the
        // warning sign stands in when the theme has none either.
        QIcon shield = style->standardIcon(QStyle::SP_VistaShield);
        return shield.isNull() ? QIcon::fromTheme("security-high", style->standardIcon(QStyle::SP_MessageBoxWarning))
                               : shield;
    }
    case DialogRequest::Icon::None: break;
    }
    // The null icon is what the constructor tests for to leave out the icon label altogether.
    return {};
}

// Texts are plain, except that with hyperlinks on an <a href="...">...</a>
// becomes a link; everything else, markup included, shows as written.
QString labelText(const std::u16string &text, bool hyperlinks)
{
    QString plain = qs(text);
    if (!hyperlinks)
        return plain;
    // The lazy match of the link text keeps two links in one text apart. Only a double-quoted href
    // as the sole attribute matches; any other form of anchor stays visible as typed.
    static const QRegularExpression anchor(QStringLiteral("<a\\s+href\\s*=\\s*\"([^\"]*)\"\\s*>(.*?)</a\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    // Escaping comes first, since it would otherwise turn the inserted line breaks into visible
    // text. The breaks are needed because rich text treats a newline as a mere space.
    auto escaped = [](const QString &s) { return s.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); };
    QString html;
    qsizetype from = 0;
    // Copies the text piece by piece, with from marking the end of the last link. In a text of 30
    // characters with a link at 4 up to 21, characters 0 to 3 are escaped, the link is rebuilt,
    // from becomes 21, and the rest is added after the loop. Without a link the whole text is
    // added there.
    for (auto it = anchor.globalMatch(plain); it.hasNext();) {
        QRegularExpressionMatch m = it.next();
        html += escaped(plain.mid(from, m.capturedStart() - from));
        html += QStringLiteral("<a href=\"") + m.captured(1).toHtmlEscaped() + QStringLiteral("\">") +
                escaped(m.captured(2)) + QStringLiteral("</a>");
        from = m.capturedEnd();
    }
    html += escaped(plain.mid(from));
    return html;
}

QLabel *textLabel(const std::u16string &text, bool hyperlinks, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    // The format is set explicitly because QLabel's default guesses, and would render a plain text
    // that happens to look like markup.
    label->setTextFormat(hyperlinks ? Qt::RichText : Qt::PlainText);
    label->setText(labelText(text, hyperlinks));
    // QLabel's own opening of external links stays off, so a click only emits linkActivated and
    // the handler below decides what happens.
    label->setTextInteractionFlags(hyperlinks ? Qt::TextBrowserInteraction : Qt::TextSelectableByMouse);
    if (hyperlinks) {
        // Only addresses a browser or mail program handles; a link never
        // starts a program.
        QObject::connect(label, &QLabel::linkActivated, label, [](const QString &link) {
            QUrl url(link);
            const QString scheme = url.scheme().toLower();
            if (scheme == "http" || scheme == "https" || scheme == "mailto")
                QDesktopServices::openUrl(url);
        });
    }
    return label;
}

}

// The dialog keeps its own request in request_, since makeInput(), answer(), toggleDetails() and
// reject() read it, most of them long after the constructor has run.
TaskDialogWidget::TaskDialogWidget(const DialogRequest &request, QWidget *parent) : QDialog(parent), request_(request)
{
    setWindowTitle(qs(request.title));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (!request.cancelAllowed)
        setWindowFlag(Qt::WindowCloseButtonHint, false);
    setSizeGripEnabled(false);

    auto *outer = new QVBoxLayout(this);
    // Ties the window to the layout's size hint: the user can't resize it, and it grows and
    // shrinks by itself when toggleDetails() shows or hides the details.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto *top = new QHBoxLayout;
    outer->addLayout(top);
    QIcon icon = dialogIcon(request.icon, style());
    if (!icon.isNull()) {
        auto *iconLabel = new QLabel(this);
        iconLabel->setPixmap(icon.pixmap(32, 32));
        iconLabel->setAlignment(Qt::AlignTop);
        top->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    auto *body = new QVBoxLayout;
    top->addLayout(body, 1);
    // Room for about 60 characters, so 420 pixels at an average width of 7. Word-wrapped labels
    // could otherwise settle on a narrow, tall shape.
    const int textWidth = fontMetrics().averageCharWidth() * 60;
    if (!request.instruction.empty()) {
        QLabel *instruction = textLabel(request.instruction, false, this);
        QFont f = instruction->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        instruction->setFont(f);
        instruction->setMinimumWidth(textWidth);
        body->addWidget(instruction);
    }
    if (!request.text.empty()) {
        content_ = textLabel(request.text, request.hyperlinks, this);
        content_->setMinimumWidth(textWidth);
        body->addWidget(content_);
    }
    if (request.kind == DialogRequest::Kind::Input) {
        input_ = makeInput();
        body->addWidget(input_);
    }
    if (request.marquee) {
        auto *bar = new QProgressBar(this);
        // An empty range makes the bar a busy indicator that shows no progress value.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        body->addWidget(bar);
    }

    // Filled here but placed only later, in the bottom line to the right of the details toggle.
    // Command links skip this row and go into the body instead.
    auto *row = new QHBoxLayout;
    for (const DialogButton &b : request.buttons) {
        QPushButton *button;
        if (b.custom && request.commandLinks) {
            QString caption = qs(b.caption);
            // The first newline splits title from description: "Save\nKeep it" has nl 4 and gives
            // "Save" and "Keep it". Further newlines stay in the description.
            qsizetype nl = caption.indexOf(QLatin1Char('\n'));
            button = nl < 0 ? new QCommandLinkButton(caption, this)
                            : new QCommandLinkButton(caption.left(nl), caption.mid(nl + 1), this);
            body->addWidget(button);
        } else {
            button = new QPushButton(qs(b.caption), this);
            row->addWidget(button);
        }
        button->setObjectName(QStringLiteral("button%1").arg(b.id));
        // The click handler outlives this loop, so it captures the number by value and not the
        // button entry b.
        const int id = b.id;
        connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
        buttons_.emplace_back(id, button);
    }

    if (!request.details.empty()) {
        details_ = textLabel(request.details, request.hyperlinks, this);
        details_->setMinimumWidth(textWidth);
        // Hidden explicitly, which is the state detailsShown() reads, so the first click on the
        // toggle opens the details.
        details_->hide();
        body->addWidget(details_);
    }

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    auto *bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    // The toggle exists exactly when details_ does. toggleDetails() relies on that and uses both
    // pointers unchecked.
    if (details_) {
        detailsToggle_ = new QToolButton(this);
        detailsToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        detailsToggle_->setAutoRaise(true);
        detailsToggle_->setArrowType(Qt::DownArrow);
        detailsToggle_->setText(qs(request.expandCaption));
        connect(detailsToggle_, &QToolButton::clicked, this, &TaskDialogWidget::toggleDetails);
        bottom->addWidget(detailsToggle_);
    }
    bottom->addStretch(1);
    bottom->addLayout(row);

    if (!request.verificationText.empty()) {
        verification_ = new QCheckBox(qs(request.verificationText), this);
        verification_->setChecked(request.verificationChecked);
        outer->addWidget(verification_);
    }

    if (!request.footer.empty()) {
        auto *footerLine = new QFrame(this);
        footerLine->setFrameShape(QFrame::HLine);
        footerLine->setFrameShadow(QFrame::Sunken);
        outer->addWidget(footerLine);
        auto *footerRow = new QHBoxLayout;
        QIcon footerIcon = dialogIcon(request.footerIcon, style());
        if (!footerIcon.isNull()) {
            auto *footerIconLabel = new QLabel(this);
            footerIconLabel->setPixmap(footerIcon.pixmap(16, 16));
            footerRow->addWidget(footerIconLabel, 0, Qt::AlignTop);
        }
        footer_ = textLabel(request.footer, request.hyperlinks, this);
        footerRow->addWidget(footer_, 1);
        outer->addLayout(footerRow);
    }

    // Without a default of its own the first button is the default, as the
    // dialog puts it up; an identifier no button has counts as none.
    default_ = button(request.defaultButton);
    if (!default_ && !buttons_.empty())
        default_ = buttons_.front().second;
    // Push buttons in a dialog are auto-default unless told otherwise, and the default would then
    // move with the focus. Here Enter on another button still presses default_.
    for (auto &[id, b] : buttons_)
        b->setAutoDefault(b == default_);
    if (default_)
        default_->setDefault(true);
    if (input_)
        input_->setFocus();
    else if (default_)
        default_->setFocus();
}

// The kind of input lives on only as the widget's class, which inputText() tests to read the value
// back; a new kind of widget needs a branch in both.
QWidget *TaskDialogWidget::makeInput()
{
    const QString text = qs(request_.inputText);
    switch (request_.inputKind) {
    case 1: {
        auto *memo = new QPlainTextEdit(this);
        memo->setPlainText(text);
        return memo;
    }
    case 2:
    case 3: {
        auto *combo = new QComboBox(this);
        combo->setEditable(request_.inputKind == 2);
        // A list that can't be edited only shows texts among its items, so the initial text must
        // be added before it is selected. An empty text adds no blank entry.
        if (!text.isEmpty())
            combo->addItem(text);
        combo->setCurrentText(text);
        return combo;
    }
    case 4: {
        auto *date = new QDateEdit(this);
        date->setDisplayFormat(kDateFormat);
        date->setCalendarPopup(true);
        // Text that is no date in this format, empty text included, gives an invalid date, and the
        // field then starts at today.
        QDate d = QDate::fromString(text, kDateFormat);
        date->setDate(d.isValid() ? d : QDate::currentDate());
        return date;
    }
    default: {
        auto *edit = new QLineEdit(text, this);
        // Selected, so that typing replaces the suggested text.
        edit->selectAll();
        return edit;
    }
    }
}

QString TaskDialogWidget::inputText() const
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(input_))
        return memo->toPlainText();
    if (auto *combo = qobject_cast<QComboBox *>(input_))
        return combo->currentText();
    if (auto *date = qobject_cast<QDateEdit *>(input_))
        return date->date().toString(kDateFormat);
    if (auto *edit = qobject_cast<QLineEdit *>(input_))
        return edit->text();
    return qs(request_.inputText);
}

DialogAnswer TaskDialogWidget::answer() const
{
    DialogAnswer a;
    // A result that belongs to no button, such as the initial one before the dialog has ended, is
    // reported as the cancel identifier.
    a.button = button(result()) ? result() : request_.cancelButton;
    // Without a check box or an input field, the values of the request go back unchanged.
    a.verificationChecked = verification_ ? verification_->isChecked() : request_.verificationChecked;
    a.inputText = input_ ? inputText().toStdU16String() : request_.inputText;
    return a;
}

// With duplicate identifiers the first button added wins.
QPushButton *TaskDialogWidget::button(int id) const
{
    for (const auto &[bid, b] : buttons_)
        if (bid == id)
            return b;
    return nullptr;
}

std::vector<QPushButton *> TaskDialogWidget::buttons() const
{
    std::vector<QPushButton *> links, row;
    // Each group keeps the order of the request: a plain button 1 followed by links 100 and 101
    // comes out as 100, 101, 1.
    for (const auto &[id, b] : buttons_)
        (qobject_cast<QCommandLinkButton *>(b) ? links : row).push_back(b);
    links.insert(links.end(), row.begin(), row.end());
    return links;
}

QPushButton *TaskDialogWidget::defaultPushButton() const
{
    return default_;
}

bool TaskDialogWidget::detailsShown() const
{
    // Asks for the explicit hidden flag and not for visibility, which would be false for as long
    // as the dialog itself is not on screen.
    return details_ && !details_->isHidden();
}

void TaskDialogWidget::toggleDetails()
{
    const bool show = !detailsShown();
    details_->setVisible(show);
    detailsToggle_->setArrowType(show ? Qt::UpArrow : Qt::DownArrow);
    detailsToggle_->setText(qs(show ? request_.collapseCaption : request_.expandCaption));
}

// Replaces QDialog's version, which would end with the fixed code Rejected. When cancelling isn't
// allowed nothing happens and the dialog stays open; its buttons still work, as they call done()
// directly.
void TaskDialogWidget::reject()
{
    if (request_.cancelAllowed)
        done(request_.cancelButton);
}
