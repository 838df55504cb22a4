// InterpreterConfiguration: what the configuration-language interpreter
// reads and changes of the configuration store whose program text holds the
// configuration functions. The store (CfgStoreW) implements it, and so does
// a bare program text (FunctionIndex); the interpreter only borrows it and
// runs without one.
#pragma once

class CompiledProgramSet;
class StrStoreW;
class StringArrayStoreW;

class InterpreterConfiguration {
public:
    virtual ~InterpreterConfiguration() = default;

    // The configuration's program text, in which the function bodies are
    // found; null when the configuration has none.
    virtual const StrStoreW *programText() const = 0;
    // Read position just after the name of the first function of that name
    // (ignoring case) in programText(); -1 when there is none.
    virtual int findProgramFunction(const char16_t *name) const = 0;
    // The compiled forms of the configuration's programs, made when it was
    // loaded and shared by its jobs; null when it keeps none (the
    // interpreter then compiles for itself).
    virtual CompiledProgramSet *compiledPrograms() const { return nullptr; }

    // The font-name checks' lists, both compared ignoring case: the web-safe
    // font names and the typefaces the configuration accepts besides the
    // known ones. Null when the configuration keeps none.
    virtual const StringArrayStoreW *webSafeFontNames() const { return nullptr; }
    virtual const StringArrayStoreW *acceptedTypefaces() const { return nullptr; }

    // What the numbered setters change and the numbered values read. The
    // defaults are those of a store that keeps none of it.
    // The store's state bits (ZELCFGSTOREFLAGS); setStoreState replaces the
    // whole word, which undoing a run's change needs.
    virtual int storeState() const { return 0; }
    virtual void addStoreState(int) {}
    virtual void setStoreState(int) {}
    // The texts and lists set by kind (CfgStoreW::SetSpecialString).
    virtual void setSpecialString(int, const StrStoreW &) {}
    // Adds a number to the load-time category list unless it is there.
    virtual void addLoadTimeCategory(int) {}
    // The recognised DOCTYPE declarations; null when the store keeps none.
    virtual const StringArrayStoreW *doctypeList() const { return nullptr; }
    // Value type records by record number. A slot reads -1 when unset or
    // without a record; setting -1 makes it unset again. Column 0 is the
    // record's attribute value program, whose address is the program's
    // skip-cache key; null without a record.
    virtual int valueTypeSlot(int, int) const { return -1; }
    virtual bool setValueTypeSlot(int, int, int) { return false; }
    virtual const StrStoreW *valueTypeProgram(int) const { return nullptr; }
    virtual bool setValueTypeProgram(int, const StrStoreW &) { return false; }

    // The active categories the category built-ins read and change. A number
    // without a category record, or one not active, changes nothing. The
    // defaults are those of a store without categories.
    virtual void activateCategory(int) {}
    virtual void deactivateCategory(int) {}
    virtual void deactivateAllCategories() {}
    virtual bool isCategoryActive(int) const { return false; }

    // What the numbered built-in programs read of the configuration. The
    // default is that of a store without element records.
    // Whether the configuration has an element record of the name (ignoring
    // case).
    virtual bool knowsElement(const char16_t *) const { return false; }
};
