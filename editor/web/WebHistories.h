// The histories of the Open From the Web dialog, kept by the interface
// settings: addresses, agents and languages as plain lists under their
// keys of Editor, user names and passwords only in the desktop's secret
// store (the settings keep one empty value per entry, which says where the
// secret is). Without a secret store the credentials live for the run
// only, and the user is told so once. Free functions over the program's
// settings, on the user-interface thread.
#pragma once

class StringArrayStoreW;
class prgclass;

// The three plain histories from their keys.
void LoadWebHistories(prgclass &program);
// One plain history back to its key ("OpenFromWeb", "OpenFromWebAgents",
// "OpenFromWebAcceptLanguages"); false when writing failed.
bool SaveWebHistory(prgclass &program, StringArrayStoreW &list, const char16_t *keyName);
// The user names and passwords from the secret store; entries that cannot
// be read are dropped. Without a store the lists keep what this run has.
void LoadCredentialLists(prgclass &program);
// "OpenFromWebUsernames" or "OpenFromWebPasswords"; without a store the
// list stays in memory and the user is told once.
void SaveCredentialList(prgclass &program, StringArrayStoreW &list, const char16_t *keyName);
// Whether this run found no secret store (the notice was given).
bool CredentialsKeptForRunOnly();
