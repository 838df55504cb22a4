// The options dialog's bindings: filling the controls from the copies,
// taking the fields back, storing the copies in the configuration, and the
// check-box handlers with their dependent controls and tips.
#include "engine/ui/ValOptionsForm.h"

#include "engine/config/ConfigClass.h"
#include "engine/ui/DialogModule.h"
#include "engine/ui/ProgressWindow.h"
#include "platform/NumberText.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/ui/TJXTipForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <climits>
#include <optional>

namespace {

QString qs(const StrStoreW &s)
{
    return QString::fromUtf16(s.getString(), s.getStringLength());
}

void setText(QLineEdit *edit, const StrStoreW &value)
{
    edit->setText(qs(value));
}

void takeText(QLineEdit *edit, StrStoreW &value)
{
    // utf16() points into the temporary QString that text() returns, which lives until the end of
    // this statement; don't keep the pointer in a variable.
    value.setString(reinterpret_cast<const char16_t *>(edit->text().utf16()));
}

// Empty optional for text that doesn't parse and for numbers outside int. The range test comes
// before the narrowing: 3000000000 is above INT_MAX (2147483647) and counts as no number instead
// of wrapping to a negative one.
std::optional<int> fieldNumber(QLineEdit *edit)
{
    std::optional<long long> n = parseInteger(edit->text().toStdU16String());
    if (!n || *n < INT_MIN || *n > INT_MAX)
        return std::nullopt;
    return int(*n);
}

// With a mask of several bits, one set bit is enough to check the box.
void setChecked(QCheckBox *box, uint32_t word, uint32_t mask)
{
    box->setChecked((word & mask) != 0);
}

}

// Touches the bits of mask alone: word 0x5 with mask 0x4 turned off becomes 0x1. The answer is the
// state asked for, not the former one.
bool TValOptionsForm::SetFlagBits(uint32_t &word, uint32_t mask, bool on)
{
    if (on)
        word |= mask;
    else
        word &= ~mask;
    return on;
}

