/*
 * Checks the texts, kinds, places and counts of the messages that the engine's printers file. The
 * tests build an EngineRun, set the options, document flags or locations that a message depends
 * on, call a printer such as PrintError or PrintWarningEx, and read the outcome back from the
 * run's message store by id, text or position. Setup has to come before the print call, because
 * the message is filed during that call. Tables that look messages up by id build a new run for
 * each row, so that rows sharing a number cannot mix.
 */
#include "ValidatorTestSupport.h"

#include "engine/interpreter/InterpreterW.h"
#include "engine/validator/CharacterReferenceTables.h"
#include "util/ErrorStoreW.h"

namespace {

// One row of the table of exact texts. t1, t2 and n go to PrintError as its first two texts and
// its number; text is the whole message expected back, so a change of wording in the engine has to
// be repeated here.
struct ErrorCase {
    int number;
    const char16_t *t1;
    const char16_t *t2;
    int n;
    const char *text;
};

TEST(ValEnginePrinters, ErrorsGetTheirExactTextsKindsAndIds)
{
    // Several numbers occur twice to pin a choice made from the arguments. 318 proposes
    // name="name" for nowrap but nothing for title. 319 repeats 00FF00 behind the '#', while
    // green, which is not a hexadecimal number, gets the general RRGGBB form. 312 offers the empty
    // element shorthand for wbr but not for DIV, and 75 changes its explanation with n.
    const ErrorCase cases[] = {
        {318, u"nowrap", nullptr, 0,
         "The attribute \"nowrap\" does not have a value. All attributes must have a value. This is required for "
         "XHTML/XML documents or if the option to require attribute values is enabled. Should this be "
         "nowrap=\"nowrap\"?"},
        {318, u"title", nullptr, 0,
         "The attribute \"title\" does not have a value. All attributes must have a value. This is required for "
         "XHTML/XML documents or if the option to require attribute values is enabled."},
        {75, u"span", nullptr, 2,
         "The end tag for \"span\" was found, but no start tag for \"span\" was found. This appears to be a "
         "misplaced end tag that should be removed."},
        {75, u"br", nullptr, 9,
         "The end tag for \"br\" was found, but \"br\" was never started, has been ended too many times, or cannot "
         "have an end tag."},
        {103, u"id", u"p", 3, "The \"id\" attribute appears 3 times in the \"p\" tag."},
        {312, u"DIV", nullptr, 0, "The \"DIV\" element must have an end tag (</DIV>) but the end tag was not found."},
        {312, u"wbr", nullptr, 0,
         "The \"wbr\" element must use empty element shorthand by adding a slash to the end of the tag if proper "
         "(<wbr ... />) or must have an end tag (</wbr>)."},
        {319, u"00FF00", u"bgcolor", 0,
         "The hexadecimal color value for the \"bgcolor\" attribute is missing the '#' character. Use "
         "bgcolor=\"#00FF00\"."},
        {319, u"green", u"bgcolor", 0,
         "The hexadecimal color value for the \"bgcolor\" attribute is missing the '#' character. Use "
         "bgcolor=\"#(color)\", where (color) is a six digit hexadecimal number in the form RRGGBB."},
        {459, u"10px", u"width", 0,
         "The attribute value \"10px\" for \"width\" contains the CSS unit \"px\". CSS units should only be used "
         "where CSS syntax may be used. CSS syntax may not be used here. Try removing the \"px\"."},
        // An argument that looks like a placeholder stays as it is.
        {85, u"a {T2} {N}", u"x", 4, "a {T2} {N}"},
    };
    for (const ErrorCase &c : cases) {
        EngineRun run;
        ASSERT_EQ(run.initialized, 0);
        // 459 is the one row that needs the third text, the unit which the message quotes and
        // advises removing. The other rows pass null.
        const char16_t *t3 = c.number == 459 ? u"px" : nullptr;
        EXPECT_EQ(run.engine->PrintError(c.number, nullptr, c.t1, c.t2, c.n, 0, t3), 1);
        Filed f = run.keptWithId(c.number);
        // For 85 this comparison guards the way arguments are inserted. Replacing placeholders one
        // after another in the growing text would turn the argument "a {T2} {N}" into "a x 4",
        // since t2 is "x" and n is 4.
        EXPECT_EQ(f.text, c.text) << c.number;
        EXPECT_EQ(f.type, MSGTYPE_ERROR) << c.number;
        // Each row has its own run, so its error is the first one there and has sequence 1
        // whatever the row's place in the table.
        EXPECT_EQ(f.sequence, 1) << c.number;
    }
}

// The numbers with several wordings pick theirs from an option, the document
// or an argument; each case names what sets the wording apart.
TEST(ValEnginePrinters, WordingFollowsTheOptionsTheDocumentAndTheArguments)
{
    // Four inputs can switch the wording. 53 turns on strictComments, 66 on the 0x40000 document
    // flag, 95 on marked (1 or 4), and 98, 316 and 75 on n. Within each group of rows the other
    // inputs stay the same, so a failure points to the input that was not followed.
    struct Case {
        int number;
        int n;
        int marked;
        uint32_t docTypeFlags;
        bool strictComments;
        const char *start;
    } cases[] = {
        {53, 0, -1, 1024, true, "Reached the end of the document before the ending '>', '-->', '?>', '##>', or '%>'."},
        {53, 0, -1, 1024, false, "Reached the end of the document before the ending '>', '?>', '##>', or '%>'."},
        {66, 0, -1, 0x40000, false, "The \"x\" element is recognized but is not allowed by the current configuration "
                                    "(because its category is not active). This could be because the element's"},
        {66, 0, -1, 1024, false, "The \"x\" element is recognized but is not allowed by the current configuration "
                                 "(because its category is not active). This could be because \"x\" is not"},
        {95, 0, 1, 1024, false, "Found an ampersand '&' without a valid character reference."},
        {95, 0, 4, 1024, false, "Found an ampersand '&' but could not find a following semicolon"},
        {98, 1, -1, 1024, false, "Found an extra document type declaration"},
        {98, 2, -1, 1024, false, "Found an out of place document type declaration"},
        {316, 1, -1, 1024, false, "Found multiple XML declarations"},
        {316, 0, -1, 1024, false, "Found an out of place XML declaration"},
        {75, 1, -1, 1024, false, "The end tag for \"x\" was found, but all \"x\" start tags already have end tags."},
        {75, 3, -1, 1024, false, "The end tag for \"x\" was found but \"x\" cannot have an end tag"},
    };
    for (const Case &c : cases) {
        EngineRun run;
        run.setOption(ZELCFGVALIDATORFLAGS40, 0x4, c.strictComments);
        // This replaces the whole word, so the 0x40000 row runs without the 1024 that Initialize
        // put there.
        run.engine->docTypeFlagWord = c.docTypeFlags;
        SpecificLocationW place = at(2, 5, c.marked);
        run.engine->PrintError(c.number, &place, u"x", nullptr, c.n, 0, nullptr);
        const std::string text = run.keptWithId(c.number).text;
        // rfind with position 0 can match only at the very beginning, so this is a prefix test. A
        // row therefore needs just enough text to tell its wording from the others of the same
        // number.
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << c.number << ": " << text;
    }
}

TEST(ValEnginePrinters, NestingErrorComesAfterItsHelpCommentAtTheGivenPlace)
{
    EngineRun run;
    SpecificLocationW place = at(20, 4, 5);
    // The first text is the tag whose end was met, the second the element still open, and 12 the
    // line where that one started. The message names them the other way round: "form" first, then
    // "td".
    run.engine->PrintError(74, &place, u"td", u"form", 12, 0, nullptr);
    std::vector<Filed> kept = run.kept();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].text,
              "The end tag for \"form\" (started in line 12) should appear before the end tag for \"td\" (nesting "
              "error).");
    EXPECT_EQ(kept[0].line, 20);
    EXPECT_EQ(kept[0].column, 4);
    EXPECT_EQ(kept[1].type, MSGTYPE_COMMENT);
    EXPECT_EQ(kept[1].id, 200);
    EXPECT_EQ(kept[1].line, -1);
    EXPECT_EQ(kept[1].sequence, 1);
    EXPECT_EQ(run.engine->pendingMessage, run.store().getMessageByIndex(1));
}

