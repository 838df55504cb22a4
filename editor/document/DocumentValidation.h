// Validating documents through the engine and what the window does with
// their messages: handing a document's text to a job, showing a document's
// messages in the results list, going to a message's place in the text,
// the message pane, the results notices, and validating the last document
// again. The document object's own validation members are in
// fileinfoclass.h (DocumentValidation.cpp).
#pragma once

class DocumentText;
class QLabel;
class fileinfoclass;
class msginfoclass;

// Empties the job's source lines, then gives it every line of the text.
void SendDocumentTextToJob(const DocumentText &text, int jobHandle);
// 3 while there is no program or it exits; the fill's answer (the
// summary's with flag 0x10) when the results show their messages page,
// else 0.
int ShowDocumentMessages(fileinfoclass *document, int flags);
// -1 without a message, -2 when the active view does not show the document
// or it has no message markers, else 0.
int GoToMessageLine(fileinfoclass *document, msginfoclass *message, int flags);
// Empties the message pane; a text that is not empty becomes its first
// line, "---" the next.
void ShowMessageTextPane(const char16_t *text);
// 0 when the last validated file was validated again, 1 when there was
// none (the user is told).
int RevalidateLastDocument();
// "Validating..." or, with flag 2, "A problem occurred." in the notice
// (flag 1: the window's notice panel).
int SetValidatingStatus(QLabel *control, int flags);
