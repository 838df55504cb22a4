// The library's side of the interfaces through which the engine's lower
// layers reach it: one stateless object per interface for the whole library,
// answering from the process-wide objects of Library.h.
#pragma once

#include "engine/config/ConfigurationHost.h"
#include "engine/jobs/JobRunHost.h"
#include "engine/validator/ValidatorHost.h"

ConfigurationHost &libraryConfigurationHost();
ValidatorHost &libraryValidatorHost();
JobRunHost &libraryJobRunHost();