TEST(ValEnginePrinters, UnknownReferenceAdvice)
{
    // The advice depends on the shape of the name: digits alone lack a number sign, digits with
    // hexadecimal letters lack "#x", and a name close to a known entity gets that entity proposed.
    // Being all digits is not enough, though: 65536, one more than the largest 16-bit value, gets
    // the same general advice as bogus.
    struct Case {
        const char16_t *name;
        const char *advice;
    } cases[] = {
        {u"38", " Should there be a number sign in front of the number? Try &#38;."},
        {u"2f", " Should \"#x\" be in front of the hexadecimal number? Try &#x2f;."},
        {u"#x41", " If you want to use hexadecimal references, then be sure to enable this option in the Validator "
                  "Engine Options."},
        {u"raquot", " Should this be \"&raquo;\"?"},
        {u"65536", " Is it misspelled? Is the reference ended with a semicolon?"},
        {u"bogus", " Is it misspelled? Is the reference ended with a semicolon?"},
    };
    for (const Case &c : cases) {
        EngineRun run;
        // The advice for "#x41" is to enable hexadecimal references, which makes sense only while
        // that option is off. It is turned off before printing for this reason.
        run.setOption(ZELCFGENTITYFLAGS40, 0x8, false);
        run.engine->PrintError(96, nullptr, c.name, nullptr, 0, 0, nullptr);
        EXPECT_EQ(run.keptWithId(96).text,
                  "The character reference \"&" + u8(c.name) + ";\" is not recognized." + c.advice);
    }
}

