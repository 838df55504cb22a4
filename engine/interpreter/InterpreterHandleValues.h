// The library's value exports as the interpreter's built-ins call them from
// inside: the option words, integers and texts behind a configuration, job
// or result handle (ZELGetFlag, ZELSetFlag, ZELGetIntegerEZ, ZELSetInteger,
// ZELGetStringW) and the program-wide texts (ZELGetString3W). The library
// gives the interpreters of its engine and configuration store its own
// exports; tests give theirs. The interpreter borrows it; without one every
// read answers as for a bad handle.
#pragma once

class StrStoreW;

class InterpreterHandleValues {
public:
    virtual ~InterpreterHandleValues() = default;

    // The exports' answers: negative codes for a bad handle or identifier.
    virtual int getFlag(int handle, int id, unsigned mask) = 0;
    virtual int setFlag(int handle, int id, unsigned mask, unsigned value) = 0;
    virtual int getInteger(int handle, int id) = 0;
    virtual int setInteger(int handle, int id, int value) = 0;
    // False, out unchanged, when the export answers no text.
    virtual bool getString(int handle, int id, StrStoreW &out) = 0;
    virtual bool getProgramString(int id, StrStoreW &out) = 0;
};
