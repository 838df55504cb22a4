/*
 * Builds a message-box request, turns it into a task dialog with an instruction line and answers
 * the pressed button; a null instruction becomes empty text.
 */
#include "engine/api/StoreDialog.h"

#include "platform/DialogService.h"

int showStoreTaskDialog(intptr_t parent, const std::u16string &text, const char16_t *title, unsigned style,
                        const char16_t *instruction)
{
    DialogRequest request = messageBoxRequest(parent, text, title, style);
    request.kind = DialogRequest::Kind::TaskDialog;
    request.instruction = instruction ? instruction : u"";
    return dialogService().show(request).button;
}