TEST(ValEnginePrinters, XhtmlDocumentsGetTheirNotesAndWording)
{
    EngineRun run;
    // The flag is added to the word, not assigned, so the bits set by Initialize remain. The XHTML
    // wording must win even with those bits present.
    run.engine->docTypeFlagWord |= 0x20;
    run.engine->PrintError(69, nullptr, u"b", nullptr, 0, 0, nullptr);
    run.engine->PrintError(315, nullptr, u"P", nullptr, 0, 0, nullptr);
    // The first text is the value as found and the second the value to use instead; the message
    // quotes both.
    run.engine->PrintError(444, nullptr, u"Left", u"left", 0, 0, nullptr);
    EXPECT_EQ(run.keptWithId(69).text,
              "The \"b\" element must have an end tag (</b>) but the end tag was not found. In XHTML, all elements "
              "not declared as empty (like \"b\", \"p\", \"span\", etc.) must have an end tag. Elements declared as "
              "empty (like \"br\", \"img\", \"input\", etc.) can have an end tag or can use the empty element "
              "shorthand.");
    EXPECT_EQ(run.keptWithId(315).text,
              "\"P\" contains uppercase characters. All start tags, end tags, and tag attributes must be in lowercase "
              "because this is an XHTML document and XHTML is case-sensitive.");
    EXPECT_EQ(run.keptWithId(444).text,
              "In XHTML, enumerated attribute values are case-sensitive and must be lowercase. Instead of \"Left\", "
              "use \"left\". This is in contrast to HTML, where values are normally not case-sensitive.");
}

TEST(ValEnginePrinters, QuoteErrorsFileBothHelpCommentsAndEndWithTheQuoteNote)
{
    EngineRun run;
    // The value comes first and the attribute second, as for 319 and 459 above. 318 is different:
    // there the attribute is the first text.
    run.engine->PrintError(82, nullptr, u"a b", u"class", 0, 0, nullptr);
    EXPECT_EQ(run.keptWithId(82).text,
              "The attribute value \"a b\" for the \"class\" attribute was not enclosed in double quotation marks "
              "when it must be. In HTML 4.01, attribute values containing characters other than A-Z, a-z, 0-9, "
              "hyphens, periods, underscores, and colons must be quoted. In XHTML/XML, all attribute values must be "
              "quoted. Quotes are recommended even if they are not required.");
    // A single call files three messages: the error and these two comments. Code that counts
    // messages after a quote error has to allow for them.
    EXPECT_EQ(run.countWithId(218), 1);
    EXPECT_EQ(run.countWithId(230), 1);
}

