// The texts that program 256 installs: the attribute value program of the
// proprietary alignment values, the DOCTYPE, XML declaration, comment and
// nested same-name tag programs, and the recognised DOCTYPE declarations
// (each without its angle brackets, with the identifiers published with its
// standard).
#include "engine/interpreter/DefaultProgramTexts.h"

namespace default_programs {

// Keeps built-in rules as source text in the interpreter's script language, so nothing here runs
// by itself. builtInDefaults hands the align text to five value types, the other four programs to
// string values 4 to 7, and each DOCTYPE to string value 3. The programs can depend on one another
// through variables, such as the XML declaration counter that the DOCTYPE program reads. The
// header with the extern declarations must be included first, because a const pointer defined
// without one would be private to this file.
const char16_t *const kAlignValueProgram =
    u"#absmiddletypevalueusedmessage++;if isFlagSet(5) { if #absmiddletypevalueusedmessage==1 { MessageEx("
    u"5,2002071604,$MSG_MESSAGE,$GENCOMPAT,'[5] The \"absbottom\", \"absmiddle\", \"textbottom\", \"textmi"
    u"ddle\", and \"texttop\" attribute values are not HTML 4.01 attribute values and may not be supported"
    u" by standards compliant browsers. However, Internet Explorer, Netscape, and other browsers may suppo"
    u"rt this value.', getAttValueLocation(getValueInt(21))); }}";

// Five checks run in order, each on its own. The second tests isDefined first, since
// xmldeclarationcount comes from the XML declaration program; renaming it means changing both
// texts. The mask 14336 is 8192 + 4096 + 2048, so a type with bit 2048 can get the outdated-HTML
// warning and also the "3.2 Final" one, if string value 3 lacks that phrase. In the last check
// activecatflags is set before activateCategories is called, and both branches fill appendmsg,
// which the message needs.
const char16_t *const kDoctypeProgram =
    u"#doctypecount++;if isFlagSet(65) { $doctypemsg=getValueString(8); if strcmp($doctypemsg,\"\")!=0 {  "
    u"$msg=\"[65] \" + $doctypemsg;  if isDefined(\"doctypemessageappend\") { $msg=$msg+$doctypemessageapp"
    u"end; }  Message(1,$MSG_WARNING,$msg,getLocation(2,0)); }}if isDefined(\"xmldeclarationcount\") { #do"
    u"ctypeflags=getValueInt(22); if (#xmldeclarationcount>0)&&(#doctypeflags&256)&&(!(#doctypeflags&32)) "
    u"{  Message(1,$MSG_ERROR,'An XML declaration has been used. Therefore, this document must be an XML t"
    u"ype document, such as an XHTML document. An HTML document like that specified by this DOCTYPE, is no"
    u"t an XML type document. Consider removing the XML declaration or using an XHTML DOCTYPE.',getLocatio"
    u"n(2,0)); }}if getValueInt(26) { if getValueInt(22)&14336 {  MessageEx(21,2003012705,$MSG_WARNING,$GE"
    u"NACCESS,\"This document's DOCTYPE indicates that it's written in an old version of HTML. For accessi"
    u"bility reasons and other reasons, this document should be updated to HTML 4.01 or XHTML. Versions of"
    u" HTML prior to 4.0 are considered outdated and do not provide important accessibility features.\",ge"
    u"tLocation(2,0)); }}if getValueInt(22)&2048 { if getStringStartIndex(getValueString(3),\"3.2 Final\")"
    u"<0 {  MessageEx(13,2004102700,$MSG_WARNING,'Consider updating this HTML 3.2 document to HTML 4.01 or"
    u" to XHTML. If you do not want to do this, then we recommend updating the DOCTYPE to <!DOCTYPE HTML P"
    u"UBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"> because that is the DOCTYPE HTML 3.2 itself gives and the"
    u" one ZEL Tagwarden recognizes.',getLocation(2,0)); }}if isHTML5TypeDoc {"
    u" #html5statusmessage++; if isFlagSet(127) { $appendmsg='Disabling proprietary extension categories ("
    u"flag 127 is set).'; #activecatflags=6; @activateCategories(); } else { $appendmsg='NOT disabling pr"
    u"oprietary extension categories (flag 127 is not set).' } MessageEx(13,2009091800,$MSG_MESSAGE,'HTML"
    u"5 DOCTYPE found. '+$appendmsg,getLocation(2,0));}";

// The count is raised first and no test surrounds the message, so each run both counts and
// reports. The DOCTYPE program relies on a count above 0 to object to an HTML type after an XML
// declaration, which works because the declaration comes first in a document.
const char16_t *const kXmlDeclarationProgram =
    u"#xmldeclarationcount++;MessageEx(5,2002071605,$MSG_MESSAGE,$GENCOMPAT,'[88] Using an XML declaration"
    u", although \"strongly encouraged\" by the XHTML recommendation, is not required in most cases. The X"
    u"ML declaration may cause problems, like causing Internet Explorer 6.0 (used with many Windows XP sys"
    u"tems) to trigger \"quirks\" mode rendering with a broken box model and non-standards compliant rende"
    u"ring. Because of this, consider removing the XML declaration unless it is sure that the advantages o"
    u"f keeping it outweigh the disadvantages.',getLocation(2,0));";

// Reads commentstring without setting it, so the variable has to hold the comment before the run.
// The two checks are separate ifs, not alternatives: one comment can get the error for its hyphens
// and the warning for white space before the closing bracket, each at its own location.
const char16_t *const kCommentProgram =
    u"if checkStringEx(0,5,$commentstring) { MessageEx(13,2006082303,$MSG_ERROR,'The HTML 4.01 specificati"
    u"on states that it is a common error to include two or more adjacent hyphens in comments (between <!-"
    u"- and -->). This also applies to XHTML. To prevent possible problems, always avoid using a string of"
    u" hyphens within a comment. More compliant browsers like Firefox may (and probably will) consider the"
    u" comment ended as soon as two adjacent hyphens are used. Also, avoid nesting comments.',getLocation("
    u"7,0));}if checkStringEx(0,6,$commentstring) { MessageEx(13,2003031401,$MSG_WARNING,'The HTML 4.01 sp"
    u"ecification states that it is valid to include whitespace between \"--\" and \">\" but this may caus"
    u"e problems because some browsers may not parse this correctly. We recommend that the whitespace be r"
    u"emoved.',getLocation(2,2));}";

// msgappend is emptied first because the message adds it at the end in both cases, and only a
// "script" tag, in whatever letter case, fills it. With tagname "b" the text ends after the
// question about "</b>"; with "script" the advice on dividing the string literal follows.
const char16_t *const kNestedTagProgram =
    u"$msgappend='';if matchNoCase($tagname,\"script\") { $msgappend=' If this is because the tag is in a "
    u"string literal, then consider dividing \"<'+$tagname+'\" into something like \"<\"+\"'+$tagname+'\" "
    u"to avoid parser confusion.'; }MessageEx(13,2003031402,$MSG_ERROR,'Found the \"'+$tagname+'\" tag con"
    u"tained in another \"'+$tagname+'\" tag. Was the first \"'+$tagname+'\" start tag ended properly with"
    u" \"</'+$tagname+'>\"?'+$msgappend, getLocation(2,1));";

// The size is fixed at kDoctypeCount, 42: one entry more does not compile, and one fewer leaves a
// null pointer at the end that builtInDefaults would still pass on, so the constant has to change
// with the list. Entries are installed in this order. Some declarations appear in several
// spellings, with "HTML" or "html", double or single quotes, or with and without a system
// identifier; each spelling is an entry of its own.
const char16_t *const kDoctypes[kDoctypeCount] = {
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" \"http://www.w3.org/TR/html4/frameset.dtd\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/1999/REC-html401-19991224/strict.dtd\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/1999/REC-html401-19991224/loose.dtd\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/REC-html40/loose.dtd\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" \"http://www.w3.org/TR/1999/REC-html401-19991224/frameset.dtd\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/1998/REC-html40-19980424/strict.dtd\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\" \"http://www.w3.org/TR/REC-html40/loose.dtd\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\" \"http://www.w3.org/TR/1998/REC-html40-19980424/frameset.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML Basic 1.0//EN\" \"http://www.w3.org/TR/xhtml-basic/xhtml-basic10.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1 For Accessible Adaptable Applications//EN\" \"http://www.w3.org/2005/07/aaa/xhtml11-aaa.dtd\"",
    u"!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" \"http://www.wapforum.org/DTD/wml_1.1.xml\"",
    u"!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" \"http://www.wapforum.org/DTD/wml12.dtd\"",
    u"!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.3//EN\" \"http://www.wapforum.org/DTD/wml13.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//WAPFORUM//DTD WML 2.0//EN\" \"http://www.wapforum.org/dtd/wml20.dtd\"",
    u"!DOCTYPE HTML",
    u"!DOCTYPE html",
    u"!DOCTYPE HTML SYSTEM \"about:legacy-compat\"",
    u"!DOCTYPE HTML SYSTEM 'about:legacy-compat'",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML+RDFa 1.0//EN\" \"http://www.w3.org/MarkUp/DTD/xhtml-rdfa-1.dtd\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"",
    u"!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"",
    u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"DTD/xhtml1-strict.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"DTD/xhtml1-transitional.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" \"DTD/xhtml1-frameset.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//WAPFORUM//DTD XHTML Mobile 1.0//EN\" \"http://www.wapforum.org/DTD/xhtml-mobile10.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//WAPFORUM//DTD XHTML Mobile 1.1//EN\" \"http://www.openmobilealliance.org/tech/DTD/xhtml-mobile11.dtd\"",
    u"!DOCTYPE html PUBLIC \"-//WAPFORUM//DTD XHTML Mobile 1.2//EN\" \"http://www.openmobilealliance.org/tech/DTD/xhtml-mobile12.dtd\"",
};

}
