#include "util/JXTDInfo.h"

JXTDInfo::JXTDInfo() = default;
JXTDInfo::~JXTDInfo() = default;

void JXTDInfo::AddCustomButton(const char16_t *caption)
{
    if (!caption || !*caption)
        return;
    if (!customButtons)
        customButtons = std::make_unique<StringArrayStoreW>(-1);
    customButtons->addStringEx2(caption, SAS_PTR_TEXT, nullptr, SAS_APPEND | SAS_NO_CUT);
}

void JXTDInfo::setFooter(const char16_t *text, int icon, int options)
{
    footer.setString(text ? text : u"");
    footerIcon = icon;
    if (options & 1)
        flags |= JXTD_FOOTER_ONCE;
    if (options & 2)
        flags |= JXTD_HYPERLINKS;
}

void JXTDInfo::SetFooterInfo(const char16_t *text, int options)
{
    setFooter(text, JXTD_ICON_INFORMATION, options);
}

void JXTDInfo::SetFooterWarning(const char16_t *text, int options)
{
    setFooter(text, JXTD_ICON_WARNING, options);
}

void JXTDInfo::SetUnsavedChangesWarning(int kind)
{
    if (kind == 1)
        SetFooterWarning(u"Changes will be lost if not saved.", 0);
}

void JXTDInfo::SetInstruction(const char16_t *text)
{
    instruction.setString(text ? text : u"");
}

void JXTDInfo::SetInstructionOnce(const char16_t *text)
{
    SetInstruction(text);
    flags |= JXTD_INSTRUCTION_ONCE;
}

void JXTDInfo::SetExpandedText(const char16_t *text, int options)
{
    details.setString(text ? text : u"");
    if (options & 1)
        flags |= JXTD_DETAILS_ONCE;
    if (options & 2)
        flags |= JXTD_HYPERLINKS;
}