TEST(ValEnginePrinters, NumbersWithoutTextFileTheNotAvailableTextWithoutLocation)
{
    EngineRun run;
    // A current location is set on purpose. Without it, the -1 expected below could merely mean
    // that there was no place to report; with it, -1 shows that the fallback text leaves the
    // location out.
    run.engine->currentLocation = at(7, 3);
    run.engine->PrintError(51, nullptr, u"x", nullptr, 0, 0, nullptr);
    run.engine->PrintWarningEx(0, 999, nullptr, nullptr, nullptr, 0, 0);
    Filed error = run.keptWithId(51);
    EXPECT_EQ(error.text, "Message text not available.");
    EXPECT_EQ(error.type, MSGTYPE_ERROR);
    EXPECT_EQ(error.line, -1);
    EXPECT_EQ(error.column, -1);
    Filed warning = run.keptWithId(999);
    EXPECT_EQ(warning.text, "Message text not available.");
    EXPECT_EQ(warning.type, MSGTYPE_WARNING);
    EXPECT_EQ(warning.line, -1);
}

TEST(ValEnginePrinters, TagMessagesArePlacedAtTheCurrentTag)
{
    EngineRun run;
    run.engine->currentLocation = at(9, 2);
    // Three locations with different lines are in play, so the line of a filed message tells which
    // one was used. 56 takes secondLine (5) of the tag start and drops the column, while 101 takes
    // its first line and column (4, 6).
    run.engine->tagStartLocation = at(4, 6);
    run.engine->tagStartLocation.secondLine = 5;
    run.engine->PrintError(56, nullptr, nullptr, nullptr, 0, 0, nullptr);
    run.engine->PrintWarningEx(0, 101, nullptr, u"blink", nullptr, 0, 0);
    SpecificLocationW elsewhere = at(30, 1);
    run.engine->PrintWarningEx(0, 106, &elsewhere, u"foo", nullptr, 0, 0);
    // NewPrintUsedMessage takes no arguments and files what messageText holds, so the text has to
    // be stored there first.
    run.engine->messageText.setString(u"Used: the b element.");
    run.engine->NewPrintUsedMessage();

    Filed tagError = run.keptWithId(56);
    EXPECT_EQ(tagError.type, MSGTYPE_TAGERROR);
    EXPECT_EQ(tagError.line, 5);
    EXPECT_EQ(tagError.column, -1);
    Filed tagWarning = run.keptWithId(101);
    EXPECT_EQ(tagWarning.type, MSGTYPE_TAGWARNING);
    EXPECT_EQ(tagWarning.line, 4);
    EXPECT_EQ(tagWarning.column, 6);
    Filed current = run.keptWithId(106);
    EXPECT_EQ(current.line, 9);
    Filed used = run.kept()[1];
    EXPECT_EQ(used.type, MSGTYPE_MESSAGE);
    EXPECT_EQ(used.id, -1);
    EXPECT_EQ(used.line, 4);
    EXPECT_EQ(used.text, "Used: the b element.");
}

TEST(ValEnginePrinters, ARepeatedConfigurationWarningIsFiledOncePerName)
{
    EngineRun run;
    run.engine->PrintWarningEx(0, 100, nullptr, u"li", nullptr, 0, 0);
    // The second call with the same number and name adds nothing. A different name, dt below, is
    // filed again, so the name is part of what is remembered.
    run.engine->PrintWarningEx(0, 100, nullptr, u"li", nullptr, 0, 0);
    EXPECT_EQ(run.countWithId(100), 1);
    run.engine->PrintWarningEx(0, 100, nullptr, u"dt", nullptr, 0, 0);
    EXPECT_EQ(run.countWithId(100), 2);
    // Two messages now share id 100, so this one is looked up by its text.
    EXPECT_TRUE(run.hasText(
              "The \"dt\" element is entered more than once in the configuration with different end tag "
              "requirements. Therefore this element will be treated as having an optional end tag."));
    // Other numbers repeat.
    run.engine->PrintWarningEx(0, 108, nullptr, u"img", nullptr, 0, 0);
    run.engine->PrintWarningEx(0, 108, nullptr, u"img", nullptr, 0, 0);
    EXPECT_EQ(run.countWithId(108), 2);
}

