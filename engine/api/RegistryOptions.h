// Engine options in the settings store: a configuration's read and write
// passes, the program-wide values read at attach, the current configuration
// the engine works on, and the comparisons that sort record numbers by name
// in a configuration store. Everything goes through the program
// configuration's shared JXRegistryExW.
#pragma once

#include <cstdint>

class CfgStoreW;
class ConfigClass;
class StrStoreW;

// The program-wide values; 0, or -1 when a step failed.
int ReadMainProgramConfigFromRegistry();
// Flags bit 0: writes the default configuration file name (compacted);
// bit 1: opens and closes the "General" key itself.
int WriteToRegistry2(ConfigClass &config, int flags);
// What bit 0 the inserter files (bit 1 keeps the user's own), bit 2 the
// default configuration file; copy flags as CopyFileWithBackup.
void InstallUserFiles(const char16_t *sourceFolder, const char16_t *targetFolder, int what, int copyFlags);

// Makes the configuration (and its store, made when missing) the current
// one; a non-null window becomes the parent window. Answers the store.
CfgStoreW *MakeCurrent(ConfigClass &config, intptr_t parentWindow);
// Kind 1: the product title. Answers 0.
int ProductTitle(StrStoreW &out, int kind);

// Position of a minus position of b in one table of the store: integer lists
// of record numbers sorted by these stand in name order. They take the store
// whose lists they sort, so that no comparison outlives its store.
int CompareAttributeNumbers(const CfgStoreW &store, int a, int b);
int CompareValueTypeNumbers(const CfgStoreW &store, int a, int b);
int CompareCategoryNumbers(const CfgStoreW &store, int a, int b);

// The bodies of ZELReadFromRegistry and ZELWriteToRegistry.
int readFromRegistry(int handle);
int writeToRegistry(intptr_t window, int handle, int flags);