int TValOptionsForm::ClampValue(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

void TValOptionsForm::LoadControls()
{
    // Each box is set from the bit its handler writes; the handlers with
    // side effects run here too, as a user's click would run them.
    auto load = [this](const std::initializer_list<Word> &words) {
        // Sets just the boxes bound to the words named in the call, so that a group can be loaded
        // before the code that depends on it runs.
        for (const CheckBinding &c : checks_)
            for (Word w : words)
                if (c.word == w)
                    setChecked(c.box, word(w), c.mask);
    };
    setChecked(EnableSounds, general.flags, 0x40000);
    setText(SoundErrorsOrWarningsEdit, validator.errorsSound);
    setText(SoundNoErrorsOrWarningsEdit, validator.noErrorsSound);
    setChecked(NeverShowProgressBar, general.flags, 0x40);
    // Reads general.flags, not the box, and is called outright because setChecked signals nothing
    // when the box already has that state.
    UpdateDependentControls(4);

    setText(OutputViewerEdit, general.outputViewer);
    setText(OutputFileEdit, general.outputFile);
    load({Word::General});
    MaxLineLengthEdit->setText(QString::number(validator.lineLength));
    MaxErrorsEdit->setText(QString::number(validator.maximumErrors));
    MaxWarningsEdit->setText(QString::number(validator.maximumWarnings));
    load({Word::Output, Word::Entity, Word::Validator, Word::Validator2});
    // Works from the states of the viewer boxes, so it has to follow the loads above.
    UpdateViewerControls();
    UpdateDependentControls(2 | 8);

    setText(LogFileNameEdit, log.logFile);
    load({Word::Logging});

    // No button of the group for a kind it does not know.
    QAbstractButton *kind = ConvertToToolButtons->button(tools.lineEndKind - 1);
    // An exclusive group won't let its checked button be unchecked. Lifting that for the loop lets
    // all buttons end up clear when kind is null, and keeps the order of the buttons from
    // mattering.
    ConvertToToolButtons->setExclusive(false);
    for (QAbstractButton *b : ConvertToToolButtons->buttons())
        b->setChecked(b == kind);
    ConvertToToolButtons->setExclusive(true);

    setText(DateFormatEdit, tools.dateFormat);
    setText(TimeFormatEdit, tools.timeFormat);
    ShowDateTimeExamples();
    load({Word::Tools});

    setChecked(EnableProxy, uint32_t(network.flags), NetworkConfigClassW::kUseProxy);
    setText(ProxyNameEdit, network.proxyHost);
    setText(ProxyPortEdit, network.proxyPort);
    setText(ProxyUsernameEdit, network.proxyUserName);
    setText(ProxyPasswordEdit, network.proxyPassword);
    // Called directly so that the proxy fields are enabled or greyed even if setting the box
    // changed nothing and fired no handler.
    EnableProxyClick();
}

// Brings the copies up to date with the fields, which unlike the check boxes are read only here.
// Text fields are taken as they stand, even when disabled, so a proxy name survives while the
// proxy is off.
void TValOptionsForm::ReadEditFields()
{
    takeText(SoundErrorsOrWarningsEdit, validator.errorsSound);
    takeText(SoundNoErrorsOrWarningsEdit, validator.noErrorsSound);
    takeText(OutputViewerEdit, general.outputViewer);
    takeText(OutputFileEdit, general.outputFile);

    if (std::optional<int> n = fieldNumber(MaxLineLengthEdit))
        validator.lineLength = *n;
    // The clamp runs whether or not the field converted: "5" is stored as 20, while unreadable
    // text leaves the former value, itself brought into 20 to 9999.
    validator.lineLength = ClampValue(validator.lineLength, 20, 9999);

    // Once one maximum fails to convert, the one after it keeps its value too.
    if (std::optional<int> errors = fieldNumber(MaxErrorsEdit)) {
        validator.maximumErrors = *errors;
        if (std::optional<int> warnings = fieldNumber(MaxWarningsEdit))
            validator.maximumWarnings = *warnings;
    }
    validator.maximumErrors = ClampValue(validator.maximumErrors, 1, 9999);
    validator.maximumWarnings = ClampValue(validator.maximumWarnings, 1, 9999);

    takeText(LogFileNameEdit, log.logFile);
    takeText(DateFormatEdit, tools.dateFormat);
    takeText(TimeFormatEdit, tools.timeFormat);
    // Takes the checked radio button again; with none checked the former kind stays.
    ConvertToToolRadioGroupClick();
    takeText(ProxyNameEdit, network.proxyHost);
    takeText(ProxyPortEdit, network.proxyPort);
    takeText(ProxyUsernameEdit, network.proxyUserName);
    takeText(ProxyPasswordEdit, network.proxyPassword);
}

// OK passes mode 0 and "Save Now" 3: bit 1 writes the settings, bit 2 asks for the success
// message. The fields are read first, so the copies are current even when no configuration is
// linked and the method stops there.
void TValOptionsForm::StoreOptions(int mode)
{
    ReadEditFields();
    if (!configClass)
        return;
    ConfigClass &c = *configClass;
    c.log.CopyFrom(log);
    // Validator and tools options are copied member by member, so what isn't listed keeps the
    // configuration's value; an option newly edited by the dialog must be added here. Log, general
    // and network options go over as a whole.
    c.validator.errorsSound = validator.errorsSound;
    c.validator.noErrorsSound = validator.noErrorsSound;
    c.validator.lineLength = validator.lineLength;
    c.validator.maximumErrors = validator.maximumErrors;
    c.validator.maximumWarnings = validator.maximumWarnings;
    c.validator.entityFlags = validator.entityFlags;
    c.validator.outputFlags = validator.outputFlags;
    c.validator.validatorFlags = validator.validatorFlags;
    c.validator.validatorFlags2 = validator.validatorFlags2;
    c.validator.validatorFlags3 = validator.validatorFlags3;
    c.validator.cssFlags = validator.cssFlags;
    c.tools.dateFormat = tools.dateFormat;
    c.tools.timeFormat = tools.timeFormat;
    c.tools.lineEndKind = tools.lineEndKind;
    c.tools.flags = tools.flags;
    c.general.CopyFrom(general);
    c.network = network;
    // Flag 1 of the write is its success message: "Save Now" says it saved.
    if (mode & 1)
        dialogHost().writeToRegistry(windowHandleOf(this), c.ownHandle, (mode & 2) ? 1 : 0);
    hideProgressForm(1);
}

void TValOptionsForm::OKBtnClick()
{
    // Storing comes before done, which ends the modal run with the answer 1.
    StoreOptions(0);
    done(1);
}

void TValOptionsForm::SaveBtnClick()
{
    StoreOptions(3);
}

// Works from the boxes, not the flag word. With "use" and "never open" both checked,
// AlwaysOpenViewer is greyed and, even if still checked, no longer disables
// IfNoErrorsWarningsDontView. If either is clear, a checked AlwaysOpenViewer greys that box.
void TValOptionsForm::UpdateViewerControls()
{
    const bool valOnly = UseVALFiles->isChecked() && NeverOpenVALFiles->isChecked();
    IfNoErrorsWarningsDontView->setEnabled(!AlwaysOpenViewer->isChecked() || valOnly);
    AlwaysOpenViewer->setEnabled(!valOnly);
}

// groups is a bit set. The sound state comes from general.flags, so a caller must update bit
// 0x40000 before asking for group 4.
void TValOptionsForm::UpdateDependentControls(int groups)
{
    if (groups & 4) {
        const bool on = (general.flags & 0x40000) != 0;
        for (QWidget *w : std::initializer_list<QWidget *>{
                 SoundErrorsOrWarningsLabel, SoundErrorsOrWarningsEdit, BrowseErrorsOrWarningsSoundSpeedButton,
                 PlayErrorsOrWarningsSoundSpeedButton, SoundNoErrorsOrWarningsLabel, SoundNoErrorsOrWarningsEdit,
                 BrowseNoErrorsOrWarningsSoundSpeedButton, PlayNoErrorsOrWarningsSoundSpeedButton})
            w->setEnabled(on);
    }
}

void TValOptionsForm::EnableProxyClick()
{
    const bool on = EnableProxy->isChecked();
    SetFlagBits(word(Word::Network), NetworkConfigClassW::kUseProxy, on);
    for (QWidget *w : std::initializer_list<QWidget *>{ProxyNameLabel, ProxyNameEdit, ProxyPortLabel, ProxyPortEdit,
                                                        ProxyUsernameLabel, ProxyUsernameEdit, ProxyPasswordLabel,
                                                        ProxyPasswordEdit})
        w->setEnabled(on);
}

// Button ids count from 0 and the stored kinds from 1, so id 2 gives kind 3; LoadControls
// subtracts the same 1. checkedId is -1 when no button is checked, and the kind is then left
// alone.
void TValOptionsForm::ConvertToToolRadioGroupClick()
{
    const int item = ConvertToToolButtons->checkedId();
    if (item >= 0)
        tools.lineEndKind = item + 1;
}

void TValOptionsForm::UseVALFilesClick()
{
    SetFlagBits(general.flags, 0x1, UseVALFiles->isChecked());
    UpdateViewerControls();
}

void TValOptionsForm::NeverOpenVALFilesClick()
{
    SetFlagBits(general.flags, 0x2, NeverOpenVALFiles->isChecked());
    UpdateViewerControls();
}

void TValOptionsForm::AlwaysOpenViewerClick()
{
    SetFlagBits(general.flags, 0x4, AlwaysOpenViewer->isChecked());
    UpdateViewerControls();
}

void TValOptionsForm::EnableSoundsClick()
{
    // The bit goes first: the update below reads it from general.flags.
    SetFlagBits(general.flags, 0x40000, EnableSounds->isChecked());
    UpdateDependentControls(4);
}

void TValOptionsForm::EnableProgramsClick()
{
    // While the controls are being filled the copy already holds the bit the box was set from, so
    // there is nothing to store.
    if (loading)
        return;
    // The tip appears on turning the option off and needs the configuration, whose tipFlags word
    // it is given. The flag is stored either way.
    if (!EnablePrograms->isChecked() && configClass)
        ShowTips(this,
                 u"Tag name programs are used extensively when validating. You should not disable them unless you "
                 u"know what you're doing.",
                 &configClass->interface.tipFlags, 0, 0x4);
    SetFlagBits(validator.validatorFlags, 0x8000, EnablePrograms->isChecked());
}

// The tip belongs to turning the option on, the reverse of EnableProgramsClick. Loading silences
// only the tip here; the bit is still written, with the value the box was just given.
void TValOptionsForm::AllowMultiLineQuotesClick()
{
    if (AllowMultiLineQuotes->isChecked() && !loading && configClass)
        ShowTips(this,
                 u"It is not recommended to allow multi-line quotes even though it is acceptable by HTML standards. "
                 u"This is because 1) some browsers may not properly handle quoted strings containing line breaks, and "
                 u"2) if a value is improperly quoted (such as a missing quotation mark), then it may be more difficult "
                 u"to find the location of the problem by examining the validator error messages.",
                 &configClass->interface.tipFlags, 0, 0x2);
    SetFlagBits(validator.validatorFlags, 0x8, AllowMultiLineQuotes->isChecked());
}