// One row for message 112. The type is part of the expectation because this number, though printed
// through PrintWarningEx, is filed as an error or as a warning depending on the reference.
struct ReferenceCase {
    const char16_t *attribute;
    const char16_t *reference;
    int type;
    std::string text;
};

TEST(ValEnginePrinters, InvalidReferenceInAnAttributeValue)
{
    const std::string ampersand =
        "This may be because the ampersand character was not properly encoded as the entity \"&amp;\".";
    const std::string otherCauses = " Other causes of invalid references are misspelled entity names and missing "
                                    "semicolons.";
    const std::string href =
        "The most likely cause is an unencoded ampersand. This is a common error that should be fixed (even though "
        "it still works most of the time). Ampersands should be encoded as \"&amp;\" even when specifying script "
        "variables. Web browsers will convert the \"&amp;\" entities back to just '&'. Example: "
        "href=\"script.cgi?var1=value&var2=value\" should be href=\"script.cgi?var1=value&amp;var2=value\". Note "
        "that the ampersand in the URL was encoded as \"&amp;\". Other causes of invalid references are misspelled "
        "entity names and missing semicolons.";
    // The first three references are near misses of valid ones, so the message is an error and
    // ends with the corrected form: a semicolon added to &amp and &#65, and lower case for &NBSP;.
    // &var2 and &him; resemble no known reference and may be plain text after an ampersand, so
    // they are only warnings with a longer explanation. That explanation has its own example for
    // href and for alt; ALT shows that the attribute is matched without regard to case, while the
    // message quotes it as written.
    const ReferenceCase cases[] = {
        {u"href", u"&amp", MSGTYPE_ERROR,
         "An invalid character reference \"&amp\" was found in the \"href\" attribute value. The trailing semicolon "
         "appears to be missing. Should it be \"&amp;\"?"},
        {u"title", u"&NBSP;", MSGTYPE_ERROR,
         "An invalid character reference \"&NBSP;\" was found in the \"title\" attribute value. Character entities "
         "are case-sensitive. Should it be \"&nbsp;\"?"},
        {u"value", u"&#65", MSGTYPE_ERROR,
         "An invalid character reference \"&#65\" was found in the \"value\" attribute value. This looks like a "
         "numeric reference that is missing a trailing semicolon. Should it be \"&#65;\"?"},
        // An error without advice: the explanation follows.
        {u"value", u"&#000", MSGTYPE_ERROR,
         "An invalid character reference \"&#000\" was found in the \"value\" attribute value. " + ampersand +
             otherCauses},
        {u"href", u"&var2", MSGTYPE_WARNING,
         "An invalid character reference \"&var2\" was found in the \"href\" attribute value. " + href},
        {u"ALT", u"&him;", MSGTYPE_WARNING,
         "An invalid character reference \"&him;\" was found in the \"ALT\" attribute value. This may be because "
         "the ampersand character was not properly encoded as the entity \"&amp;\". Example: alt=\"For him & "
         "her\" should be alt=\"For him &amp; her\". Note that the ampersand was encoded as \"&amp;\". Other causes "
         "of invalid references are misspelled entity names and missing semicolons."},
    };
    for (const ReferenceCase &c : cases) {
        EngineRun run;
        SpecificLocationW place = at(3, 8);
        run.engine->PrintWarningEx(0, 112, &place, c.attribute, c.reference, 0, 0);
        Filed f = run.keptWithId(112);
        EXPECT_EQ(f.type, c.type) << u8(c.reference);
        EXPECT_EQ(f.text, c.text);
        EXPECT_EQ(f.line, 3);
    }
}

