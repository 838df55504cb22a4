// The engine calls of the editor's documents and tools: thin wrappers over
// the bound exports, each of which reports a failed call once with the
// message of its kind (ReportEngineCallError) and still answers the
// library's code; the engine options dialog; the notice of a missing log
// file. A wrapper answers EngineNotBound and calls nothing while the
// library is not loaded with all of its exports (it may have been let go,
// or have failed to load): its pointers may then point nowhere.
#pragma once

#include <cstdint>

class QWidget;
class volatileclass;

// Kind bits of ReportEngineCallError.
enum : unsigned {
    EngineErrorConfigurationFile = 0x1,
    EngineErrorConfigurationEditor = 0x2,
    EngineErrorNewHandle = 0x4,
    EngineErrorSetInteger = 0x8,
    EngineErrorRunJob = 0x10,
    EngineErrorFreeHandle = 0x20,
    EngineErrorSetString = 0x40,
    EngineErrorGetFlag = 0x80,
    EngineErrorSetFlag = 0x100,
    EngineErrorSetString3 = 0x200,
};

inline constexpr int EngineNotBound = -1;

// A negative handle is not passed on and answers 0.
int EngineFreeHandle(int handle, int options);
int EngineGetFlag(int handle, int identifier, uint32_t mask);
// A new job handle; any failure answers -1.
int EngineNewJobHandle();
// -10 and -20 are not reported: the engine has told the user itself.
// Without a configuration handle (negative) nothing runs: EngineNotBound.
int EngineRunJob(QWidget *window, int configHandle, int jobHandle);
int EngineSetInteger(int handle, int identifier, int value);
int EngineSetString(int handle, int identifier, const char16_t *text);
int EngineSetFlag(int handle, int identifier, uint32_t mask, bool on);

// Shows the message of the last kind bit given (none: nothing); answers 0.
int ReportEngineCallError(unsigned kinds);

// Called before the main window is made (kind 1) and after each successful
// configuration load (kind 2); does nothing yet and answers 0.
int OnConfigurationLoaded(volatileclass &state, int kind);
// The engine options dialog for the kept configuration handle (made when
// there is none); the outcome is not looked at.
void OpenValidatorOptions(QWidget *window, int options);
// 1 when the log file exists; otherwise tells so and answers 0.
int ShowNoLogFileMessage(QWidget *window, const char16_t *logFile);