TEST(ValEnginePrinters, ReferenceMessageTakesTheConfiguredPrefixUnlessItIsABracketNumber)
{
    EngineRun run;
    // The prefix is a symbol in the engine's interpreter, and the printer looks it up anew for
    // each message: the second value takes effect without another Initialize.
    SymbolValueStoreW &symbols = run.engine->getInterpreter().getSymbols();
    symbols.addSymbolValueEx(u"checkentinattvalprepend", u"[7] ", 0, 0);
    // Both calls pass the same arguments, so the prefix is the only thing that can make the two
    // texts differ. "[7] " must leave no trace in the first, while "Note: " must stand in front of
    // the second.
    run.engine->PrintWarningEx(0, 112, nullptr, u"href", u"&amp", 0, 0);
    symbols.addSymbolValueEx(u"checkentinattvalprepend", u"Note: ", 0, 0);
    run.engine->PrintWarningEx(0, 112, nullptr, u"href", u"&amp", 0, 0);
    ASSERT_EQ(run.kept().size(), 2u);
    const std::string text = "An invalid character reference \"&amp\" was found in the \"href\" attribute value. "
                             "The trailing semicolon appears to be missing. Should it be \"&amp;\"?";
    EXPECT_TRUE(run.hasText(text));
    EXPECT_TRUE(run.hasText("Note: " + text));
}

TEST(ValEnginePrinters, CharacterAdvice)
{
    // The advice translates a Windows-1252 code to its Unicode number: 150 is the en dash, found
    // at 8211, and 159 is a capital Y with diaeresis, found at 376. 129 has no character in
    // Windows-1252 and gets no advice. 128 and 169 have wordings of their own that also name an
    // entity, and 200 shows that a code above 159 normally adds nothing.
    struct Case {
        int code;
        const char *advice;
    } cases[] = {
        {129, ""},
        {150, " Consider using \"&#8211;\" instead of this character."},
        {159, " Consider using \"&#376;\" instead of this character."},
        {128, " If wanting a euro sign, then consider using the character reference \"&#8364;\" instead. Another "
              "option would be to use the entity reference \"&euro;\"."},
        {169, " If wanting a copyright sign, then consider using the character reference \"&#169;\" instead. "
              "Another option would be to use the entity reference \"&copy;\"."},
        {200, ""},
    };
    for (const Case &c : cases) {
        // The text starts with "x" to show that the advice is appended to what is already there
        // and does not replace it.
        StrStoreW text(u"x");
        ValEngineClassW::suggestCharacterReference(text, c.code);
        EXPECT_EQ(u8(text.getString()), std::string("x") + c.advice) << c.code;
    }
    EngineRun run;
    // The last two arguments are the line where the character was found, 14, and its code, 150.
    // The advice from the table above then ends the message.
    run.engine->PrintWarningEx(0, 134, nullptr, nullptr, nullptr, 14, 150);
    EXPECT_EQ(run.keptWithId(134).text,
              "At least one character (code point) between 128 and 159 (inclusive) was found on line 14. These code "
              "points are commonly found in Windows character sets like Windows-1252 but may not work for "
              "everyone, especially those not using Windows. Consider using \"&#8211;\" instead of this character.");
    EXPECT_EQ(run.countWithId(231), 1);
}

TEST(ValEnginePrinters, TerminationErrorsReportTheLimitAndPassIt)
{
    EngineRun run;
    // The limit is written to the private copy, since that is what the engine reads after
    // Initialize. A change to the run's own configuration at this point would not reach it.
    run.engine->privateConfig->validator.maximumErrors = 1;
    run.engine->PrintError(88, nullptr, nullptr, nullptr, 0, 0, nullptr);
    // With a limit of 1 the first error is kept and this one is held back. It is not lost: the
    // store has it as suppressed message 0, and the engine's pending message points to it there.
    run.engine->PrintError(88, nullptr, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(run.countWithId(88), 1);
    EXPECT_TRUE(run.store().isErrorLimitReached());
    EXPECT_EQ(run.engine->pendingMessage, run.store().getSuppressedMessage(0));
    // The limit has already been reached, yet 50 and its comment 210 must still be filed, or the
    // user would not learn why checking stopped. The 1 in its text is the limit set above.
    run.engine->PrintError(50, nullptr, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(run.keptWithId(50).text,
              "Terminating validation due to too many errors. Please correct the previous errors and recheck the "
              "document. Tagwarden is currently set to stop checking after 1 errors.");
    EXPECT_EQ(run.countWithId(210), 1);
    // Exempt on request.
    run.engine->PrintWarningEx(1, 112, nullptr, u"href", u"&amp", 0, 0);
    EXPECT_EQ(run.countWithId(112), 1);
}

TEST(ValEnginePrinters, ProgramFailuresCarryTheProgramsError)
{
    EngineRun run;
    ErrorStoreW errors;
    // The template ends in a period, but the messages below continue with a semicolon after
    // 'checkMenu'. The printer therefore has to drop that period as well as fill in the %s.
    errors.setError(99121301, u"call to undefined function '%s'.", u"checkMenu");
    // 305 identifies the program by its tag record number, so the name may be null. 460 identifies
    // it by function name, and its record number is -1.
    run.engine->reportProgramFailure(305, errors, 12, nullptr);
    run.engine->reportProgramFailure(460, errors, -1, u"onDocTypeFlagsChange");
    EXPECT_EQ(run.keptWithId(305).text,
              "The tag program of tag record 12 of the configuration stopped with error 99121301: call to undefined "
              "function 'checkMenu'; the rest of that program was not run. This is a fault in the configuration, "
              "not in the document.");
    EXPECT_EQ(run.keptWithId(460).text,
              "The configuration function \"onDocTypeFlagsChange\" stopped with error 99121301: call to undefined "
              "function 'checkMenu'; the rest of that function was not run. This is a fault in the configuration, "
              "not in the document.");
    // The wordings around the error differ from number to number, so only the shared part, the
    // error number with its filled-in text, is checked. Both a record number and a name are
    // passed, so each message has whichever it needs.
    for (int number : {305, 306, 307, 308, 309, 310, 430, 431, 435, 437, 460}) {
        run.engine->reportProgramFailure(number, errors, 3, u"f");
        EXPECT_NE(run.keptWithId(number).text.find("99121301: call to undefined function 'checkMenu'"),
                  std::string::npos)
            << number;
    }
}

TEST(ValEnginePrinters, CssPrinters)
{
    EngineRun run;
    SpecificLocationW place = at(2, 9);
    // Without a property there is nothing to name in the message, so the call must file nothing at
    // all.
    run.engine->PrintCSSError_InvalidValue(&place, nullptr);
    EXPECT_EQ(run.store().getKeptCount(), 0u);
    StrStoreW property(u"color");
    run.engine->PrintCSSError_InvalidValue(&place, &property);
    Filed invalid = run.keptWithId(2009123000);
    EXPECT_EQ(invalid.type, MSGTYPE_ERROR);
    EXPECT_EQ(invalid.category, 1);
    EXPECT_EQ(invalid.line, 2);
    EXPECT_NE(invalid.text.find("\"color\" property is invalid."), std::string::npos);

    // As with the fallback texts above, a location is set so that the -1 expected below shows that
    // this form of PrintWarningEx files without a place.
    run.engine->currentLocation = at(5, 5);
    EXPECT_EQ(run.engine->PrintWarningEx(122), 1);
    // The answer is 1 although 457 has no text for this form and ends up as an error with the
    // fallback text. The return value therefore does not tell whether a number is known.
    EXPECT_EQ(run.engine->PrintWarningEx(457), 1);
    Filed note = run.keptWithId(122);
    EXPECT_EQ(note.type, MSGTYPE_MESSAGE);
    EXPECT_EQ(note.category, 1);
    EXPECT_EQ(note.line, -1);
    Filed error = run.keptWithId(457);
    EXPECT_EQ(error.type, MSGTYPE_ERROR);
    EXPECT_EQ(error.line, -1);
    EXPECT_EQ(error.text, "Message text not available.");
}

}
